#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

// How long a player waits for the first frame: the real program started as a
// process, timed from the spawn to its "startup: first frame" line (printed
// right after the first frame is presented), for the window and for --headless.
// A process each time, not the start-up code in this process: most of the cost
// is a process's first time (loading the OpenGL driver, starting SDL and
// fontconfig, the audio device), which a second start in the same process
// would skip. The counter "main_ms" is the program's own figure from main().
// Requires the ravelwick binary (built with the benchmarks); the window case
// needs a display (run under xvfb-run -a) and is skipped without one.
namespace {

struct Started {
    double firstFrameMs = -1;  // from spawn; -1: the line never came
    double fromMainMs = -1;    // the program's own figure
};

Started StartOnce(const std::vector<std::string>& extraArgs, const std::string& dataDir) {
    std::vector<std::string> args = {RAVELWICK_BINARY, "--frames", "1", "--startup-times", "--data-dir", dataDir};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Started result;
    if (spawned != 0) {
        close(out[0]);
        return result;
    }
    std::FILE* lines = fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, lines)) {
        double ms = 0;
        if (std::sscanf(line, "startup: first frame %lf ms", &ms) == 1 && result.firstFrameMs < 0) {
            result.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            result.fromMainMs = ms;
        }
    }
    std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

void RunStartups(benchmark::State& state, const std::vector<std::string>& extraArgs) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("ravel-startup-bench-" + std::to_string(getpid()));
    StartOnce(extraArgs, dataDir.string());  // the first launch writes the save; later ones read it
    double fromMain = 0;
    for (auto _ : state) {
        const Started s = StartOnce(extraArgs, dataDir.string());
        if (s.firstFrameMs < 0) {
            state.SkipWithError("ravelwick printed no first frame");
            break;
        }
        state.SetIterationTime(s.firstFrameMs / 1000.0);
        fromMain += s.fromMainMs;
    }
    if (state.iterations() > 0)
        state.counters["main_ms"] = benchmark::Counter(fromMain / static_cast<double>(state.iterations()));
    std::filesystem::remove_all(dataDir);
}

void BM_StartupHeadlessFirstFrame(benchmark::State& state) { RunStartups(state, {"--headless"}); }
BENCHMARK(BM_StartupHeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupWindowFirstFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    RunStartups(state, {});
}
BENCHMARK(BM_StartupWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
