#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

/// The file operations that a player's data goes through: `Files::Get().Read(path)`. Each throws std::system_error,
/// naming the file, when it fails. A test derives from this class to make an operation fail, and hands it to Replace.
class Files {
public:
    virtual ~Files() = default;

    static Files& Get();
    /// Null puts the real operations back.
    static void Replace(std::shared_ptr<Files> files);

    /// Throws when it cannot tell, so that a file out of reach is never taken for a missing one.
    virtual bool Exists(const std::filesystem::path& path);
    virtual std::string Read(const std::filesystem::path& path);
    /// Creates or overwrites the file and returns once it is on the disk. A failure may leave it partly written.
    virtual void Write(const std::filesystem::path& path, std::string_view contents);
    /// Replaces whatever has the name `to` in one step, and returns once that is on the disk.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// A missing file is no error.
    virtual void Remove(const std::filesystem::path& path);
};
