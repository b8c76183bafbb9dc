/*
 * Starts the clock, parses the arguments, and hands over to the help text, the save command or the
 * game, whose result becomes the exit code. Arguments that do not parse end the run with 2.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SaveCommand.h"
#include "app/StartupTimes.h"
#include "engine/platform/DataFolder.h"

int main(int argc, char** argv) {
    ravel::app::StartupTimes::Begin();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ravel::app::ParseCommandLine(args, &error);
    if (!options) {
        std::fprintf(stderr, "ravelwick: %s\n", error.c_str());
        return 2;
    }
    if (options->mode == ravel::app::Options::Mode::Help) {
        std::fputs(ravel::app::HelpText().c_str(), stdout);
        return 0;
    }
    ravel::app::StartupTimes::SetPrint(options->startupTimes);
    // Must come before both branches below, because the save command also looks up the data
    // folder.
    if (!options->dataDir.empty()) ravel::DataFolder::SetOverride(options->dataDir);
    if (options->mode == ravel::app::Options::Mode::Save)
        return ravel::app::RunSaveCommand(*options, std::cout, std::cerr);
    return ravel::app::RunGame(*options);
}
