#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ravel::app::ParseCommandLine(args, &error);
    if (!options) {
        std::fprintf(stderr, "ravelwick: %s\n", error.c_str());
        return 2;
    }
    if (options->mode == ravel::app::Options::Mode::Help) {
        std::fputs(ravel::app::HelpText(), stdout);
        return 0;
    }
    return ravel::app::RunGame(*options);
}
