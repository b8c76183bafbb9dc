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
    // reason in *error, when something is there but cannot be read.
    static ReadResult ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string* error = nullptr);
    // Writes bytes to path + ".tmp", flushed to the disk, then renames it over
    // path: the file is either its old self or the whole new one. False with
    // errno set (the temporary file removed).
    static bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);
    // Called after every file WriteFileReplacing has put in place (the browser
    // copies the folder to its lasting storage then); empty for none.
    static void SetWriteObserver(std::function<void()> observer);
};

}  // namespace ravel
