/*
 * Turns the program's arguments into one checked Options value, or into a one-line error. Parsing
 * has two stages: a loop takes the arguments from left to right and checks each value by itself,
 * then the rules between options are applied once everything has been seen, so the order of the
 * options rarely matters. Small helpers turn text into bounded numbers and write their result only
 * on success. The help text is kept here as well, and its names, defaults and limits have to be
 * kept in step with the parser by hand.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>

#include "game/localization/Languages.h"
#include "game/localization/Localizer.h"

namespace ravel::app {

namespace {

// Accepts text only if strtoll consumes it to the end and the value lies in min to max, both
// included. With 1 to 100000, "12" gives 12, while "12a" stops at the a and "0" is out of range.
// On refusal out keeps its old value.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
    // For empty text strtoll returns 0 with end already at the terminator, which would pass as a
    // valid 0 wherever min allows it.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise refuse a
    // good number.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// The same scheme as ParseInt for fractions. The optional is filled only on success, so an empty
// one still means that the option was not given.
bool ParseNumber(const std::string& text, double min, double max, std::optional<double>& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The range test is written as a negated "inside" check because strtod also reads "nan":
    // comparisons with NaN are false, so this form refuses it, where v < min || v > max would let
    // it through.
    if (errno != 0 || *end != '\0' || !(v >= min && v <= max)) return false;
    out = v;
    return true;
}

// Splits at the first x, in either case: "540x1170" gives 540 and 1170. "540x" fails on its empty
// right half, and "100x200x300" fails because "200x300" is no whole number. Both sides must pass
// before w or h is written, so a bad size never leaves half a result.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!ParseInt(text.substr(0, x), 64, 8192, a) || !ParseInt(text.substr(x + 1), 64, 8192, b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

// The text is built on the first call and kept for the life of the program, so the returned
// reference stays valid. The list of language codes is asked for at run time, which is why this is
// not one plain literal.
const std::string& HelpText() {
    static const std::string text =
        "ravelwick: a zombie street shooter\n"
        "\n"
        "usage: ravelwick [options]\n"
        "       ravelwick save show [FILE]\n"
        "       ravelwick save rewrite IN OUT\n"
        "\n"
        "  (no options)          open the game window; the mouse is the finger\n"
        "  --window WxH          window size in pixels (default 540x1170)\n"
        "  --screenshot FILE.png render frames with the fixed frame time, write the picture, exit\n"
        "  --frames N            end the run after N frames, in any mode (with --screenshot: default 120)\n"
        "  --headless            run without a window, as fast as the machine allows, each frame\n"
        "                        1/60 s of game time\n"
        "  --realtime            with --headless: pace the frames to real time, 60 a second\n"
        "  --dump-scene FILE     when the run ends, write the scene's object tree to FILE as JSON:\n"
        "                        each object's path, active state, local and world position, local\n"
        "                        Euler angles and component classes, depth first in sibling order\n"
        "                        (the templates' inactive prototypes are left out); a file that\n"
        "                        cannot be written is one line on stderr and exit code 1\n"
        "  --seed S              seed of the random source (default 1)\n"
        "  --language CODE       switch to a language once started, as the language screen does\n"
        "                        (" +
        game::LanguageCodeList() +
        ")\n"
        "  --open language       open the language screen once started\n"
        "  --open rescue         open the rescue scene once started: a zombie by a crying survivor\n"
        "  --open storage        open the storage stop once started: six crates, the first one free\n"
        "  --open treasure       drop a boss's chest onto the vehicle once started, with its screen;\n"
        "                        treasure-open: and open it 2 s later, as a paid advert does\n"
        "  --open gift           open the destination's gift popup once started\n"
        "  --open guns           open the guns menu once started, over the city screen\n"
        "  --open vehicles       open the vehicle menu once started, over the city screen\n"
        "  --open safehouse      open the safe house's room and cash box once started, from the city screen\n"
        "  --open offer          open the laser's offer over the street once started (offerPost:\n"
        "                        the offer of three more streets, as at a street's end)\n"
        "  --startup-times       print the milliseconds from start to the end of each start-up phase\n"
        "                        and to the first frame on screen\n"
        "  --data-dir DIR        folder for the save file and the service logs\n"
        "                        (default $XDG_DATA_HOME/ravelwick or ~/.local/share/ravelwick)\n"
        "  --autoplay            the built-in player plays the game with the pointer alone, in the\n"
        "                        window (to watch) or --headless; one line per street, a summary\n"
        "                        at the end, the game's log in the data folder's autoplay.log;\n"
        "                        exit code 0 once the streets are won, 3 if the game stops\n"
        "                        progressing for ten minutes of game time; with --screenshot, the\n"
        "                        picture after it played --frames frames; exit code 4 instead\n"
        "                        of 0 when a save of the game could not be written on the way\n"
        "  --streets N           with --autoplay: won streets to play (default 1)\n"
        "  --store-fail          the simulated store declines every confirmed purchase, so the\n"
        "                        failure path can be seen (the purchase ends, nothing is bought)\n"
        "  --ads-fill F          share of advert loads that get an advert, 0 to 1 (default 1)\n"
        "  --ads-fail F          share of adverts that fail to show, 0 to 1 (default 0)\n"
        "  --ads-seconds S       countdown of a full-screen advert in real seconds, 0 to 600\n"
        "                        (default 5); these three win over the data folder's ads.json,\n"
        "                        e.g. {\"fill\": 0.5, \"fail\": 0.1, \"seconds\": 3}; without a\n"
        "                        window an advert closes by itself a second after its countdown\n"
        "  --help                this text\n"
        "\n"
        "save files (no window needed; --data-dir may come before or after save):\n"
        "  save show [FILE]      print a save file as JSON (default: the save in the data folder)\n"
        "  save rewrite IN OUT   read the save file IN and write it again, in the game's format, to OUT\n"
        "  a missing or damaged file gives one line on stderr (for a damaged one, the byte offset and\n"
        "  what was expected there) and exit code 2; so does an OUT that is no file to replace (a\n"
        "  FIFO, a device, a folder; a symbolic link is written through, to the file it names)\n";
    return text;
}

// An option that takes a value reads it with ++i, which also steps the loop past it. When a
// single-value option is repeated, the last one wins. A null error pointer is allowed and only
// drops the message.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    Options o;
    bool save = false;
    std::string gameOption;  // the first option that only a running game takes
    // Kept apart from o.mode until the loop is over, so that --headless and --screenshot are found
    // to clash in either order.
    bool headless = false;
    bool framesGiven = false;
    bool streetsGiven = false;
    auto fail = [error](std::string message) -> std::optional<Options> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only asks whether another argument follows, not what it looks like: "--dump-scene
        // --headless" takes "--headless" as the file name.
        const bool hasValue = i + 1 < args.size();
        auto needValue = [&]() { return fail(arg + " needs a value (see --help)"); };
        long long n = 0;
        // Remembers the option for the check against save after the loop, since save may come
        // later on the line. --data-dir is left out because it serves both uses.
        if (arg != "--data-dir" && arg != "--help" && arg != "-h" && arg.starts_with("--") && gameOption.empty())
            gameOption = arg;
        if (arg == "--help" || arg == "-h") {
            o.mode = Options::Mode::Help;
            // Help ends the parsing at once: later arguments are not looked at and the rules after
            // the loop are skipped. A mistake before it on the line is still reported first.
            return o;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--store-fail") {
            o.storeFail = true;
        } else if (arg == "--dump-scene") {
            if (!hasValue) return needValue();
            o.dumpScenePath = args[++i];
            // An empty path means "no dump" to the rest of the program, so accepting one here
            // would silently ignore the request.
            if (o.dumpScenePath.empty()) return fail("--dump-scene needs a file name");
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--streets") {
            if (!hasValue) return needValue();
            if (!ParseInt(args[++i], 1, 100000, n))
                return fail("--streets needs a whole number from 1 to 100000, not '" + args[i] + "'");
            o.streets = static_cast<int>(n);
            streetsGiven = true;
        } else if (arg == "--ads-fill" || arg == "--ads-fail" || arg == "--ads-seconds") {
            if (!hasValue) return needValue();
            const bool seconds = arg == "--ads-seconds";
            // Picks the field to fill, so that the three options share one check. "--ads-seconds
            // 600" passes with its limit of 600, while "--ads-fill 2" is refused because shares
            // end at 1.
            std::optional<double>& out = seconds ? o.adsSeconds : arg == "--ads-fill" ? o.adsFill : o.adsFail;
            // arg is a reference to the option's own element, so after ++i it still names the
            // option while args[i] is the value.
            if (!ParseNumber(args[++i], 0, seconds ? 600 : 1, out))
                return fail(arg + " needs a number from 0 to " + (seconds ? "600" : "1") + ", not '" + args[i] + "'");
        } else if (arg == "--startup-times") {
            o.startupTimes = true;
        } else if (arg == "--window") {
            if (!hasValue) return needValue();
            if (!ParseSize(args[++i], o.windowWidth, o.windowHeight))
                return fail("--window needs a size like 540x1170 (each side 64 to 8192)");
        } else if (arg == "--frames") {
            if (!hasValue) return needValue();
            if (!ParseInt(args[++i], 1, 100000000, n))
                return fail("--frames needs a whole number from 1 to 100000000, not '" + args[i] + "'");
            o.frames = static_cast<int>(n);
            framesGiven = true;
        } else if (arg == "--seed") {
            if (!hasValue) return needValue();
            // The upper limit is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!ParseInt(args[++i], 0, 4294967295LL, n))
                return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = static_cast<uint32_t>(n);
        } else if (arg == "--screenshot") {
            if (!hasValue) return needValue();
            o.screenshotPath = args[++i];
            // An empty path would read as "no screenshot" when the mode is chosen below.
            if (o.screenshotPath.empty()) return fail("--screenshot needs a file name");
        } else if (arg == "--data-dir") {
            if (!hasValue) return needValue();
            o.dataDir = args[++i];
            if (o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--language") {
            if (!hasValue) return needValue();
            o.language = args[++i];
            if (!game::Localizer::IsLanguageCode(o.language))
                return fail("--language needs one of " + game::LanguageCodeList());
        } else if (arg == "--open") {
            if (!hasValue) return needValue();
            o.openScreen = args[++i];
            // These strings are compared again where the screens are opened after the first frame.
            // A new screen needs its name here, in the message, in the help text and there.
            if (o.openScreen != "language" && o.openScreen != "rescue" && o.openScreen != "storage" &&
                o.openScreen != "treasure" && o.openScreen != "treasure-open" && o.openScreen != "gift" &&
                o.openScreen != "guns" && o.openScreen != "vehicles" && o.openScreen != "safehouse" &&
                o.openScreen != "offer" && o.openScreen != "offerPost")
                return fail(
                    "--open knows the screens language, rescue, storage, treasure, treasure-open, gift, guns, "
                    "vehicles, safehouse, offer and offerPost");
        } else if (save && !arg.starts_with("-")) {
            // After save, the first bare word is the action and the later ones are files. This
            // branch is tested before the one for save itself, so in "save show save" the last
            // word is a file name. Words starting with a dash never get here.
            if (o.saveAction.empty()) o.saveAction = arg;
            else o.saveFiles.push_back(arg);
        } else if (arg == "save") {
            save = true;
        } else {
            return fail("unknown option '" + arg + "' (see --help)");
        }
    }
    if (save) {
        // Done after the loop so that "--seed 3 save show" and "save show --seed 3" are refused
        // alike.
        if (!gameOption.empty()) return fail("save takes no " + gameOption + " (see --help)");
        o.mode = Options::Mode::Save;
        if (o.saveAction == "show") {
            // No FILE is valid too and stands for the save in the data folder.
            if (o.saveFiles.size() > 1) return fail("save show takes at most one FILE (see --help)");
        } else if (o.saveAction == "rewrite") {
            if (o.saveFiles.size() != 2) return fail("save rewrite needs IN and OUT (see --help)");
        } else if (o.saveAction.empty()) {
            return fail("save needs show or rewrite (see --help)");
        } else {
            return fail("unknown save command '" + o.saveAction + "' (see --help)");
        }
        return o;
    }
    if (!o.screenshotPath.empty()) {
        if (headless) return fail("--screenshot draws a picture and cannot be --headless");
        o.mode = Options::Mode::Screenshot;
        // Outside this mode an absent --frames leaves -1, which means no limit; a screenshot needs
        // an end, so it gets one here.
        if (!framesGiven) o.frames = 120;
    } else if (headless) {
        o.mode = Options::Mode::Headless;
    }
    // The flag is needed because the default is also 1: the value alone could not show that
    // "--streets 1" was typed.
    if (streetsGiven && !o.autoplay) return fail("--streets is for --autoplay (see --help)");
    // This check and the next read o.mode, so they must stay below the block that settles it.
    if (o.autoplay && framesGiven && o.mode != Options::Mode::Screenshot)
        return fail("--autoplay runs until its streets are won; it takes --frames only with --screenshot");
    if (o.realtime && o.mode != Options::Mode::Headless)
        return fail("--realtime paces --headless runs (the window always runs in real time)");
    return o;
}

}  // namespace ravel::app
