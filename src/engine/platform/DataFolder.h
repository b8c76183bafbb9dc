#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// The folder where the game keeps what lasts between launches (the save file,
// the service logs): $XDG_DATA_HOME/ravelwick when XDG_DATA_HOME is an absolute
// path, else $HOME/.local/share/ravelwick, unless an override (--data-dir) says
// otherwise. Nothing is created until Ensure().
class DataFolder {
public:
    // The folder's path, without a trailing "/"; empty when there is no home
    // folder to put it in and no override.
    static std::string Path();
    // A file in the folder: Path() + "/" + name.
    static std::string FilePath(std::string_view name);

    // Uses dir instead of the default; a relative dir is taken relative to the
    // working directory of this call. Empty goes back to the default.
    static void SetOverride(const std::string& dir);
    static void ClearOverride() { SetOverride(""); }

    // Creates the folder and any missing parents (each new one mode 0700).
    // False, with one line saying what is wrong in *error, when it cannot be
    // had (a parent is a file, no permission, no home folder).
    static bool Ensure(std::string* error = nullptr);

    enum class ReadResult { Ok, Missing, Failed };
    // ReadFile below, for a file that is never larger than maxBytes: a larger
    // one is Failed ("it is N bytes, more than ...") and is not read into memory.
    static ReadResult ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                               std::string* error = nullptr);
    // Reads a whole file. Missing when nothing is at path; Failed, with the
    // reason in *error, when something is there but cannot be read: no
    // permission, a disk error, a symbolic link to nothing, or anything that
    // is not a regular file (a folder, a FIFO, a device: never waited on).
    static ReadResult ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string* error = nullptr);
    // Writes bytes in place of the file at path in one step (see
    // FileReplacement): the file is either its old self or the whole new one.
    // False with errno set and, in *error, one line saying why (nothing left behind).
    static bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                                   std::string* error = nullptr);
    // Called after every file a replacing write has put in place (the browser
    // copies the folder to its lasting storage then); empty for none.
    static void SetWriteObserver(std::function<void()> observer);
    // Removes what replacing writes of path left when the process died half
    // way (the temporary files beside the file path names).
    static void RemoveLeftovers(const std::string& path);
};

// One replacing write, step by step: every file the game writes goes this
// way. The new bytes go to a temporary file of a name of its own beside the
// file they replace, are flushed to the disk, and the temporary file is then
// renamed over that file. Through a symbolic link the file it names is
// replaced and the link stays; anything else that is not a regular file (a
// folder, a FIFO, a device, a link to nothing) is refused, never replaced.
// An existing file keeps its permissions; a new one gets newFileMode.
class FileReplacement {
public:
    explicit FileReplacement(std::string path, unsigned newFileMode = 0644);
    ~FileReplacement();  // removes the temporary file unless replaced or abandoned
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Finds the file to replace and creates the temporary file.
    bool Begin();
    // Instead of Begin(), Write() and Finish(): the temporary file is a second
    // name (a hard link) of the file at existing. False where the file system
    // has no such links, the write then still to begin.
    bool BeginAsLinkTo(const std::string& existing);
    // Appends to the temporary file.
    bool Write(const uint8_t* data, size_t size);
    // Flushes the temporary file to the disk and closes it.
    bool Finish();
    // Renames it over the file; the write observer hears of it.
    bool Replace();
    // Flushes the rename itself (the folder) to the disk.
    bool SyncFolder();
    // Leaves the temporary file as it is, as a process killed now would.
    void Abandon();

    // Each step says false with errno set and why in error(), one line naming
    // the file concerned; the bare reason ("No space left on device", "it is a
    // FIFO, not a file") in reason().
    const std::string& error() const { return error_; }
    const std::string& reason() const { return reason_; }
    // Whether Begin() found something at the path that is no file to replace.
    bool refused() const { return refused_; }
    // The file replaced: path, or the regular file a link at path names.
    const std::string& target() const { return target_; }
    // Whether target() was there when Begin() looked.
    bool replacesAFile() const { return exists_; }
    const std::string& temporary() const { return temp_; }

private:
    bool Fail(std::string what, std::string reason, int err);

    std::string path_, target_, temp_, error_, reason_;
    unsigned mode_;
    int fd_ = -1;
    bool exists_ = false;
    bool placed_ = false;
    bool refused_ = false;
};

}  // namespace ravel
