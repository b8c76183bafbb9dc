#pragma once
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace ravel::app {

// Where the milliseconds of a start go: phases marked from main()'s entry up to
// the first frame on screen, printed on request (--startup-times) as one line
// per phase, "startup: PHASE MS ms" (milliseconds since main began, not per
// phase), then "startup: first frame MS ms".
class StartupTimes {
public:
    // Call first thing in main(): the clock starts here.
    static void Begin();
    // Records a phase as ended now. Cheap; recorded whether or not printed.
    static void Mark(const char* phase);
    // Marks "first frame" and, when printing was asked for, writes every phase
    // to stdout. Only the first call does anything.
    static void FirstFrame();
    static void SetPrint(bool print);

    // Milliseconds since Begin().
    static double Elapsed();

private:
    struct Phase {
        const char* name;
        double ms;
    };
    static std::chrono::steady_clock::time_point start_;
    static std::vector<Phase> phases_;
    static bool print_, done_;
};

}  // namespace ravel::app
