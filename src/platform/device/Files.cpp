/*
 * Reads and writes whole files through a Files object that can be swapped for another. Callers
 * fetch it with Get at the time of use, since Replace can let go of the object that an earlier
 * reference points to. Write followed by Rename replaces a file so that its new contents outlast a
 * crash.
 */
#include "platform/Files.h"

#include <array>
#include <cstdio>

#include "platform/device/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Files> sReplacement;

}  // namespace

Files& Files::Get() {
    static Files real;
    // Replacing with null brings the real files back.
    return sReplacement ? *sReplacement : real;
}

void Files::Replace(std::shared_ptr<Files> files) {
    sReplacement = std::move(files);
}

bool Files::Exists(const fs::path& path) {
    return fs::exists(path);
}

std::string Files::Read(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    std::string contents;
    std::array<char, BUFSIZ> buffer{};
    for (;;) {
        const ssize_t count = read(file.Value(), buffer.data(), buffer.size());
        if (count == 0) return contents;
        if (count > 0) contents.append(buffer.data(), count);
        // A read cut off by a signal is simply tried again.
        if (count < 0 && errno != EINTR) ThrowFileError("read", path);
    }
}

void Files::Write(const fs::path& path, std::string_view contents) {
    // The old contents are gone from here on, even if the write then fails. To keep them until the
    // end, write to another name and rename.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        const ssize_t count = write(file.Value(), contents.data(), contents.size());
        // The system may take less than it is offered: if 4096 of 10000 bytes go, the next turn
        // offers the other 5904.
        if (count > 0) contents.remove_prefix(count);
        if (count < 0 && errno != EINTR) ThrowFileError("write", path);
    }
    // Forces the contents to the disk before a rename can point to them.
    if (fsync(file.Value()) != 0) ThrowFileError("write", path);
}

void Files::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    // A name is part of its folder. Some file systems cannot sync a folder, and say so with EINVAL.
    const FileDescriptor folder(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY);
    if (fsync(folder.Value()) != 0 && errno != EINVAL) ThrowFileError("rename to", to);
}

void Files::Remove(const fs::path& path) {
    // Removing a file that does not exist is not an error.
    fs::remove(path);
}
