/*
 * Reads the folders from the command line, lets each step register its jobs with one baker, runs
 * them and reports the outcome through the exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Baker.h"
#include "bake/Steps.h"

int main(int argc, char** argv) {
    std::string source;
    std::string out;
    bool force = false;
    CLI::App options("Bakes the authored assets into the files that the game loads.");
    options.add_option("--source", source, "The folder of authored assets")->required();
    options.add_option("--out", out, "The folder to fill")->required();
    options.add_flag("--force", force, "Redo what is up to date as well");
    // Returns from `main` by itself if the options are wrong or only help was asked for.
    CLI11_PARSE(options, argc, argv);

    try {
        Bake::Baker baker(source, out);
        // A source goes to the first step that claims it, so the particular steps come before the general ones.
        Bake::AddSoundJobs(baker);
        Bake::AddFighterJobs(baker);
        Bake::AddSkeletonJobs(baker);
        Bake::AddArtJobs(baker);
        Bake::AddFontJobs(baker);
        Bake::AddDataJobs(baker);

        const Bake::Report report = baker.Run(force);
        // Errors collected in the report do not hide each other: all are printed before the run
        // counts as failed. The handler below is for exceptions, which end the run at once.
        for (const std::string& error : report.Errors) fmt::print(stderr, "bake: {}\n", error);
        if (report.Baked > 0) fmt::print("bake: {} baked, {} up to date\n", report.Baked, report.UpToDate);
        return report.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
