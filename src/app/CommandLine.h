#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravel::app {

// What the command line asked for.
struct Options {
    enum class Mode { Window, Headless, Screenshot, Help, Save };
    Mode mode = Mode::Window;
    int windowWidth = 540;  // --window WxH
    int windowHeight = 1170;
    int frames = -1;             // --frames N: frames to run (screenshot: 120 unless given); -1 = until closed
    uint32_t seed = 1;           // --seed S
    std::string screenshotPath;  // --screenshot FILE.png
    std::string dataDir;         // --data-dir DIR
    std::string language;        // --language CODE: switch to it once started, as the language screen does
    std::string
        openScreen;  // --open SCREEN: a screen to open once started (language, rescue, guns, vehicles, offer ...)
    bool realtime = false;      // --realtime: pace --headless to real time
    std::string dumpScenePath;  // --dump-scene FILE: the object tree as JSON when the run ends
    bool startupTimes = false;  // --startup-times: print where the start's milliseconds went
    bool autoplay = false;      // --autoplay: the built-in player plays, in the window or --headless
    int streets = 1;            // --streets N: won streets the built-in player plays
    bool storeFail = false;     // --store-fail: the store declines every confirmed purchase
    // The simulated ad network, over the data folder's ads.json; none: as the file says.
    std::optional<double> adsFill;     // --ads-fill F: 0..1, the share of advert loads that fill
    std::optional<double> adsFail;     // --ads-fail F: 0..1, the share of adverts that fail to show
    std::optional<double> adsSeconds;  // --ads-seconds S: 0..600, a full-screen advert's countdown
    // ravelwick save show [FILE] | save rewrite IN OUT
    std::string saveAction;              // "show" or "rewrite"
    std::vector<std::string> saveFiles;  // show: none or FILE; rewrite: IN, OUT
};

// Parses argv (without the program name). On a mistake: nothing, and *error
// holds one line saying what was wrong.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string* error);

const std::string& HelpText();

}  // namespace ravel::app
