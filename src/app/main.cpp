#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessDriver.h"

namespace {

void PrintHelp() {
    std::puts(
        "ravelwick: a zombie street shooter\n"
        "\n"
        "usage: ravelwick [options]\n"
        "  --headless          run without a window (the only mode until the window lands)\n"
        "  --frames N          run N frames and exit (default: run until interrupted)\n"
        "  --seed S            seed of the random source (default 1)\n"
        "  --help              this text");
}

bool ParseInt(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = -1;
    long long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ravelwick: %s needs a value (see --help)\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--headless") {
        } else if (arg == "--frames") {
            if (!ParseInt(value("--frames"), 0, 100000000, frames)) {
                std::fprintf(stderr, "ravelwick: --frames needs a whole number from 0\n");
                return 2;
            }
        } else if (arg == "--seed") {
            if (!ParseInt(value("--seed"), 0, 4294967295LL, seed)) {
                std::fprintf(stderr, "ravelwick: --seed needs a whole number from 0 to 4294967295\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "ravelwick: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }

    ravel::EngineConfig config;
    config.seed = static_cast<uint32_t>(seed);
    ravel::Engine engine(config);
    ravel::HeadlessDriver driver(engine);
    ravel::Log::Info("ravelwick: no window yet, running the headless loop at 60 frames a second");
    if (frames >= 0) {
        driver.AdvanceFrames(static_cast<int>(frames));
        ravel::Log::Info("ravelwick: ran " + std::to_string(frames) + " frames");
        return 0;
    }
    // Paced to real time, as a window would be.
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    for (;;) {
        driver.AdvanceFrames(1);
        next += frame;
        std::this_thread::sleep_until(next);
    }
}
