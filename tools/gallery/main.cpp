// The gallery: pictures of the game drawn in a hidden window, to look at. Each
// gallery is a fixture suite named <Name>Gallery whose cases are its parts; they
// run on the test framework (the fixtures that launch the game are the tests'
// own), but nothing registers them as tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "GalleryFolder.h"
#include "support/GlDriver.h"

namespace {

// The exit statuses promised here are kept by Refuse, which gives 2, and by the end of main, which
// gives 0 or 1.
constexpr const char* kUsage =
    "usage: ravel_gallery [--out DIR] [NAME...]\n"
    "       ravel_gallery --list\n"
    "\n"
    "Draws the game's pictures in a hidden window and writes them as PNG files to\n"
    "DIR (without --out, to the folder RAVEL_GALLERY names; made if missing): every\n"
    "gallery, or the named ones. A NAME is a gallery as --list names it (\"home\"),\n"
    "or one part of it (\"home.FacesOverTheVisits\").\n"
    "\n"
    "  --out DIR   the folder for the pictures\n"
    "  --list      the galleries and their parts\n"
    "  --help      this text\n"
    "\n"
    "It needs a display; without one, run it under\n"
    "  xvfb-run -a -s \"-screen 0 1280x1600x24\" ravel_gallery ...\n"
    "Exit status: 0 when every picture was made, 1 when one could not be, 2 for a\n"
    "bad command line, no folder or no display.\n";

// Prints the reason and hands back status 2, so main can report and leave in one return statement.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "ravel_gallery: %s\n", why.c_str());
    return 2;
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One part of a gallery: its gallery's name ("home"), its own ("Pictures"), and
// the case that makes it ("HomeGallery.Pictures").
struct Part {
    // The gallery is in lower case for matching and listing. The test keeps its exact spelling,
    // because the framework's filter is case-sensitive.
    std::string gallery, name, test;
};

// Every part, in the order they are made.
std::vector<Part> Parts() {
    std::vector<Part> parts;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // Reads the framework's own register of cases, so a new fixture shows up here without being
    // added to a list.
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        std::string gallery = suite.name();
        // "HomeGallery" is cut from 11 characters to 4 and later lowered to "home". A suite
        // without the ending keeps its whole name.
        if (gallery.ends_with("Gallery")) gallery.resize(gallery.size() - std::string_view("Gallery").size());
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(j);
            parts.push_back({Lower(gallery), info.name(), std::string(suite.name()) + "." + info.name()});
        }
    }
    return parts;
}

void List(const std::vector<Part>& parts) {
    // No step here: the inner loop moves i past the whole gallery. It relies on a gallery's parts
    // lying next to each other, as Parts leaves them.
    for (size_t i = 0; i < parts.size();) {
        std::string line = parts[i].gallery;
        // Pads the name to 12 columns, or by one space if it is already that long, so a part's
        // name cannot run into it.
        line.resize(std::max<size_t>(line.size() + 1, 12), ' ');
        for (size_t j = i; i < parts.size() && parts[i].gallery == parts[j].gallery; ++i)
            line += (i == j ? "" : " ") + parts[i].name;
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace

// Settles the arguments, the choice of parts, the folder and the display before anything is drawn,
// so a bad call ends with 2 and no pictures.
int main(int argc, char** argv) {
    // The framework takes no options of ours: it is given none.
    int frameworkArgc = 1;
    ::testing::InitGoogleTest(&frameworkArgc, argv);

    bool list = false;
    std::string out;
    std::vector<std::string> names;
    // Arguments are taken from left to right: --help ends the run on the spot, while --list is
    // only noted, so a bad option after it is still refused.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--list") list = true;
        else if (arg == "--out") {
            // Steps onto the folder so the loop does not read it as a name. Whatever follows is
            // taken, even if it starts with a dash.
            if (++i == argc) return Refuse("--out needs a folder (see --help)");
            out = argv[i];
        } else if (arg.starts_with("--out=")) out = arg.substr(6);
        else if (arg.starts_with("-")) return Refuse("unknown option '" + arg + "' (see --help)");
        else names.push_back(arg);
    }

    const std::vector<Part> parts = Parts();
    // Answered ahead of the folder and display checks, so listing works without either.
    if (list) {
        List(parts);
        return 0;
    }

    // The cases to run: each name's gallery or part, once each, in their order.
    std::vector<bool> chosen(parts.size(), names.empty());
    // Names only set flags, so "home home.Pictures" runs that part once, and the order typed has
    // no effect. Case is ignored on both sides, but a partial name does not match.
    for (const std::string& name : names) {
        bool found = false;
        for (size_t i = 0; i < parts.size(); ++i)
            if (Lower(name) == parts[i].gallery || Lower(name) == parts[i].gallery + "." + Lower(parts[i].name))
                chosen[i] = found = true;
        if (!found) return Refuse("no gallery named '" + name + "' (see --list)");
    }
    // Full case names joined by colons, the framework's separator, such as
    // "HomeGallery.Pictures:StreetGallery.Events".
    std::string filter;
    for (size_t i = 0; i < parts.size(); ++i)
        if (chosen[i]) filter += (filter.empty() ? "" : ":") + parts[i].test;

    // The variable is only consulted when the command line gave no folder.
    if (out.empty())
        if (const char* folder = std::getenv("RAVEL_GALLERY")) out = folder;
    if (out.empty()) return Refuse("no folder for the pictures: give --out DIR or set RAVEL_GALLERY=DIR");

    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display. Past this check at least one of the
    // two is usable, which the message below depends on.
    if ((!display || !*display) && (!wayland || !*wayland))
        return Refuse(
            "needs a display to draw in, and there is none (DISPLAY is not set); run it under\n"
            "  xvfb-run -a -s \"-screen 0 1280x1600x24\" ravel_gallery ...");
    // Tries a tiny window first, so a display that is named but cannot be opened gives one clear
    // message instead of a failure in each case.
    if (!ravel::test::OpenHiddenWindow(16, 16))
        return Refuse(std::string("needs a display to draw in, and could not open a window on ") +
                      (display && *display ? display : wayland));

    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(out, error);
    if (error) return Refuse("cannot make the folder " + out + ": " + error.message());
    // Stored before the run, since the pictures are written while the cases execute.
    ravel::gallery::Folder() = out;

    // The first word is the framework's flag, the second the string built above. It has to be set
    // before the run, which reads it to pick the cases.
    GTEST_FLAG_SET(filter, filter);
    if (RUN_ALL_TESTS() != 0) {
        std::fprintf(stderr, "ravel_gallery: some pictures could not be made (the failures are above)\n");
        return 1;
    }
    std::printf("ravel_gallery: the pictures are in %s\n", out.c_str());
    return 0;
}
