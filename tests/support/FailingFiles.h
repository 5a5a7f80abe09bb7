#pragma once

#include <functional>
#include <string>
#include <system_error>

#include "platform/Files.h"

/// Fails one operation, or from that one on all, as when the power goes.
struct FailingFiles final : Files {
    struct Plan {
        int FailAt = 0;
        bool StaysBroken = false;
        /// Whether a failing rename has been carried out, and how much of a failing write.
        bool Renames = false;
        std::size_t Bytes = 0;
        /// If set, only the operations on files whose names hold this count, and the rest just work.
        std::string Only;
    };

    explicit FailingFiles(Plan plan) : mPlan(std::move(plan)) {}

    bool Exists(const std::filesystem::path& path) override {
        return Next({path}, [] {}), Files::Exists(path);
    }
    std::string Read(const std::filesystem::path& path) override {
        return Next({path}, [] {}), Files::Read(path);
    }

    void Write(const std::filesystem::path& path, std::string_view contents) override {
        Next({path}, [&] { Files::Write(path, contents.substr(0, mPlan.Bytes)); });
        Files::Write(path, contents);
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Next({from, to}, [&] { mPlan.Renames ? Files::Rename(from, to) : void(); });
        Files::Rename(from, to);
    }

    bool HasFailed() const { return mCount > mPlan.FailAt; }

private:
    void Next(std::initializer_list<std::filesystem::path> paths, const std::function<void()>& partly) {
        const auto isChosen = [&](const std::filesystem::path& path) {
            return path.filename().string().find(mPlan.Only) != std::string::npos;
        };
        if (std::ranges::none_of(paths, isChosen)) return;
        const int operation = mCount++;
        if (operation == mPlan.FailAt) partly();
        if (operation == mPlan.FailAt || (operation > mPlan.FailAt && mPlan.StaysBroken)) {
            throw std::system_error(std::make_error_code(std::errc::io_error));
        }
    }

    Plan mPlan;
    int mCount = 0;
};
