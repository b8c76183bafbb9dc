#include "game/core/DataManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemError.h"
#include "game/core/ControllerLink.h"
#include "game/core/SaveCodec.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {

using Step = DataManager::SaveStep;
using Fault = DataManager::Fault;

// A file the game must not write over: one it could not read, or a damaged one
// it could not move aside (or kept because its backup could not be read). The
// game plays on but never saves over it while that very file is still there
// (when it could not even be looked at, for the rest of the run), so the
// player's file stays for someone to look at, or for the next launch to read.
struct StuckFile {
    std::string path;
    std::string why;  // "could not be read or moved aside" ...
    bool identified;  // device and inode known
    dev_t device;
    ino_t inode;
};
std::vector<StuckFile>& Stuck() {
    static std::vector<StuckFile> files;
    return files;
}

void MarkStuck(const std::string& path, std::string why) {
    struct stat st {};
    const bool identified = ::lstat(path.c_str(), &st) == 0;
    Stuck().push_back({path, std::move(why), identified, st.st_dev, st.st_ino});
}

// The entry for the file at path while it is one of those, or null.
const StuckFile* FindStuck(const std::string& path) {
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0;
    for (const StuckFile& f : Stuck()) {
        if (f.path != path) continue;
        if (!f.identified || (there && f.device == st.st_dev && f.inode == st.st_ino)) return &f;
    }
    return nullptr;
}

Fault Ask(Step step) { return DataManager::faultHook ? DataManager::faultHook(step) : Fault::None; }

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// In the log and on stderr.
void Tell(const std::string& message) {
    Log::Error(message);
    if (Log::Echo() != stderr) std::fprintf(stderr, "ravelwick: %s\n", message.c_str());  // else the log said it there
}

// A save that wrote nothing: in the log each time, and on stderr (whatever the
// log does) when saving begins to fail; the on-screen notice counts the spells.
void NotSaved(const std::string& why) {
    const std::string message = "save: not saved: " + why;
    ++DataManager::failedSaves;
    if (DataManager::saveFailing) return Log::Error(message);
    DataManager::saveFailing = true;
    ++DataManager::saveTroubles;
    Tell(message);
}

void Saved(const std::string& save) {
    if (!DataManager::saveFailing) return;
    DataManager::saveFailing = false;
    const std::string message = "save: saved again to " + save;
    Log::Info(message);
    if (Log::Echo() != stderr) std::fprintf(stderr, "ravelwick: %s\n", message.c_str());
}

std::string Reason() { return SystemErrorText(errno); }

enum class SaveOutcome { Saved, NotSaved, Crashed };

// One save, step by step, each step through the data folder's replacing write;
// a step that fails says why and stops it, leaving the previous save and
// backup as they were (only the temporary files go).
SaveOutcome SaveSteps() {
    const std::string save = DataManager::SaveFilePath();
    const std::string backup = save + ".bak";
    auto giveUp = [](const std::string& what) {
        NotSaved(what + "; the previous save is kept");
        return SaveOutcome::NotSaved;
    };
    for (const std::string& path : {save, backup}) {
        if (const StuckFile* stuck = FindStuck(path)) {
            NotSaved(path + " " + stuck->why + ", and is not written over");
            return SaveOutcome::NotSaved;
        }
    }
    std::string error;
    if (!DataFolder::Ensure(&error)) {
        NotSaved(error);
        return SaveOutcome::NotSaved;
    }
    const std::vector<uint8_t> bytes = SaveCodec::Write(pd::saveData());

    // 1. The whole record into a temporary file beside the save (beside the
    // file it names, when the save is a symbolic link), on the disk before
    // anything is renamed.
    FileReplacement next(save, 0600);
    if (!next.Begin()) return giveUp(next.error());
    Fault fault = Ask(Step::WriteTemp);
    if (fault != Fault::None) {
        // The disk filled up (Fail) or the process died (Crash) half way through.
        next.Write(bytes.data(), bytes.size() / 2);
        if (fault == Fault::Crash) return next.Abandon(), SaveOutcome::Crashed;
        return giveUp("cannot write " + next.temporary() + ": " + SystemErrorText(EIO));
    }
    if (!next.Write(bytes.data(), bytes.size()) || !next.Finish()) return giveUp(next.error());

    // 2. The previous save becomes the backup, without the save ever being
    // missing: a second name for it (a hard link, or a copy where the file
    // system has none), renamed over the old backup.
    FileReplacement kept(backup, 0600);
    if (next.replacesAFile()) {
        const std::string& previous = next.target();
        auto crash = [&] {
            next.Abandon();
            kept.Abandon();
            return SaveOutcome::Crashed;
        };
        if ((fault = Ask(Step::LinkBackup)) == Fault::Crash) return crash();
        if (fault == Fault::Fail || !kept.BeginAsLinkTo(previous)) {
            if ((fault = Ask(Step::CopyBackup)) == Fault::Crash) return crash();
            std::vector<uint8_t> old;
            std::string why = SystemErrorText(EIO);
            if (fault != Fault::None || DataFolder::ReadFile(previous, old, &why) != DataFolder::ReadResult::Ok)
                return giveUp("cannot copy " + previous + " to its backup " + backup + ": " + why);
            if (!kept.Begin() || !kept.Write(old.data(), old.size()) || !kept.Finish()) return giveUp(kept.error());
        }
        if ((fault = Ask(Step::RenameBackup)) == Fault::Crash) return crash();
        if (fault == Fault::Fail)
            return giveUp("cannot rename " + kept.temporary() + " to " + kept.target() + ": " + SystemErrorText(EIO));
        if (!kept.Replace()) return giveUp(kept.error());
    }

    // 3. The new save replaces the old one in one step.
    if ((fault = Ask(Step::Replace)) == Fault::Crash) return next.Abandon(), SaveOutcome::Crashed;
    if (fault == Fault::Fail)
        return giveUp("cannot rename " + next.temporary() + " to " + next.target() + ": " + SystemErrorText(EIO));
    if (!next.Replace()) return giveUp(next.error());
    Saved(save);

    // 4. The renames themselves on the disk.
    if ((fault = Ask(Step::SyncFolder)) == Fault::Crash) return SaveOutcome::Crashed;
    const std::string folder = FolderOf(next.target());
    if (fault == Fault::Fail || !next.SyncFolder())
        Log::Error("save: saved, but the folder " + folder +
                   " could not be flushed to the disk: " + (fault == Fault::Fail ? SystemErrorText(EIO) : Reason()));
    return SaveOutcome::Saved;
}

std::string Stamp() {
    const std::time_t now = DataManager::clockHook ? DataManager::clockHook() : std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves a damaged file to "<path>.damaged-<UTC time>" ("-2", "-3" ... when
// taken) and says so. False when it could not be moved (it stays, not saved over).
bool SetAside(const std::string& path, const std::string& why) {
    const std::string base = path + ".damaged-" + Stamp();
    std::string aside = base;
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::string message = "save: " + path + " cannot be read (" + why + "); ";
    const bool moved = ::rename(path.c_str(), aside.c_str()) == 0;
    if (moved) {
        message += "moved it aside to " + aside;
    } else {
        message += "cannot move it aside to " + aside + " (" + Reason() + "); it stays, and is not saved over";
        MarkStuck(path, "could not be read or moved aside");
    }
    Tell(message);
    return moved;
}

// Leaves a file where it is, says why, and never saves over it this run.
void Keep(const std::string& path, const std::string& why, const std::string& because) {
    Tell("save: " + path + " cannot be read (" + why + "); it stays where it is" + because +
         ", and the game does not save over it");
    MarkStuck(path, "could not be read (" + why + ")");
}

// Missing: nothing at the path. Unreadable: something is there but the system
// would not give its bytes (permissions, I/O, a folder). Damaged: the bytes
// are not a record.
enum class Found { Record, Missing, Unreadable, Damaged };

Found ReadRecord(const std::string& path, SaveData& out, std::string& why) {
    if (const int fault = DataManager::readFaultHook ? DataManager::readFaultHook(path) : 0) {
        why = SystemErrorText(fault);
        return Found::Unreadable;
    }
    // Far too large to be a save: damaged, like any other file that is no save.
    if (struct stat st{}; ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                          static_cast<uintmax_t>(st.st_size) > SaveCodec::kMaxFileBytes) {
        why = "it is " + std::to_string(st.st_size) + " bytes, far more than a save";
        return Found::Damaged;
    }
    std::vector<uint8_t> bytes;
    switch (DataFolder::ReadFile(path, SaveCodec::kMaxFileBytes, bytes, &why)) {
        case DataFolder::ReadResult::Missing:
            return Found::Missing;
        case DataFolder::ReadResult::Failed:
            return Found::Unreadable;
        case DataFolder::ReadResult::Ok:
            break;
    }
    SaveCodec::ReadError readError;
    if (SaveCodec::Read(bytes, out, &readError)) return Found::Record;
    why = "offset " + std::to_string(readError.offset) + ": expected " + readError.expected;
    return Found::Damaged;
}

struct Loaded {
    SaveData record;
    bool recovered = false;  // a damaged file was moved aside: save what is used at once
};

Loaded LoadRecord() {
    const std::string save = DataManager::SaveFilePath();
    const std::string backup = save + ".bak";
    Stuck().clear();  // a new run
    DataManager::failedSaves = 0;
    DataManager::saveTroubles = 0;
    DataManager::saveFailing = false;
    // Left by a save that never finished: the save beside it is the one that
    // counts. (The fixed names are earlier versions' temporary files.)
    DataFolder::RemoveLeftovers(save);
    DataFolder::RemoveLeftovers(backup);
    ::unlink((save + ".tmp").c_str());
    ::unlink((save + ".bak.tmp").c_str());

    Loaded loaded;
    std::string why;
    const Found found = ReadRecord(save, loaded.record, why);
    // No save: a new player, even when a backup is there, since a player who
    // deleted the save meant to start afresh.
    if (found == Found::Record || found == Found::Missing) return loaded;

    SaveData fromBackup;
    std::string backupWhy;
    const Found backupFound = ReadRecord(backup, fromBackup, backupWhy);
    if (found == Found::Unreadable) {
        Keep(save, why, "");
    } else if (backupFound == Found::Unreadable) {
        // Moved aside, the next launch would take the missing save for a new
        // player's and never try the backup again.
        Keep(save, why, " while its backup cannot be read");
    } else {
        loaded.recovered = SetAside(save, why);
    }
    switch (backupFound) {
        case Found::Record:
            Log::Warning("save: using the backup " + backup);
            loaded.record = std::move(fromBackup);
            return loaded;
        case Found::Missing:
            break;
        case Found::Unreadable:
            Keep(backup, backupWhy, "");
            break;
        case Found::Damaged:
            loaded.recovered = SetAside(backup, backupWhy) || loaded.recovered;
            break;
    }
    Log::Warning("save: no readable save or backup; starting with a new record");
    loaded.record = SaveData{};
    return loaded;
}

}  // namespace

std::string DataManager::SaveFilePath() { return DataFolder::FilePath(savePath + ".gd"); }

void DataManager::Load() {
    Loaded loaded = LoadRecord();
    pd::SetSaveData(std::move(loaded.record));
    VerifyData();
    // The progress is only in the backup now (or nowhere): make it the save
    // before anything else can end the run.
    if (loaded.recovered) Save();
    ControllerLink::InitServices();
}

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

void Repaired(const char* field, const std::string& was, const std::string& now) {
    Log::Warning(std::string("save: ") + field + " " + was + " is out of range; using " + now);
}

// A value the game counts with, held to [lo, hi].
void Hold(int32_t& value, int32_t lo, int32_t hi, const char* field) {
    const int32_t held = std::clamp(value, lo, hi);
    if (held == value) return;
    Repaired(field, std::to_string(value), std::to_string(held));
    value = held;
}

// A cycling index into a list of count entries, brought round into [0, count).
void Cycle(int32_t& index, int32_t count, const char* field) {
    const int32_t wrapped = ((index % count) + count) % count;
    if (wrapped == index) return;
    Repaired(field, std::to_string(index), std::to_string(wrapped));
    index = wrapped;
}

// An index that only means something inside [0, count): anything else is fallback.
void Within(int32_t& index, int32_t count, int32_t fallback, const char* field) {
    if (index >= 0 && index < count) return;
    Repaired(field, std::to_string(index), std::to_string(fallback));
    index = fallback;
}

// Each entry of a list outside [lo, hi] becomes fallback (said once for the
// list); the list keeps its length.
void HoldEach(IntList& list, int32_t lo, int32_t hi, int32_t fallback, const char* field) {
    int changed = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const int32_t v = list.Get(i);
        if (v >= lo && v <= hi) continue;
        list.Set(i, fallback);
        ++changed;
    }
    if (changed > 0)
        Repaired(field, "(" + std::to_string(changed) + " of its entries)", std::to_string(fallback) + " there");
}

// A list with one entry per person of names: each person without an entry
// gets fill, and entries past the last person, who belong to nobody, go; so
// that the next person added lines up with their own entries again.
void Parallel(const StringList& names, IntList& list, int32_t fill, const char* field) {
    const int people = names.Count();
    if (list.Count() == people) return;
    Repaired(field, "(" + std::to_string(list.Count()) + " entries)", std::to_string(people) + ", one for each person");
    while (list.Count() > people) list.RemoveAt(list.Count() - 1);
    while (list.Count() < people) list.Add(fill);
}

void HoldFraction(float& value, float lo, float hi, const char* field) {
    const float held = std::isnan(value) ? 0.0f : std::clamp(value, lo, hi);
    if (held == value) return;
    Repaired(field, std::to_string(value), std::to_string(held));
    value = held;
}

}  // namespace

void DataManager::VerifyData() {
    SaveData& r = pd::saveData();
    // A record stored before the field existed.
    if (r.gunReward.isNull) r.gunReward = IntList::Of({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The game owns the pistol from the start; a record without the list owns what a new one does.
    if (r.gunStatus.isNull) r.gunStatus = SaveData{}.gunStatus;

    // Every value the game indexes a table with, or counts on, is brought into
    // range here, once: a save edited by hand or damaged on the disk then plays
    // like one the game wrote, and nothing later has to check again. Values no
    // rule reads are left as they are, and so is every list's length but that
    // of the lists with an entry for each person.
    if (r.gold < 0) {
        Repaired("gold", std::to_string(r.gold), "0");
        r.gold = 0;
    }
    // Counters: none goes below 0. The game's own additions stop at the maximum.
    Hold(r.hiddenLevelID, 0, kMaxInt, "hiddenLevelID");
    Hold(r.totalStreetCount, 0, kMaxInt, "totalStreetCount");
    Hold(r.currentStreet, 0, kMaxInt, "currentStreet");
    Hold(r.cityProgress, 0, kMaxInt, "cityProgress");
    Hold(r.currentCity, 0, kMaxInt, "currentCity");
    Hold(r.savedCount, 0, kMaxInt, "savedCount");
    Hold(r.killedCount, 0, kMaxInt, "killedCount");
    Hold(r.roadsFinished, 0, kMaxInt, "roadsFinished");
    // Above 2 a boss street is due; a count above 3 means what 3 does.
    Hold(r.bossCounter, 0, 3, "bossCounter");
    // The offer shows once the count reaches 5 (999 after a retry): below 0 it would stay away for ever.
    Hold(r.offeredCount, 0, kMaxInt, "offeredCount");

    // The town names and terrains of the city are the city's own to count
    // (and wrap by); an index into them is never negative.
    Hold(r.cityNameLoc, 0, kMaxInt, "cityNameLoc");
    Hold(r.cityTerrainLoc, 0, kMaxInt, "cityTerrainLoc");
    // The three full boss looks (the fourth is the first city's own boss).
    Cycle(r.bossModelLoc, 3, "bossModelLoc");
    Cycle(r.rescueLoc, ControllerLink::ChoiceCount(), "rescueLoc");
    Cycle(r.rescueRewardLoc, ControllerLink::RewardChoiceCount(), "rescueRewardLoc");
    Cycle(r.gunShopVisit, 5, "gunShopVisit");          // the five pairs of guns the shop offers
    Cycle(r.mysteryRewardLoc, 3, "mysteryRewardLoc");  // gun shop, safe house, storage
    Cycle(r.extrasLoc, 5, "extrasLoc");                // none, wave, truck, windows, hangers
    Cycle(r.questionLoc, ControllerLink::QuestionCount(), "questionLoc");
    Cycle(r.basicJobLoc, 5, "basicJobLoc");    // the five basic jobs
    Cycle(r.rewardJobLoc, 5, "rewardJobLoc");  // the five rewarded jobs

    // A gun outside the catalogue is the pistol; a vehicle past the last is the last.
    Within(r.currentGun, ControllerLink::GunCount(), 0, "currentGun");
    Hold(r.currentVehicle, 0, 2, "currentVehicle");
    // Adverts watched towards the next vehicle: at most one short of the five the dearest takes.
    Hold(r.vehicleReward, 0, 4, "vehicleReward");

    // The safe house: upgrade levels from 0; the cash box holds at most its capacity.
    Hold(r.upgrade0, 0, kMaxInt, "upgrade0");
    Hold(r.upgrade1, 0, kMaxInt, "upgrade1");
    Hold(r.upgrade2, 0, kMaxInt, "upgrade2");
    Hold(r.cashBoxCash, 0, gv::GetCashValue(), "cashBoxCash");
    // A resident's job is one of the ten; one the table does not know, or a
    // resident without one, gets the first basic job.
    HoldEach(r.jobsTracker, 0, 9, 1, "jobsTracker");
    Parallel(r.safeHousePeople, r.jobsTracker, 1, "jobsTracker");
    // Looks are palette and hair-variant indexes, -1 for none (the figures
    // treat one past their palette as none too), one for each person.
    struct Looks {
        const StringList& people;
        IntList& list;
        const char* field;
    };
    for (const Looks& looks : {Looks{r.safeHousePeople, r.safeHousePeopleHair, "safeHousePeopleHair"},
                               Looks{r.safeHousePeople, r.safeHousePeopleDress, "safeHousePeopleDress"},
                               Looks{r.safeHousePeople, r.safeHousePeopleHat, "safeHousePeopleHat"},
                               Looks{r.safeHousePeople, r.safeHousePeoplePants, "safeHousePeoplePants"},
                               Looks{r.safeHousePeople, r.safeHousePeopleShirt, "safeHousePeopleShirt"},
                               Looks{r.safeHousePeoplePre, r.safeHousePeoplePreHair, "safeHousePeoplePreHair"},
                               Looks{r.safeHousePeoplePre, r.safeHousePeoplePreDress, "safeHousePeoplePreDress"},
                               Looks{r.safeHousePeoplePre, r.safeHousePeoplePreHat, "safeHousePeoplePreHat"},
                               Looks{r.safeHousePeoplePre, r.safeHousePeoplePrePants, "safeHousePeoplePrePants"},
                               Looks{r.safeHousePeoplePre, r.safeHousePeoplePreShirt, "safeHousePeoplePreShirt"}}) {
        HoldEach(looks.list, -1, kMaxInt, -1, looks.field);
        Parallel(looks.people, looks.list, -1, looks.field);
    }

    // The moral bars fill from 0 to 1 (the bad one is read by its size).
    HoldFraction(r.moralGood, 0, 1, "moralGood");
    HoldFraction(r.moralBad, -1, 1, "moralBad");
}

void DataManager::Save() {
    std::string why;
    try {
        SaveSteps();
        return;
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "an unknown error";
    }
    try {
        NotSaved(why + "; the previous save is kept");
    } catch (...) {}
}

}  // namespace ravel::game
