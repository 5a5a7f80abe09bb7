#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A running job's way to its files. What it reads here is what it depends on, and what it writes here is what it owns.
class JobFiles {
public:
    JobFiles(std::filesystem::path source, std::filesystem::path out);

    /// The contents of a file: `path` is relative to the source folder, or absolute for a file of the system.
    std::string Read(const std::string& path);
    /// Writes a file below the output folder, making its folders.
    void Write(const std::string& path, std::string_view contents);

    /// Each path read, with the hash of what it held.
    const std::map<std::string, std::string>& Inputs() const { return mInputs; }
    const std::set<std::string>& Outputs() const { return mOutputs; }

private:
    std::filesystem::path mSource;
    std::filesystem::path mOut;
    std::map<std::string, std::string> mInputs;
    std::set<std::string> mOutputs;
};

/// One unit of baking. It runs on any thread, beside other jobs, and fails by throwing.
struct Job {
    /// Unique, and put in front of the job's errors: as a rule the path of its main source.
    std::string Name;
    /// Raise it when the code behind Run starts to give other output.
    int Version = 1;
    /// Whatever else decides the output besides the contents of the files read, such as which files a folder holds.
    std::vector<std::string> Arguments = {};
    std::function<void(JobFiles&)> Run;
};

struct Report {
    int Baked = 0;
    int UpToDate = 0;
    std::vector<std::string> Errors;
};

/// Turns a source folder into an output folder. Each step claims the sources it understands and adds jobs for them;
/// Run then does only the jobs whose inputs changed, and removes what no job makes any more.
class Baker {
public:
    Baker(std::filesystem::path source, std::filesystem::path out);

    /// The sorted relative paths of the files anywhere below `folder` ("" for all) whose names end in `suffix` and that
    /// no earlier step has claimed. Later steps do not see them.
    std::vector<std::string> Claim(std::string_view folder, std::string_view suffix);
    void Add(Job job);
    /// With `force`, up-to-date jobs are redone as well. A failed job does not stop the others.
    Report Run(bool force = false);

private:
    std::filesystem::path mSource;
    std::filesystem::path mOut;
    std::set<std::string> mUnclaimed;
    std::vector<Job> mJobs;
};

/// "A/B/C.svg" gives "A/B/C".
std::string WithoutExtension(const std::string& path);

}  // namespace Bake
