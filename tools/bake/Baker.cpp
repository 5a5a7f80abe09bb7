/*
 * Runs baking jobs on several threads and skips those whose stamp, inputs and outputs still match
 * the manifest of the last run. Baker lists the source files once, hands them out through Claim
 * and collects jobs through Add. Run then gives each job its own JobFiles, whose notes of reads
 * and writes become the job's Record in the next manifest. Merging, deleting and writing the
 * manifest wait until the last job has ended and happen on the calling thread.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Crypto.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr const char* MANIFEST_NAME = ".manifest";

/// What the last run of a job used and made. The stamp is empty when it failed.
struct Record {
    std::string Stamp;
    std::map<std::string, std::string> Inputs;
    std::set<std::string> Outputs;

    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, Stamp, Inputs, Outputs)

using Manifest = std::map<std::string, Record>;

struct Outcome {
    Record Made;
    bool WasUpToDate = false;
    std::string Error = {};
};

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

/// Goes through a second name, so that an interrupted bake leaves no half-written file to pass for a whole one.
void WriteFile(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    const fs::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << contents;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state and the
    // old file stays in place.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    fs::rename(partial, path);
}

std::string Hash(std::string_view contents) {
    return Crypto::ToHex(Crypto::Sha1(AsBytes(contents)));
}

Manifest ReadManifest(const fs::path& path) {
    try {
        // A missing manifest reads as an empty one, so on a first run no job has a previous
        // record.
        return nlohmann::json::parse(ReadFile(path).value_or("{}")).get<Manifest>();
    } catch (const nlohmann::json::exception&) {
        return {};  // Everything is baked again, which also mends the manifest.
    }
}

// Inputs are compared by hash, so a new timestamp alone changes nothing, and a vanished input
// counts as changed. Outputs need only exist.
bool IsIntact(const Record& record, const fs::path& source, const fs::path& out) {
    const auto isUnchanged = [&](const auto& input) {
        const auto contents = ReadFile(source / input.first);
        return contents && Hash(*contents) == input.second;
    };
    return std::ranges::all_of(record.Inputs, isUnchanged) &&
           std::ranges::all_of(record.Outputs, [&](const std::string& path) { return fs::exists(out / path); });
}

// Turns a std::exception into an Outcome with an error text, since one that escaped on a worker
// thread would end the program.
Outcome Perform(const Job& job, const Record* previous, const fs::path& source, const fs::path& out) {
    const std::string stamp = Hash(fmt::format("{}\n{}", job.Version, fmt::join(job.Arguments, "\n")));
    JobFiles files(source, out);
    try {
        if (previous && previous->Stamp == stamp && IsIntact(*previous, source, out)) return {*previous, true};
        job.Run(files);
        return {{stamp, files.Inputs(), files.Outputs()}};
    } catch (const std::exception& error) {
        // An empty stamp cannot equal a hash, so the job runs again next time. The outputs it did
        // finish are recorded, so that a later run can remove them.
        return {{"", {}, files.Outputs()}, false, fmt::format("{}: {}", job.Name, error.what())};
    }
}

// Each worker takes the next free index until none is left, so one long job does not hold up the
// rest. The jthreads join when the vector is destroyed, which is before the counter goes, so the
// call returns after all work is done.
void ForEachOnAllCores(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

JobFiles::JobFiles(fs::path source, fs::path out) : mSource(std::move(source)), mOut(std::move(out)) {}

std::string JobFiles::Read(const std::string& path) {
    auto contents = ReadFile(mSource / path);
    if (!contents) throw std::runtime_error(fmt::format("cannot read {}", path));
    mInputs[path] = Hash(*contents);
    return std::move(*contents);
}

void JobFiles::Write(const std::string& path, std::string_view contents) {
    WriteFile(mOut / path, contents);
    mOutputs.insert(path);
}

Baker::Baker(fs::path source, fs::path out) : mSource(std::move(source)), mOut(std::move(out)) {
    if (!fs::is_directory(mSource)) throw std::runtime_error(fmt::format("{} is not a folder", mSource.string()));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mSource)) {
        if (entry.is_regular_file()) mUnclaimed.insert(entry.path().lexically_relative(mSource).generic_string());
    }
}

std::vector<std::string> Baker::Claim(std::string_view folder, std::string_view suffix) {
    // The slash keeps the folder Art from matching a sibling such as Artwork.
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::vector<std::string> claimed;
    for (const std::string& path : mUnclaimed) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) claimed.push_back(path);
    }
    for (const std::string& path : claimed) mUnclaimed.erase(path);
    return claimed;
}

// The manifest is keyed by name, so two jobs of one name would overwrite each other's record.
void Baker::Add(Job job) {
    if (std::ranges::count(mJobs, job.Name, &Job::Name) > 0) {
        throw std::logic_error(fmt::format("two jobs are named {}", job.Name));
    }
    mJobs.push_back(std::move(job));
}

Report Baker::Run(bool force) {
    const Manifest before = ReadManifest(mOut / MANIFEST_NAME);
    std::vector<Outcome> outcomes(mJobs.size());
    ForEachOnAllCores(mJobs.size(), [&](std::size_t index) {
        const auto previous = force ? before.end() : before.find(mJobs[index].Name);
        // Each call writes its own element of a vector that is not resized meanwhile, so no lock
        // is needed.
        outcomes[index] = Perform(mJobs[index], previous == before.end() ? nullptr : &previous->second, mSource, mOut);
    });

    Report report;
    Manifest after;
    std::map<std::string, std::string> owners;
    for (std::size_t index = 0; index < mJobs.size(); ++index) {
        const std::string& name = mJobs[index].Name;
        Outcome& outcome = outcomes[index];
        // If jobs A and B both made x.png, A, which was added first, owns it and B gets the error.
        // A's record is already in the new manifest, so its stamp can be cleared there.
        for (const std::string& path : outcome.Made.Outputs) {
            const auto [owner, isFirst] = owners.emplace(path, name);
            if (isFirst) continue;
            outcome.Error = fmt::format("{}: {} is also made by {}", name, path, owner->second);
            // Either may have written last, so neither can be trusted next time.
            outcome.Made.Stamp.clear();
            after[owner->second].Stamp.clear();
        }
        if (outcome.Error.empty()) {
            ++(outcome.WasUpToDate ? report.UpToDate : report.Baked);
        } else {
            report.Errors.push_back(outcome.Error);
        }
        after[name] = std::move(outcome.Made);
    }

    // Looks at what all jobs made this time, so a file that moved from one job to another is kept.
    // Deleting comes before the manifest is written, so an interrupted run finds the old records
    // again and can finish.
    for (const auto& [name, record] : before) {
        for (const std::string& path : record.Outputs) {
            if (!owners.contains(path)) fs::remove(mOut / path);
        }
    }
    if (after != before) WriteFile(mOut / MANIFEST_NAME, nlohmann::json(after).dump());
    return report;
}

std::string WithoutExtension(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

}  // namespace Bake
