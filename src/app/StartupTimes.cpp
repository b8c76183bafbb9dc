/*
 * Collects startup phases in static state shared by the whole process: Begin resets the clock and
 * the list, Mark appends, and FirstFrame closes the list and prints it if asked.
 */
#include "app/StartupTimes.h"

namespace ravel::app {

std::chrono::steady_clock::time_point StartupTimes::start_ = std::chrono::steady_clock::now();
std::vector<StartupTimes::Phase> StartupTimes::phases_;
bool StartupTimes::print_ = false;
bool StartupTimes::done_ = false;

void StartupTimes::Begin() {
    start_ = std::chrono::steady_clock::now();
    phases_.clear();
    // Room for 16 phases up front, so that usual marks need no reallocation while being timed.
    phases_.reserve(16);
    done_ = false;
}

double StartupTimes::Elapsed() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void StartupTimes::Mark(const char* phase) {
    // Marks after the first frame are dropped, so the list stops growing.
    if (!done_) phases_.push_back({phase, Elapsed()});
}

void StartupTimes::SetPrint(bool print) { print_ = print; }

void StartupTimes::FirstFrame() {
    if (done_) return;
    Mark("first frame");
    done_ = true;
    if (!print_) return;
    for (const Phase& p : phases_) std::printf("startup: %s %.1f ms\n", p.name, p.ms);
    std::fflush(stdout);
}

}  // namespace ravel::app
