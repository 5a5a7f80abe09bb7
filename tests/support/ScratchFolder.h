#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Crypto.h"

/// An empty folder of a test's own, removed with all it holds at the end.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(mPath); }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

    /// Makes the folders on the way as well, and returns the file's full path.
    std::filesystem::path Write(const std::string& name, std::string_view contents) const {
        const std::filesystem::path path = mPath / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    /// Empty for a missing file.
    std::string Read(const std::string& name) const {
        std::ostringstream contents;
        contents << std::ifstream(mPath / name, std::ios::binary).rdbuf();
        return contents.str();
    }

    bool Has(const std::string& name) const { return std::filesystem::exists(mPath / name); }

private:
    std::filesystem::path mPath =
        std::filesystem::temp_directory_path() / ("brennovar-" + Crypto::ToHex(Crypto::RandomBytes(8)));
};
