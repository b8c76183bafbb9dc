#include "game/core/DataManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/core/Core.h"
#include "game/core/SaveCodec.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {

using Step = DataManager::SaveStep;
using Fault = DataManager::Fault;

// A file that could not be read and could not be moved aside either: the game
// plays on but never writes over it (while that very file is still there), so
// the player's file stays for someone to look at.
struct StuckFile {
    std::string path;
    dev_t device;
    ino_t inode;
};
std::vector<StuckFile>& Stuck() {
    static std::vector<StuckFile> files;
    return files;
}

// True while the file at path is one of those.
bool IsStuck(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    for (const StuckFile& f : Stuck())
        if (f.path == path && f.device == st.st_dev && f.inode == st.st_ino) return true;
    return false;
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

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

enum class WriteOutcome { Written, Failed, Crashed };

// Creates or truncates path and writes the bytes, flushed to the disk before it
// is closed. Failed leaves errno set.
WriteOutcome WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes, Fault fault) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return WriteOutcome::Failed;
    if (fault != Fault::None) {
        // The disk filled up (Fail) or the process died (Crash) half way through.
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        ::close(fd);
        errno = EIO;
        return fault == Fault::Crash ? WriteOutcome::Crashed : WriteOutcome::Failed;
    }
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return WriteOutcome::Failed;
    }
    return ::close(fd) == 0 ? WriteOutcome::Written : WriteOutcome::Failed;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

std::string Reason() { return std::strerror(errno); }

// One save, step by step; a step that fails logs why and stops it.
void SaveSteps() {
    const std::string save = DataManager::SaveFilePath();
    const std::string temp = save + ".tmp";
    const std::string backup = save + ".bak";
    for (const std::string& path : {save, backup}) {
        if (IsStuck(path)) {
            Log::Error("save: not saved: " + path + " could not be read or moved aside, and is not written over");
            return;
        }
    }
    std::string error;
    if (!DataFolder::Ensure(&error)) {
        Log::Error("save: not saved: " + error);
        return;
    }
    const std::string backupTemp = save + ".bak.tmp";
    const std::vector<uint8_t> bytes = SaveCodec::Write(pd::saveData());
    // Each failure leaves the previous save where it was; only our temporary files go.
    auto giveUp = [&](const std::string& what) {
        const std::string reason = Reason();
        ::unlink(temp.c_str());
        ::unlink(backupTemp.c_str());
        Log::Error("save: not saved: " + what + ": " + reason + "; the previous save is kept");
    };

    // 1. The whole record into the temporary file, on the disk before anything is renamed.
    Fault fault = Ask(Step::WriteTemp);
    const WriteOutcome written = WriteDurably(temp, bytes, fault);
    if (written == WriteOutcome::Crashed) return;
    if (written == WriteOutcome::Failed) return giveUp("cannot write " + temp);

    // 2. The previous save becomes the backup, without the save ever being
    // missing: a second name for it (a hard link, or a copy where the file
    // system has none), renamed over the old backup.
    if (Exists(save)) {
        ::unlink(backupTemp.c_str());
        if ((fault = Ask(Step::LinkBackup)) == Fault::Crash) return;
        bool kept = fault == Fault::None && ::link(save.c_str(), backupTemp.c_str()) == 0;
        if (!kept) {
            if ((fault = Ask(Step::CopyBackup)) == Fault::Crash) return;
            std::vector<uint8_t> previous;
            if (fault == Fault::Fail) errno = EIO;
            kept = fault == Fault::None &&
                   DataFolder::ReadFile(save, previous) == DataFolder::ReadResult::Ok &&
                   WriteDurably(backupTemp, previous, Fault::None) == WriteOutcome::Written;
            if (!kept) return giveUp("cannot copy " + save + " to " + backupTemp);
        }
        if ((fault = Ask(Step::RenameBackup)) == Fault::Crash) return;
        if (fault == Fault::Fail) errno = EIO;
        if (fault == Fault::Fail || ::rename(backupTemp.c_str(), backup.c_str()) != 0)
            return giveUp("cannot rename " + backupTemp + " to " + backup);
        // Renaming a second name of one file over another of the same file does nothing.
        ::unlink(backupTemp.c_str());
    }

    // 3. The new save replaces the old one in one step.
    if ((fault = Ask(Step::Replace)) == Fault::Crash) return;
    if (fault == Fault::Fail) errno = EIO;
    if (fault == Fault::Fail || ::rename(temp.c_str(), save.c_str()) != 0)
        return giveUp("cannot rename " + temp + " to " + save);

    // 4. The renames themselves on the disk.
    if ((fault = Ask(Step::SyncFolder)) == Fault::Crash) return;
    if (fault == Fault::Fail) errno = EIO;
    const std::string folder = FolderOf(save);
    if (fault == Fault::Fail || !SyncFolder(folder))
        Log::Error("save: saved, but the folder " + folder + " could not be flushed to the disk: " + Reason());
}

std::string Stamp() {
    const std::time_t now = DataManager::clockHook ? DataManager::clockHook() : std::time(nullptr);
    std::tm utc {};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves a file that cannot be read to "<path>.damaged-<UTC time>" ("-2", "-3" ...
// when taken) and says so, in the log and on stderr.
void SetAside(const std::string& path, const std::string& why) {
    const std::string base = path + ".damaged-" + Stamp();
    std::string aside = base;
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::string message = "save: " + path + " cannot be read (" + why + "); ";
    const bool moved = ::rename(path.c_str(), aside.c_str()) == 0;
    if (moved) {
        message += "moved it aside to " + aside;
    } else {
        message += "cannot move it aside to " + aside + " (" + Reason() + "); it stays, and is not saved over";
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) Stuck().push_back({path, st.st_dev, st.st_ino});
    }
    Log::Error(message);
    if (Log::Echo() != stderr) std::fprintf(stderr, "ravelwick: %s\n", message.c_str());  // else the log said it there
}

enum class Found { Record, Missing, Damaged };

Found ReadRecord(const std::string& path, SaveData& out, std::string& why) {
    std::vector<uint8_t> bytes;
    std::string error;
    switch (DataFolder::ReadFile(path, bytes, &error)) {
        case DataFolder::ReadResult::Missing: return Found::Missing;
        case DataFolder::ReadResult::Failed: why = "cannot read it: " + error; return Found::Damaged;
        case DataFolder::ReadResult::Ok: break;
    }
    SaveCodec::ReadError readError;
    if (SaveCodec::Read(bytes, out, &readError)) return Found::Record;
    why = "offset " + std::to_string(readError.offset) + ": expected " + readError.expected;
    return Found::Damaged;
}

SaveData LoadRecord() {
    const std::string save = DataManager::SaveFilePath();
    // Left by a save that never finished: the save beside it is the one that counts.
    ::unlink((save + ".tmp").c_str());
    ::unlink((save + ".bak.tmp").c_str());

    SaveData record;
    std::string why;
    switch (ReadRecord(save, record, why)) {
        case Found::Record: return record;
        // No save: a new player, even when a backup is there, since a player who
        // deleted the save meant to start afresh.
        case Found::Missing: return SaveData{};
        case Found::Damaged: SetAside(save, why); break;
    }
    const std::string backup = save + ".bak";
    switch (ReadRecord(backup, record, why)) {
        case Found::Record:
            Log::Warning("save: using the backup " + backup);
            return record;
        case Found::Missing: break;
        case Found::Damaged: SetAside(backup, why); break;
    }
    Log::Warning("save: no readable save or backup; starting with a new record");
    return SaveData{};
}

}  // namespace

std::string DataManager::SaveFilePath() { return DataFolder::FilePath(savePath + ".gd"); }

void DataManager::Load() {
    pd::SetSaveData(LoadRecord());
    VerifyData();
    if (gv::core) gv::core->InitServices();
}

void DataManager::VerifyData() {
    // A record stored before the field existed.
    SaveData& record = pd::saveData();
    if (record.gunReward.isNull) record.gunReward = IntList::Of({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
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
        ::unlink((SaveFilePath() + ".tmp").c_str());
        Log::Error("save: not saved: " + why + "; the previous save is kept");
    } catch (...) {
    }
}

}  // namespace ravel::game
