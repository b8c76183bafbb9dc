/*
 * Runs the parser on whole argument lists and checks the options it fills in or the message it
 * gives. A mistake makes the result of ParseCommandLine false and puts the reason in error. Four
 * of the five tests walk a table, one row for each command line and what it must produce. Accepted
 * lines and mistakes have separate tests, both for the run modes and for the save subcommand.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using ravel::app::Options;
using ravel::app::ParseCommandLine;

TEST(CommandLine, ModesAndValues) {
    struct Case {
        std::vector<std::string> args;
        Options::Mode mode;
        // frames is -1 when neither --frames nor a screenshot sets it; 540 by 1170 is the size
        // without --window.
        int frames, width, height;
    };
    // --frames 5 replaces the screenshot's 120, and an upper-case X divides the size as well:
    // 100X200 gives 100 and 200. In the last row --help settles the mode, yet the 3 frames given
    // before it are kept.
    const Case cases[] = {
        {{}, Options::Mode::Window, -1, 540, 1170},
        {{"--window", "720x1560"}, Options::Mode::Window, -1, 720, 1560},
        {{"--screenshot", "a.png"}, Options::Mode::Screenshot, 120, 540, 1170},  // 120 frames unless told
        {{"--screenshot", "a.png", "--frames", "5", "--window", "100X200"}, Options::Mode::Screenshot, 5, 100, 200},
        {{"--headless", "--frames", "10"}, Options::Mode::Headless, 10, 540, 1170},
        {{"--frames", "3", "--help"}, Options::Mode::Help, 3, 540, 1170},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = ParseCommandLine(c.args, &error);
        // A fatal check, since the lines below read through o, which holds nothing after a failed
        // parse.
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->mode, c.mode);
        EXPECT_EQ(o->frames, c.frames);
        EXPECT_EQ(o->windowWidth, c.width);
        EXPECT_EQ(o->windowHeight, c.height);
    }
}

// Checks options that go alongside a mode. o is assigned anew from each parse, so a value set by
// one command line must not show up after the next.
TEST(CommandLine, RunOptionsGoWithEveryMode) {
    std::string error;
    auto o = ParseCommandLine({"--headless", "--realtime", "--dump-scene", "s.json", "--startup-times", "--store-fail"},
                              &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->realtime);
    EXPECT_TRUE(o->storeFail);
    EXPECT_TRUE(o->startupTimes);
    EXPECT_EQ(o->dumpScenePath, "s.json");
    for (const char* screen :
         {"language", "rescue", "storage", "treasure", "gift", "guns", "offer", "offerPost", "safehouse"}) {
        o = ParseCommandLine({"--open", screen}, &error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->openScreen, screen);
    }
    o = ParseCommandLine({"--autoplay", "--streets", "20", "--headless", "--seed", "3"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->streets, 20);
    EXPECT_EQ(o->mode, Options::Mode::Headless);
    o = ParseCommandLine({"--ads-fill", "0.25", "--ads-fail", "1", "--ads-seconds", "0"}, &error);
    ASSERT_TRUE(o) << error;
    // 0.25, 1 and 0 have exact binary forms, so plain equality is enough.
    EXPECT_EQ(o->adsFill, 0.25);
    EXPECT_EQ(o->adsFail, 1.0);
    EXPECT_EQ(o->adsSeconds, 0.0);
    // Neither option picks a mode, so the run stays a window, and the switches set by the first
    // parse are off again.
    o = ParseCommandLine({"--frames", "2", "--dump-scene", "s.json"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->mode, Options::Mode::Window);
    EXPECT_FALSE(o->realtime);
    EXPECT_FALSE(o->storeFail);
    EXPECT_FALSE(o->adsFill || o->adsFail || o->adsSeconds);  // not given: as ads.json says
}

TEST(CommandLine, MistakesSayWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // Several rows sit just outside a limit: 0 frames where 1 is the least, 601 seconds where 600
    // is the most. 12x and 5s start with a good number but have a letter left over, and nan lies
    // in no range, though standard number parsing accepts it. -5 is taken as the value of
    // --frames, not as another option, so the message can quote it.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "whole number from 1"},
        {{"--frames", "12x"}, "whole number from 1"},
        {{"--window", "540"}, "size like 540x1170"},
        {{"--window", "10x10"}, "size like 540x1170"},
        {{"--seed", "-1"}, "0 to 4294967295"},
        {{"--screenshot", "a.png", "--headless"}, "cannot be --headless"},
        {{"--language", "../../etc/passwd"}, "one of eng fr es"},
        {{"--language", "nl"}, "one of eng fr es"},
        {{"--open", "shop"}, "the screens language, rescue, storage, treasure, treasure-open, gift, guns"},
        {{"--frames", "-5"}, "not '-5'"},
        {{"--realtime"}, "paces --headless runs"},
        {{"--screenshot", "a.png", "--realtime"}, "paces --headless runs"},
        {{"--dump-scene"}, "--dump-scene needs a value"},
        {{"--dump-scene", ""}, "--dump-scene needs a file name"},
        {{"--streets", "3"}, "--streets is for --autoplay"},
        {{"--autoplay", "--streets", "0"}, "whole number from 1 to 100000"},
        {{"--autoplay", "--headless", "--frames", "9"}, "takes --frames only with --screenshot"},
        {{"--ads-fill", "1.5"}, "--ads-fill needs a number from 0 to 1, not '1.5'"},
        {{"--ads-fail", "-0.1"}, "--ads-fail needs a number from 0 to 1"},
        {{"--ads-fill", "nan"}, "--ads-fill needs a number from 0 to 1"},
        {{"--ads-seconds", "601"}, "--ads-seconds needs a number from 0 to 600"},
        {{"--ads-seconds", "5s"}, "--ads-seconds needs a number from 0 to 600"},
        {{"--ads-seconds"}, "--ads-seconds needs a value"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &error));
        // Only a piece of the message is looked for, so the rest of its wording may change without
        // breaking the row.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(CommandLine, SaveSubcommandTakesDataDirOnEitherSide) {
    struct Case {
        std::vector<std::string> args;
        const char* action;
        std::vector<std::string> files;
        const char* dataDir;
    };
    // In the last row the first save is the value of --data-dir, the second is the subcommand, and
    // show after rewrite is a file name: the files are show and b, the folder is save.
    const Case cases[] = {
        {{"save", "show"}, "show", {}, ""},
        {{"save", "show", "f.gd"}, "show", {"f.gd"}, ""},
        {{"--data-dir", "d", "save", "show"}, "show", {}, "d"},
        {{"save", "--data-dir", "d", "show"}, "show", {}, "d"},
        {{"save", "show", "--data-dir", "d"}, "show", {}, "d"},
        {{"save", "rewrite", "a", "b"}, "rewrite", {"a", "b"}, ""},
        {{"--data-dir", "save", "save", "rewrite", "show", "b"}, "rewrite", {"show", "b"}, "save"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = ParseCommandLine(c.args, &error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->mode, Options::Mode::Save);
        EXPECT_EQ(o->saveAction, c.action);
        EXPECT_EQ(o->saveFiles, c.files);
        EXPECT_EQ(o->dataDir, c.dataDir);
    }
}

TEST(CommandLine, SaveMistakesSayWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Options of the run modes are refused both before and after the word save. The dash makes -x
    // an option rather than the FILE, and show without save in front is unknown.
    const Case cases[] = {
        {{"save"}, "save needs show or rewrite (see --help)"},
        {{"save", "print"}, "unknown save command 'print' (see --help)"},
        {{"save", "show", "a", "b"}, "save show takes at most one FILE (see --help)"},
        {{"save", "rewrite", "a"}, "save rewrite needs IN and OUT (see --help)"},
        {{"save", "rewrite", "a", "b", "c"}, "save rewrite needs IN and OUT (see --help)"},
        {{"--headless", "save", "show"}, "save takes no --headless (see --help)"},
        {{"save", "show", "--frames", "3"}, "save takes no --frames (see --help)"},
        {{"save", "show", "-x"}, "unknown option '-x' (see --help)"},
        {{"show"}, "unknown option 'show' (see --help)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &error));
        // The whole message is compared here, so a change of wording must be made in the table
        // too.
        EXPECT_EQ(error, c.error);
    }
    const std::string help = ravel::app::HelpText();
    EXPECT_NE(help.find("ravelwick save show [FILE]"), std::string::npos);
    EXPECT_NE(help.find("ravelwick save rewrite IN OUT"), std::string::npos);
}
