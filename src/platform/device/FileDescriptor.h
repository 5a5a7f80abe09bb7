#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

/// Throws what the last system call failed with, as "cannot <action> <path>: <reason>".
[[noreturn]] inline void ThrowFileError(const char* action, const std::filesystem::path& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

/// An open file of the system. One that it creates is private to the user, and no child process inherits it.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : mValue(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (mValue < 0) ThrowFileError("open", path);
    }
    ~FileDescriptor() { close(mValue); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Value() const { return mValue; }

private:
    int mValue;
};
