/*
 * Carries out the save subcommand by passing a save file through SaveCodec: its bytes are decoded
 * into a SaveData record, which is then either printed as JSON or encoded again to replace a
 * target file. Both actions load through ReadSave, which has already written the error line when
 * it returns false, so the caller only has to return its exit code.
 */
#include "app/SaveCommand.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemError.h"
#include "game/core/DataManager.h"
#include "game/core/SaveCodec.h"

namespace ravel::app {

namespace {

using game::SaveCodec::ReadError;

// Reads a save file into record; false after one line on err.
bool ReadSave(const std::string& path, game::SaveData& record, std::ostream& err) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Only Ok goes on to decoding; the other two results end here, each with its own message.
    switch (DataFolder::ReadFile(path, game::SaveCodec::kMaxFileBytes, bytes, &error)) {
        case DataFolder::ReadResult::Missing:
            err << "ravelwick: " << path << ": no such file\n";
            return false;
        case DataFolder::ReadResult::Failed:
            err << "ravelwick: " << path << ": cannot read it: " << error << "\n";
            return false;
        case DataFolder::ReadResult::Ok:
            break;
    }
    ReadError readError;
    if (game::SaveCodec::Read(bytes, record, &readError)) return true;
    err << "ravelwick: " << path << ": offset " << readError.offset << ": expected " << readError.expected << "\n";
    return false;
}

}  // namespace

int RunSaveCommand(const Options& options, std::ostream& out, std::ostream& err) {
    game::SaveData record;
    if (options.saveAction == "show") {
        std::string path;
        // A file named on the command line wins and needs no data folder; the folder is looked at
        // only when none was named.
        if (!options.saveFiles.empty()) {
            path = options.saveFiles[0];
        } else if (!DataFolder::Path().empty()) {
            path = game::DataManager::SaveFilePath();
        } else {
            err << "ravelwick: there is no data folder (set HOME or use --data-dir)\n";
            return 2;
        }
        if (!ReadSave(path, record, err)) return 2;
        out << game::SaveCodec::ToJson(record) << "\n";
        return 0;
    }
    if (options.saveAction == "rewrite" && options.saveFiles.size() == 2) {
        const std::string& in = options.saveFiles[0];
        const std::string& to = options.saveFiles[1];
        if (!ReadSave(in, record, err)) return 2;
        const std::vector<uint8_t> bytes = game::SaveCodec::Write(record);
        // Through a symbolic link the file it names is written; anything else
        // that is not a file (a FIFO, a device, a folder) is left alone.
        FileReplacement write(to);
        // The chain stops at the first step that fails, so Replace runs only after Begin, Write
        // and Finish have succeeded. IN was read in full before this point.
        if (!write.Begin() || !write.Write(bytes.data(), bytes.size()) || !write.Finish() || !write.Replace()) {
            err << "ravelwick: " << to << ": cannot write it: " << write.reason() << "\n";
            return write.refused() ? 2 : 1;
        }
        write.SyncFolder();
        out << "ravelwick: wrote " << to << " (" << bytes.size() << " bytes)\n";
        return 0;
    }
    // An unknown action ends here, and so does rewrite with any number of files but two.
    err << "ravelwick: save needs show [FILE] or rewrite IN OUT (see --help)\n";
    return 2;
}

}  // namespace ravel::app
