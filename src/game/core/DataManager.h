#pragma once
#include <ctime>
#include <functional>
#include <string>

namespace ravel::game {

// Reads the save record at start-up and writes it whenever the game asks.
// The file lives in the data folder under savePath + ".gd".
//
// Saving never leaves the player without a readable file: the record goes to
// a temporary file in the same folder, is flushed to disk, and is renamed over
// the save, the previous save being kept as a backup. A save that is a
// symbolic link stays one: the file it names is replaced. Anything else in the
// save's place that is not a file is never replaced.
//
// Loading never loses progress. A damaged save (its bytes are not a record) is
// moved aside under a name a player can find; then the backup is tried, then a
// fresh record, and whichever is used is saved at once, so that the next launch
// finds it even if this one ends before its next save. A file that cannot be
// read at all (no permission, an I/O error, a folder, a FIFO or a symbolic
// link to nothing in its place) is not damaged: it stays where it is, and this
// run never saves over it (nor over the damaged save it would have been the
// backup of); each save says so in the log and the game plays on. Either case
// is said in the log and on stderr, naming the file and the reason.
//
// A save that writes nothing (a full disk, a file it may not write over) is
// said in the log each time, and on stderr and in the on-screen notice
// (SaveNotice) when saving begins to fail; see failedSaves below.
struct DataManager {
    static inline const std::string savePath = "coresaverRawFinal23d694295797zz";

    // Reads or creates the record, repairs it, saves it when it was recovered,
    // then starts the services (Core::InitServices) when the controller exists.
    static void Load();
    static void Save();
    // Repairs a loaded record: a missing gunReward becomes thirteen zeros (a
    // missing gunStatus a new player's), and every value the game indexes or
    // counts with is brought into its range (each change said in the log).
    static void VerifyData();
    static void Init() {}

    // The full path of the save file (data folder + "/" + savePath + ".gd").
    static std::string SaveFilePath();

    // How the saves of this run (from Load() on) went: the saves that wrote
    // nothing, whether the last one did, and how many times saving began to
    // fail (the first failure, or one after a save that worked). Each failure
    // is in the log; the first of each spell also on stderr.
    static inline int failedSaves = 0;
    static inline bool saveFailing = false;
    static inline int saveTroubles = 0;

    // Seams for tests; unset in the game.
    // The steps of Save(), in order (the backup steps only when a save exists;
    // CopyBackup only when the link failed).
    enum class SaveStep { WriteTemp, LinkBackup, CopyBackup, RenameBackup, Replace, SyncFolder };
    // None: the step runs. Fail: it fails as the system would (EIO; a failing
    // WriteTemp stops half way). Crash: Save() stops there and leaves every file
    // as it is, as a killed process would: WriteTemp after half the bytes, any
    // other step before it runs.
    enum class Fault { None, Fail, Crash };
    static inline std::function<Fault(SaveStep)> faultHook;
    // The clock (UTC seconds) that stamps a damaged file's new name; the system clock when unset.
    static inline std::function<std::time_t()> clockHook;
    // The error (an errno value) that reading the save or backup at path fails
    // with, as the system would; 0 reads it. Lets a test fail a read even where
    // permissions do not stop it (as root).
    static inline std::function<int(const std::string& path)> readFaultHook;
};

}  // namespace ravel::game
