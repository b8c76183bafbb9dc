#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/core/DataManager.h"
#include "game/core/SaveCodec.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

using namespace ravel;
using namespace ravel::game;

namespace {

namespace fs = std::filesystem;

// The node build's file system makes a FIFO as a plain file and has no
// devices: what needs the real ones is left out there.
#ifdef __EMSCRIPTEN__
constexpr bool kSpecialFiles = false;
#else
constexpr bool kSpecialFiles = true;
#endif

using Step = DataManager::SaveStep;
using Fault = DataManager::Fault;

const std::string kSave = "coresaverRawFinal23d694295797zz.gd";
// The damaged-file clock: 1714557600 s = 19844 days (1970-01-01 to 2024-05-01) * 86400 + 10 h.
constexpr std::time_t kNow = 1714557600;
const std::string kStamp = "20240501-100000";

// Every field of the record, in file order.
// clang-format off
#define RAVEL_SAVE_FIELDS(X)                                                                                           \
    X(gold) X(gems) X(savedTime) X(hiddenLevelID) X(totalStreetCount) X(currentStreet) X(cityProgress)                 \
    X(currentCity) X(cityNameLoc) X(cityTerrainLoc) X(bossModelLoc) X(savedCount) X(autoAim) X(zombiePathLoc)          \
    X(offeredCount) X(rescueLoc) X(rescueRewardLoc) X(gunShopVisit) X(mysteryRewardLoc) X(safeHousePeople)             \
    X(safeHousePeoplePre) X(safeHousePeopleHair) X(safeHousePeopleDress) X(safeHousePeopleHat)                         \
    X(safeHousePeoplePants) X(safeHousePeopleShirt) X(safeHousePeoplePreHair) X(safeHousePeoplePreDress)               \
    X(safeHousePeoplePreHat) X(safeHousePeoplePrePants) X(safeHousePeoplePreShirt) X(jobsTracker) X(safeHouseMax)      \
    X(safeHouseMoneyMax) X(safeHouseLevel) X(basicJobLoc) X(rewardJobLoc) X(currentLevel) X(levelLoopLoc)              \
    X(levelProgress) X(extrasLoc) X(bossCounter) X(isBoss) X(killedCount) X(milesLeft) X(roadsFinished)                \
    X(firstGrenade) X(firstGunMenu) X(firstVehicleMenu) X(firstExit) X(firstSafeHouse) X(firstElite) X(upgrade0)       \
    X(upgrade1) X(upgrade2) X(cashBoxCash) X(firstCatch) X(currentGun) X(gunStatus) X(gunReward) X(currentVehicle)     \
    X(vehicleReward) X(didAskSurvey) X(moralGood) X(moralBad) X(questionLoc) X(bombTutorial) X(activeLanguage)         \
    X(languageSet) X(audioEnabled) X(removedAds) X(firstOpen) X(haptics) X(didEnjoy) X(didAskRate)                     \
    X(didAskNotification) X(didFirstGunShop) X(gdprPassed) X(hasAcceptedGDPR) X(personalisedAds) X(analyticsOn)        \
    X(secondsPlayedGame)
// clang-format on

// What the game says on stderr while a load runs. The node build cannot take
// stderr over (its file system cannot duplicate fd 2): there nothing is
// captured, and the log lines the stderr lines repeat are checked alone.
void StartCapturingStderr() {
#ifndef __EMSCRIPTEN__
    ::testing::internal::CaptureStderr();
#endif
}
std::optional<std::string> CapturedStderr() {
#ifndef __EMSCRIPTEN__
    return ::testing::internal::GetCapturedStderr();
#else
    return std::nullopt;
#endif
}

// A field as text, so that every type compares and prints alike (floats exactly, in hexadecimal).
std::string Show(int64_t v) { return std::to_string(v); }
std::string Show(int32_t v) { return std::to_string(v); }
std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(float v) {
    // Wide enough for a float widened to double: the longest finite ones, such as
    // "-0x1.fffffep+127", take 16 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
    return text;
}
// The quotes keep a null string, printed as null, apart from a string that holds the word null.
std::string Show(const SaveString& v) { return v ? '"' + *v + '"' : "null"; }
template <class T>
std::string Show(const SaveList<T>& l) {
    // A null list and an empty one print differently, null against [], because the save has to
    // keep them apart.
    if (l.isNull) return "null";
    std::string s = "[";
    for (int i = 0; i < l.Count(); ++i) s += (i ? "," : "") + Show(l.Get(i));
    return s + "]";
}

// A record with every field away from its default (a list gets three entries from its number).
SaveData Filled() {
    SaveData r;
    int k = 0;
    // Each field gets its own number k, so two integer fields swapped in the file show up as a
    // difference. k is raised before use: the first integer is 1001, and none gets 1000, which is
    // the default of milesLeft.
    auto fill = [&k](auto& field) {
        using F = std::decay_t<decltype(field)>;
        ++k;
        // The branch is chosen at compile time from the field's type, so the last one has to suit
        // whatever types are not named. Eighths are exact in binary, and an integer list with
        // number 10 would hold 10, -10 and 10000.
        if constexpr (std::is_same_v<F, bool>) field = !field;
        else if constexpr (std::is_same_v<F, float>) field = static_cast<float>(k) / 8.0f;
        else if constexpr (std::is_same_v<F, SaveString>) field = "text" + std::to_string(k);
        else if constexpr (std::is_same_v<F, IntList>) field = IntList::Of({k, -k, 1000 * k});
        else if constexpr (std::is_same_v<F, StringList>) field = StringList::Of({"Ann" + std::to_string(k), "Bo"});
        else field = 1000 + k;
    };
#define RAVEL_FILL(name) fill(r.name);
    // A field left out of RAVEL_SAVE_FIELDS is neither filled here nor compared after loading, so
    // a new field of the record belongs in that list too.
    RAVEL_SAVE_FIELDS(RAVEL_FILL)
#undef RAVEL_FILL
    r.gold = 5'000'000'123;  // needs more than 32 bits
    // The lines from here on put in the shapes that fill does not make: a null string, a list with
    // a null entry and a repeated one, and a null list.
    r.savedTime = std::nullopt;
    r.safeHousePeoplePre = StringList::Of({"Cy", std::nullopt, "Cy"});
    r.jobsTracker = IntList::Null();
    // Two entries where a new player's list has 13: it must come back as two, not padded.
    r.gunStatus = IntList::Of({1, 1});
    return r;
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "ravel-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        data = root + "/data";
        DataFolder::SetOverride(data);
        Log::SetEcho(nullptr);
        Log::Clear();
        pd::Reset();
        gv::Reset();
        DataManager::faultHook = nullptr;
        DataManager::readFaultHook = nullptr;
        DataManager::clockHook = [] { return kNow; };
        DataManager::failedSaves = 0;
        DataManager::saveTroubles = 0;
        DataManager::saveFailing = false;
    }
    void TearDown() override {
        DataManager::faultHook = nullptr;
        DataManager::readFaultHook = nullptr;
        DataManager::clockHook = nullptr;
        DataFolder::ClearOverride();
        Log::SetEcho(stderr);
        std::error_code ignored;
        fs::permissions(data, fs::perms::owner_all, ignored);
        fs::remove_all(root);
        pd::Reset();
    }

    std::string In(const std::string& name) const { return data + "/" + name; }

    // Changes gold alone; the other fields go to the disk as the record in memory has them.
    static void SaveGold(int64_t gold) {
        pd::saveData().gold = gold;
        DataManager::Save();
    }
    // A fresh launch's load.
    static const SaveData& Loaded() {
        // The reset drops the record in memory, so the values can come only from the disk. The
        // result refers to the live record: a later SaveGold or reset changes what the caller sees
        // through it.
        pd::Reset();
        DataManager::Load();
        return pd::saveData();
    }
    // The gold of a save file read straight from the disk; -1 when it does not read.
    int64_t GoldIn(const std::string& name) const {
        // Reads around DataManager, so that looking at a file does not set off the recovery that a
        // load performs. A file that is absent gives -1 as well.
        std::vector<uint8_t> bytes;
        SaveData r;
        if (DataFolder::ReadFile(In(name), bytes) != DataFolder::ReadResult::Ok) return -1;
        return SaveCodec::Read(bytes, r, nullptr) ? r.gold : -1;
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        std::error_code ignored;
        // The error code turns an absent folder into an empty set instead of an exception, and the
        // set's order makes comparisons independent of the order in which the disk lists files.
        for (const auto& e : fs::directory_iterator(data, ignored)) names.insert(e.path().filename().string());
        return names;
    }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // Tests put files down before a save has created the folder; without this the stream would
        // fail to open and write nothing, unnoticed.
        fs::create_directories(data);
        std::ofstream(In(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::ifstream in(In(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<uint8_t> RecordWithGold(int64_t gold) {
        SaveData r;
        r.gold = gold;
        return SaveCodec::Write(r);
    }
    static int Errors() {
        int n = 0;
        // Counts the Error level alone. The line about using the backup is logged below that
        // level, so a recovery from one damaged file still counts as one error.
        for (const auto& l : Log::Lines()) n += l.level == Log::Level::Error;
        return n;
    }

    std::string root, data;
};

TEST_F(DataManagerTest, FirstLaunchGivesTheNewPlayerRecordSilently) {
    // A backup without a save: the player deleted the save, and starts afresh.
    Put(kSave + ".bak", RecordWithGold(55));
    const SaveData& r = Loaded();
    // Turned into text by Show, numbers, flags, strings and lists fit in one table; a failing row
    // is told by its index.
    const std::pair<std::string, std::string> fields[] = {
        {Show(r.gold), "0"},
        {Show(r.gems), "10"},
        {Show(r.autoAim), "1"},
        {Show(r.milesLeft), "1000"},
        {Show(r.gunStatus), "[1,0,0,0,0,0,0,0,0,0,0,0,0]"},
        {Show(r.gunReward), "[0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        {Show(r.activeLanguage), "\"eng\""},
        {Show(r.audioEnabled), "true"},
        {Show(r.firstOpen), "true"},
        {Show(r.haptics), "true"},
        {Show(r.didEnjoy), "-1"},
        {Show(r.gdprPassed), "1"},
        {Show(r.hasAcceptedGDPR), "1"},
        {Show(r.personalisedAds), "1"},
        {Show(r.analyticsOn), "1"},
    };
    for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(fields[i].first, fields[i].second) << "row " << i;
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(Files(), std::set<std::string>{kSave + ".bak"});  // nothing written, the backup untouched
    EXPECT_EQ(GoldIn(kSave + ".bak"), 55);
}

TEST_F(DataManagerTest, SavedRecordLoadsBackFieldByField) {
    // As the game holds a record: its values brought into range.
    pd::SetSaveData(Filled());
    DataManager::VerifyData();
    const SaveData written = pd::saveData();
    DataManager::Save();
    const SaveData& read = Loaded();
#define RAVEL_COMPARE(name) EXPECT_EQ(Show(read.name), Show(written.name)) << #name;
    RAVEL_SAVE_FIELDS(RAVEL_COMPARE)
#undef RAVEL_COMPARE
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DataManagerTest, TwoSavesLeaveTheLastAndTheOneBefore) {
    // The first save has nothing before it to keep. The second moves the save holding 1 to ".bak"
    // and leaves no temporary file.
    SaveGold(1);
    SaveGold(2);
    EXPECT_EQ(Files(), (std::set<std::string>{kSave, kSave + ".bak"}));
    EXPECT_EQ(GoldIn(kSave), 2);
    EXPECT_EQ(GoldIn(kSave + ".bak"), 1);
    EXPECT_EQ(Loaded().gold, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DataManagerTest, DamagedSaveIsMovedAsideAndTheBackupSavedAtOnce) {
    const std::vector<uint8_t> good = RecordWithGold(1234);
    const std::vector<uint8_t> cutShort(good.begin(), good.begin() + good.size() / 2);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;  // in the message's brackets
    };
    const Case cases[] = {
        {"another format", {'h', 'e', 'l', 'l', 'o', '\n'}, "(offset 0: expected "},
        {"empty", {}, "(offset 0: expected "},
        {"cut short", cutShort, "(offset "},
        {"far larger than a save", std::vector<uint8_t>(SaveCodec::kMaxFileBytes + 1, 0), "(it is 16777217 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        Log::Clear();
        const std::vector<uint8_t> backup = RecordWithGold(77);
        Put(kSave + ".bak", backup);
        Put(kSave, c.bytes);

        StartCapturingStderr();
        EXPECT_EQ(Loaded().gold, 77);
        const std::optional<std::string> err = CapturedStderr();

        // The backup's record is the save again before the game goes on; the backup stays as it was.
        const std::string aside = kSave + ".damaged-" + kStamp;
        EXPECT_EQ(Files(), (std::set<std::string>{aside, kSave, kSave + ".bak"}));
        EXPECT_EQ(Bytes(aside), c.bytes);  // moved, not changed
        EXPECT_EQ(GoldIn(kSave), 77);
        EXPECT_EQ(Bytes(kSave + ".bak"), backup);
        ASSERT_EQ(Errors(), 1);
        const std::string& line = Log::Lines()[0].text;
        EXPECT_EQ(line.rfind("save: " + In(kSave) + " cannot be read (", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find("; moved it aside to " + In(aside)), std::string::npos) << line;
        if (err) EXPECT_EQ(*err, "ravelwick: " + line + "\n");
        EXPECT_TRUE(Log::Contains("save: using the backup " + In(kSave + ".bak")));
    }
}

TEST_F(DataManagerTest, DamagedSaveAndBackupGiveANewRecordSavedAtOnceAndBothAreKept) {
    const std::vector<uint8_t> junk = {'n', 'o', 'p', 'e'};
    Put(kSave, junk);
    Put(kSave + ".bak", junk);
    // Names already taken by earlier damaged saves in the same second.
    Put(kSave + ".damaged-" + kStamp, RecordWithGold(1));
    Put(kSave + ".damaged-" + kStamp + "-2", RecordWithGold(2));

    ::testing::internal::CaptureStderr();
    const SaveData& r = Loaded();
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(r.gold, 0);
    EXPECT_EQ(r.gems, 10);
    // The damaged save takes the first free name: the plain stamp and "-2" are taken, so it gets
    // "-3". The backup's name is free and needs no number.
    EXPECT_EQ(Files(), (std::set<std::string>{kSave, kSave + ".damaged-" + kStamp, kSave + ".damaged-" + kStamp + "-2",
                                              kSave + ".damaged-" + kStamp + "-3", kSave + ".bak.damaged-" + kStamp}));
    EXPECT_EQ(GoldIn(kSave), 0);  // the new record, saved
    EXPECT_EQ(GoldIn(kSave + ".damaged-" + kStamp), 1);
    EXPECT_EQ(GoldIn(kSave + ".damaged-" + kStamp + "-2"), 2);
    EXPECT_EQ(Bytes(kSave + ".damaged-" + kStamp + "-3"), junk);
    EXPECT_EQ(Bytes(kSave + ".bak.damaged-" + kStamp), junk);
    // One error for the save and one for its backup.
    EXPECT_EQ(Errors(), 2);

    // The next save completes a new pair; the damaged files stay.
    SaveGold(9);
    // The record with gold 0, saved during the load, is what this save moves to ".bak"; that makes
    // the five files above six.
    EXPECT_EQ(GoldIn(kSave), 9);
    EXPECT_EQ(GoldIn(kSave + ".bak"), 0);
    EXPECT_EQ(Files().size(), 6u);
}

// Each step of a save failing or the process dying there: the next launch reads
// the old record or the new one, never nothing.
TEST_F(DataManagerTest, SaveInterruptedAtEachStepLeavesAReadableSave) {
    struct Case {
        // A map, because CopyBackup is reached only when LinkBackup has failed, so testing it
        // takes two faults in one save.
        std::map<Step, Fault> faults;
        int64_t loaded;      // gold of the next launch: 100 before, 200 the save being made
        int64_t backup;      // gold of the backup: 50 before, 100 once the save moved to it
        const char* logged;  // the error line, or null for none
    };
    // The expected numbers follow the order of the steps. Until RenameBackup is done the disk
    // still holds 100 with backup 50; after it the backup is 100 too; once Replace is done the
    // save is 200. A fault at Replace therefore gives 100 and 100, and one at SyncFolder comes too
    // late to lose the new record.
    const Case cases[] = {
        {{{Step::WriteTemp, Fault::Fail}}, 100, 50, "save: not saved: cannot write "},
        {{{Step::WriteTemp, Fault::Crash}}, 100, 50, nullptr},
        {{{Step::LinkBackup, Fault::Fail}}, 200, 100, nullptr},  // copied instead
        {{{Step::LinkBackup, Fault::Crash}}, 100, 50, nullptr},
        {{{Step::LinkBackup, Fault::Fail}, {Step::CopyBackup, Fault::Fail}}, 100, 50, "save: not saved: cannot copy "},
        {{{Step::LinkBackup, Fault::Fail}, {Step::CopyBackup, Fault::Crash}}, 100, 50, nullptr},
        {{{Step::RenameBackup, Fault::Fail}}, 100, 50, "save: not saved: cannot rename "},
        {{{Step::RenameBackup, Fault::Crash}}, 100, 50, nullptr},
        {{{Step::Replace, Fault::Fail}}, 100, 100, "save: not saved: cannot rename "},
        {{{Step::Replace, Fault::Crash}}, 100, 100, nullptr},
        {{{Step::SyncFolder, Fault::Fail}}, 200, 100, "save: saved, but the folder "},
        {{{Step::SyncFolder, Fault::Crash}}, 200, 100, nullptr},
    };
    const std::set<std::string> pair = {kSave, kSave + ".bak"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        fs::remove_all(data);
        DataManager::faultHook = nullptr;
        // Two saves build the starting state, 100 in the save and 50 in the backup. The hook is
        // cleared first so that no fault reaches them.
        SaveGold(50);
        SaveGold(100);
        Log::Clear();

        DataManager::faultHook = [&c](Step step) {
            const auto it = c.faults.find(step);
            return it == c.faults.end() ? Fault::None : it->second;
        };
        SaveGold(200);
        // Cleared before the load below, which stands for a new launch without faults and may have
        // to tidy up.
        DataManager::faultHook = nullptr;
        // Takes the fault of the highest step in the map. With two faults this relies on
        // CopyBackup sorting after LinkBackup: for Fail then Crash it must see the Crash.
        const bool crashed = c.faults.rbegin()->second == Fault::Crash;
        if (!crashed) {
            // Checked for failures alone: a process that died had no chance to remove its
            // temporary files, so those cases are checked after the load.
            EXPECT_EQ(Files(), pair);  // a failed save cleans up after itself
        }
        if (c.logged) {
            ASSERT_EQ(Errors(), 1);
            EXPECT_EQ(Log::Lines()[0].text.rfind(c.logged, 0), 0u) << Log::Lines()[0].text;
        } else {
            // A failed link followed by a good copy is a full save, so it logs no error; a crash
            // has no time to log one.
            EXPECT_EQ(Errors(), 0);
        }

        EXPECT_EQ(Loaded().gold, c.loaded);
        EXPECT_EQ(GoldIn(kSave + ".bak"), c.backup);
        EXPECT_EQ(Files(), pair);  // a crashed save's temporary files are gone after the load
    }
}

TEST_F(DataManagerTest, SaveCutShortOnTheDiskFallsBackToTheBackup) {
    SaveGold(100);
    SaveGold(150);
    // The disk loses the tail of the new file after it was written and renamed.
    DataManager::faultHook = [this](Step step) {
        if (step != Step::Replace) return Fault::None;
        for (const std::string& name : Files())
            if (name.starts_with(kSave + ".tmp-")) fs::resize_file(In(name), fs::file_size(In(name)) / 2);
        return Fault::None;
    };
    SaveGold(200);
    DataManager::faultHook = nullptr;

    StartCapturingStderr();
    EXPECT_EQ(Loaded().gold, 150);
    const std::optional<std::string> err = CapturedStderr();
    EXPECT_NE(err.value_or(Log::Lines().at(0).text).find("moved it aside to"), std::string::npos);
    EXPECT_EQ(Files(), (std::set<std::string>{kSave + ".damaged-" + kStamp, kSave, kSave + ".bak"}));
    EXPECT_EQ(GoldIn(kSave), 150);
}

// A file the system will not give the bytes of is not damaged: it stays as it
// is, nothing saves over it this run, and the next launch reads it once it can.
TEST_F(DataManagerTest, UnreadableFileStaysAndIsNotSavedOver) {
    const std::vector<uint8_t> junk = {'j', 'u', 'n', 'k'};
    struct Case {
        const char* what;
        std::vector<uint8_t> save, backup;  // empty: no file (or the folder, for the save)
        const char* inPlace;                // in the save's place, unreadable even as root: "folder", "fifo",
                                            // "dangling" (a symbolic link to nothing); null for none
        std::map<std::string, int> fails;   // file name -> the error reading it fails with
        int64_t loaded;                     // gold of this launch
        const char* message;                // the line said on stderr
        int64_t nextLaunch;                 // gold of a launch that can read every file
    };
    const Case cases[] = {
        {"a folder in its place",
         {},
         RecordWithGold(77),
         "folder",
         {},
         77,
         "save: {save} cannot be read (it is a folder, not a file); it stays where it is, "
         "and the game does not save over it",
         77},
        {"a FIFO in its place (never waited on)",
         {},
         RecordWithGold(77),
         "fifo",
         {},
         77,
         "save: {save} cannot be read (it is a FIFO, not a file); it stays where it is, "
         "and the game does not save over it",
         77},
        // Not a missing save: a new player's saves would end up over the backup.
        {"a symbolic link to nothing",
         {},
         RecordWithGold(77),
         "dangling",
         {},
         77,
         "save: {save} cannot be read (it is a symbolic link to elsewhere.gd, which is not there); it stays where "
         "it is, and the game does not save over it",
         77},
        {"a disk error, the backup used",
         RecordWithGold(1234),
         RecordWithGold(77),
         nullptr,
         {{kSave, EIO}},
         77,
         "save: {save} cannot be read (Input/output error); it stays where it is, "
         "and the game does not save over it",
         1234},
        {"no permission, no backup",
         RecordWithGold(1234),
         {},
         nullptr,
         {{kSave, EACCES}},
         0,
         "save: {save} cannot be read (Permission denied); it stays where it is, "
         "and the game does not save over it",
         1234},
        // Moved aside, the save would be missing and the next launch would start afresh.
        {"damaged, its backup unreadable",
         junk,
         RecordWithGold(77),
         nullptr,
         {{kSave + ".bak", EIO}},
         0,
         "save: {save} cannot be read (offset 0: expected ",
         77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        fs::create_directories(data);
        Log::Clear();
        const std::string inPlace = c.inPlace ? c.inPlace : "";
        if (inPlace == "folder") fs::create_directories(In(kSave));
        if (inPlace == "fifo" && !kSpecialFiles) continue;
        if (inPlace == "fifo") ASSERT_EQ(::mkfifo(In(kSave).c_str(), 0600), 0);
        if (inPlace == "dangling") fs::create_symlink("elsewhere.gd", In(kSave));
        if (!c.save.empty()) Put(kSave, c.save);
        if (!c.backup.empty()) Put(kSave + ".bak", c.backup);
        DataManager::readFaultHook = [&](const std::string& path) {
            const auto it = c.fails.find(fs::path(path).filename().string());
            return it == c.fails.end() ? 0 : it->second;
        };
        const std::set<std::string> files = Files();

        StartCapturingStderr();
        EXPECT_EQ(Loaded().gold, c.loaded);
        const std::optional<std::string> err = CapturedStderr();
        std::string message = c.message;
        message.replace(message.find("{save}"), 6, In(kSave));
        if (err) EXPECT_EQ(err->rfind("ravelwick: " + message, 0), 0u) << *err;
        else EXPECT_EQ(Log::Lines().at(0).text.rfind(message, 0), 0u) << Log::Lines().at(0).text;

        SaveGold(5);  // the game plays on, saving nothing
        EXPECT_TRUE(Log::Contains("save: not saved: " + In(kSave) + " could not be read (")) << c.what;
        EXPECT_EQ(Files(), files);
        if (!c.save.empty()) {
            EXPECT_EQ(Bytes(kSave), c.save);
        }
        if (!c.backup.empty()) {
            EXPECT_EQ(Bytes(kSave + ".bak"), c.backup);
        }

        DataManager::readFaultHook = nullptr;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Loaded().gold, c.nextLaunch);
        ::testing::internal::GetCapturedStderr();
    }
}

TEST_F(DataManagerTest, SaveWithoutAFolderLogsOneLine) {
    fs::create_directories(root);
    // A plain file stands where the path needs a folder, so creating the data folder fails
    // whatever rights the user has.
    std::ofstream(root + "/file") << "x";
    DataFolder::SetOverride(root + "/file/data");
    SaveGold(5);
    // One error for the whole save: it gives up at the folder and does not go on to complain about
    // the later steps.
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(Log::Lines()[0].text, "save: not saved: cannot create the data folder " + root + "/file/data: " + root +
                                        "/file is not a folder");
}

TEST_F(DataManagerTest, SaveNeverWritesOverAFileItCouldNotMoveAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
    const std::vector<uint8_t> junk = {'j', 'u', 'n', 'k'};
    Put(kSave, junk);
    // Read and execute still let the game list the folder and read the save, but without write
    // permission nothing in it can be renamed or created.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Loaded().gold, 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot move it aside to"), std::string::npos) << err;
    // The permission comes back before the save, so the disk would now allow the overwrite. What
    // stops it is that DataManager remembers the file it could neither read nor move aside.
    fs::permissions(data, fs::perms::owner_all);
    Log::Clear();
    SaveGold(5);
    EXPECT_EQ(Bytes(kSave), junk);
    EXPECT_TRUE(Log::Contains("save: not saved: " + In(kSave) + " could not be read or moved aside"));
}

// A save that is a symbolic link stays one: each save replaces the file it
// names, and the backup beside the link keeps the save before.
TEST_F(DataManagerTest, SaveThroughASymbolicLinkKeepsTheLink) {
    fs::create_directories(root + "/elsewhere");
    fs::create_directories(data);
    const std::string real = root + "/elsewhere/mine.gd";
    std::ofstream(real, std::ios::binary)
        .write(reinterpret_cast<const char*>(RecordWithGold(10).data()),
               static_cast<std::streamsize>(RecordWithGold(10).size()));
    fs::create_symlink(real, In(kSave));
    EXPECT_EQ(Loaded().gold, 10);
    SaveGold(20);
    SaveGold(30);
    EXPECT_TRUE(fs::is_symlink(In(kSave)));
    EXPECT_EQ(GoldIn(kSave), 30);
    EXPECT_EQ(GoldIn(kSave + ".bak"), 20);
    EXPECT_FALSE(fs::is_symlink(In(kSave + ".bak")));
    EXPECT_EQ(Loaded().gold, 30);
    EXPECT_EQ(Errors(), 0);
    std::set<std::string> elsewhere;
    for (const auto& e : fs::directory_iterator(root + "/elsewhere")) elsewhere.insert(e.path().filename().string());
    EXPECT_EQ(elsewhere, std::set<std::string>{"mine.gd"});
}

// A save that cannot be written is said on stderr whatever the log does (here
// the log has no echo, as under the built-in player): once when saving begins
// to fail, once when it works again; every failure is in the log and counted.
TEST_F(DataManagerTest, FailingSavesAreSaidOnStderrOncePerSpell) {
    SaveGold(1);
    Loaded();
    bool full = true;
    DataManager::faultHook = [&full](Step step) { return full && step == Step::WriteTemp ? Fault::Fail : Fault::None; };
    StartCapturingStderr();
    SaveGold(2);
    SaveGold(3);
    full = false;
    SaveGold(4);
    full = true;
    SaveGold(5);
    const std::optional<std::string> err = CapturedStderr();
    DataManager::faultHook = nullptr;
    const std::string notSaved = "ravelwick: save: not saved: cannot write " + In(kSave) + ".tmp-";
    if (err) {
        std::vector<std::string> lines;
        std::istringstream in(*err);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 3u) << *err;
        EXPECT_EQ(lines[0].rfind(notSaved, 0), 0u) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(": Input/output error; the previous save is kept")) << lines[0];
        EXPECT_EQ(lines[1], "ravelwick: save: saved again to " + In(kSave));
        EXPECT_EQ(lines[2].rfind(notSaved, 0), 0u) << lines[2];
    }
    EXPECT_EQ(Errors(), 3);
    EXPECT_EQ(DataManager::failedSaves, 3);
    EXPECT_EQ(DataManager::saveTroubles, 2);
    EXPECT_TRUE(DataManager::saveFailing);
    EXPECT_EQ(GoldIn(kSave), 4);
    Loaded();  // a new run starts with a clean slate
    EXPECT_EQ(DataManager::failedSaves, 0);
    EXPECT_FALSE(DataManager::saveFailing);
}

TEST_F(DataManagerTest, OnlyAMissingGunRewardIsRepaired) {
    struct Case {
        IntList stored;
        const char* loaded;
    };
    // Null alone is replaced, by 13 zeros. A short list and an empty one are values the player's
    // record may hold and come back as they were.
    const Case cases[] = {
        {IntList::Null(), "[0,0,0,0,0,0,0,0,0,0,0,0,0]"},  // a record from before the field
        {IntList::Of({4, 2}), "[4,2]"},
        {IntList::Empty(), "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        pd::Reset();
        pd::saveData().gunReward = c.stored;
        pd::saveData().gunStatus = IntList::Of({1, 1});
        DataManager::Save();
        const SaveData& r = Loaded();
        EXPECT_EQ(Show(r.gunReward), c.loaded);
        // A short list is read as it is: past its end the game gets the default.
        EXPECT_EQ(Show(r.gunStatus), "[1,1]");
        // Index 1 is the last stored entry and gives its 1; index 12, the last of a full list of
        // 13, lies past the end and gives 0.
        EXPECT_EQ(r.gunStatus.Get(1), 1);
        EXPECT_EQ(r.gunStatus.Get(12), 0);
    }
    // The same repair called directly, with no file involved: VerifyData works on the record in
    // memory.
    pd::saveData().gunReward = IntList::Null();
    DataManager::VerifyData();
    EXPECT_EQ(Show(pd::saveData().gunReward), "[0,0,0,0,0,0,0,0,0,0,0,0,0]");
}

}  // namespace
