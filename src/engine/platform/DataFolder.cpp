/*
 * Finds and creates the user's data folder, reads whole files from disk and replaces files without
 * exposing a half-written one. A replacement runs in a fixed order: Begin, Write, Finish, Replace
 * and then SyncFolder, so the bytes go to a temporary file beside the target, are flushed, and
 * take the target's name in one rename. BeginAsLinkTo starts from an existing file instead and
 * goes straight to Replace. The folder override and the write observer are shared by the whole
 * process. Failures come back as a result with a message, and FileReplacement also sets errno.
 */
#include "engine/platform/DataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/platform/SystemError.h"

namespace ravel {

namespace {

// A static inside a function is made at first use, so code that runs during static initialization
// can call this too.
std::function<void()>& WriteObserver() {
    static std::function<void()> observer;
    return observer;
}

std::string& Override() {
    static std::string dir;
    return dir;
}

std::string WorkingDirectory() {
    std::vector<char> buffer(4096);
    // ERANGE means the buffer was too small, so it doubles until the path fits; for other errors
    // "." stands in.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// HOME comes first, then the password database. An empty result means neither gave a folder; Path
// passes it on and Ensure reports it.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0') return pw->pw_dir;
    return "";
}

// The root keeps its slash: "/a//" becomes "/a", and "//" becomes "/".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string DataFolder::Path() {
    // The override wins over the environment, and XDG_DATA_HOME over the home folder.
    if (!Override().empty()) return Override();
    // A relative XDG_DATA_HOME is invalid and is ignored, as the convention asks.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return WithoutTrailingSlashes(xdg) + "/ravelwick";
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    return WithoutTrailingSlashes(home) + "/.local/share/ravelwick";
}

std::string DataFolder::FilePath(std::string_view name) { return Path() + "/" + std::string(name); }

void DataFolder::SetOverride(const std::string& dir) {
    // An empty dir takes the override away again.
    if (dir.empty() || dir[0] == '/') {
        Override() = WithoutTrailingSlashes(dir);
        return;
    }
    // Resolved now: a later change of the working directory must not move the folder.
    Override() = WithoutTrailingSlashes(WorkingDirectory() + "/" + dir);
}

DataFolder::ReadResult DataFolder::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                                            std::string* error) {
    auto tooLarge = [&](uintmax_t size) {
        // Emptied, so that a caller never gets the bytes of a refused file.
        out.clear();
        if (error)
            *error = "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                     " such a file may hold";
        return ReadResult::Failed;
    };
    // Looked at first, so a huge file is never read; checked again after, for one that grew meanwhile.
    struct stat st {};
    // Only a regular file's size is judged here; whatever else is at path goes on to the other
    // ReadFile, which words the reason.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uintmax_t>(st.st_size) > maxBytes)
        return tooLarge(static_cast<uintmax_t>(st.st_size));
    const ReadResult result = ReadFile(path, out, error);
    if (result == ReadResult::Ok && out.size() > maxBytes) return tooLarge(out.size());
    return result;
}

bool DataFolder::Ensure(std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    const std::string path = Path();
    if (path.empty()) return fail("there is no home folder for the data folder (set HOME or use --data-dir)");
    // Each missing folder from the root down, so that new parents are private too.
    for (size_t end = 1; end <= path.size(); ++end) {
        // Stops only at the end of a path component: "/a/bc" gives "/a" and then "/a/bc". Starting
        // at 1 skips the leading slash.
        if (end != path.size() && path[end] != '/') continue;
        const std::string prefix = path.substr(0, end);
        // Creating without asking first means a folder that another process makes meanwhile is no
        // failure.
        if (::mkdir(prefix.c_str(), 0700) == 0) continue;
        // Kept because stat below may overwrite errno.
        const int err = errno;
        struct stat st {};
        if (::stat(prefix.c_str(), &st) == 0) {
            // stat follows links, so a link to a folder counts. An existing parent passes whatever
            // error mkdir gave, such as a missing permission to write there.
            if (S_ISDIR(st.st_mode)) continue;
            return fail("cannot create the data folder " + path + ": " + prefix + " is not a folder");
        }
        // Something is there that leads nowhere: say what, not mkdir's "File exists".
        const int statErr = errno;
        if (err == EEXIST && statErr == ELOOP)
            return fail("cannot create the data folder " + path + ": " + prefix + " is a loop of symbolic links");
        if (err == EEXIST && statErr == ENOENT)
            return fail("cannot create the data folder " + path + ": " + prefix + " is a symbolic link to nothing");
        // EEXIST would hide the real trouble, so stat's error is told in that case; otherwise
        // mkdir's own is the reason.
        return fail("cannot create the data folder " + path + ": " + prefix + ": " +
                    SystemErrorText(err == EEXIST ? statErr : err));
    }
    return true;
}

namespace {

// What a file that is not a regular file is, for the messages.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string NotAFile(mode_t mode) { return "it is " + KindOf(mode) + ", not a file"; }

// Why the symbolic link at path leads to no file, from the error following it gave.
std::string BrokenLink(const std::string& path, int err) {
    if (err == ELOOP) return "it is a loop of symbolic links";
    if (err != ENOENT) return SystemErrorText(err);
    std::vector<char> to(4096);
    // readlink writes no terminating zero, so the text is built from the length it returns.
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size() - 1);
    return "it is a symbolic link to " + (n > 0 ? std::string(to.data(), static_cast<size_t>(n)) : "nothing") +
           ", which is not there";
}

// "name" gives ".", "/name" gives "/" and "/a/b" gives "/a".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name of a replacing write's temporary file: the target's name, ".tmp-"
// and six characters of its own.
constexpr std::string_view kTempInfix = ".tmp-";
// mkostemp needs a name ending in six X characters, and RemoveLeftovers tells leftovers by this
// length.
constexpr size_t kTempUnique = 6;

// The file a write to path replaces: path itself, or the regular file the link
// at path names. Else 0 with the reason, and the error: EINVAL when what is at
// path is no file to replace, another when it could not be looked at.
int FindTarget(const std::string& path, std::string& target, bool& exists, std::string& why) {
    struct stat st {};
    // lstat looks at the link itself, so that a link and a plain file can be told apart.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return why = SystemErrorText(errno), errno;
        // Nothing at path is a success: the write will create the file there.
        target = path, exists = false;
        return 0;
    }
    exists = true;
    if (S_ISREG(st.st_mode)) return target = path, 0;
    if (!S_ISLNK(st.st_mode)) return why = NotAFile(st.st_mode), EINVAL;
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        why = BrokenLink(path, err);
        // A link that leads nowhere counts as no file to replace, hence EINVAL; an error such as a
        // denied permission is passed on as it is.
        return err == ENOENT || err == ELOOP ? EINVAL : err;
    }
    if (!S_ISREG(st.st_mode)) return why = "it is a symbolic link to " + KindOf(st.st_mode) + ", not to a file", EINVAL;
    // The full name at the end of the chain of links, so that the rename replaces the file and
    // leaves the link standing. realpath allocates the text, and free gives it back.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return why = SystemErrorText(errno), errno;
    target = resolved;
    std::free(resolved);
    return 0;
}

}  // namespace

DataFolder::ReadResult DataFolder::ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return ReadResult::Failed;
    };
    out.clear();
    // Never waits in open(): a FIFO or a device in the file's place is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        // ENOENT also comes from a link whose target is gone. That is a failure; only a path with
        // nothing at all there is Missing, which callers can tell from Failed.
        if (err == ENOENT && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return fail(BrokenLink(path, err));
        if (err == ENOENT) return ReadResult::Missing;
        if (err == ELOOP) return fail(BrokenLink(path, err));
        // Some kinds, such as a socket, cannot be opened this way, and naming the kind says more
        // than the system's error. A folder is left out: opening one for reading works, so an
        // error there has another cause.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return fail(NotAFile(st.st_mode));
        return fail(SystemErrorText(err));
    }
    struct stat st {};
    // Asks the open descriptor, not the path, which may name something else by now.
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "it is a folder, not a file" : NotAFile(st.st_mode));
    }
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before it got any data; nothing is lost by trying
            // again.
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            // Drops the part already read, so a failed read leaves out empty.
            out.clear();
            return fail(SystemErrorText(err));
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return ReadResult::Ok;
}

void DataFolder::SetWriteObserver(std::function<void()> observer) { WriteObserver() = std::move(observer); }

bool DataFolder::WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    FileReplacement write(path);
    // The chain stops at the first step that fails, and that step's message is the one reported.
    const bool ok = write.Begin() && write.Write(bytes.data(), bytes.size()) && write.Finish() && write.Replace();
    if (!ok) {
        const int err = errno;
        if (error) *error = write.error();
        errno = err;
        return false;
    }
    write.SyncFolder();  // the file is in place either way
    return true;
}

void DataFolder::RemoveLeftovers(const std::string& path) {
    std::string target = path, why;
    bool exists = false;
    // Temporary files lie beside the file a link leads to, not beside the link, so the link is
    // resolved first. If that fails, path itself is used.
    if (FindTarget(path, target, exists, why) != 0) target = path;
    const std::string folder = FolderOf(target);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::string prefix = target.substr(target.rfind('/') + 1) + std::string(kTempInfix);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Both length and start must fit: for "a", "a.tmp-Xy12Zw" goes and "a.tmp-notes.txt"
        // stays. The temporary file of a write still under way fits as well, so this must not run
        // during one.
        if (name.size() == prefix.size() + kTempUnique && name.starts_with(prefix)) leftovers.emplace_back(name);
    }
    ::closedir(dir);
    // Removed only after the listing is closed, as deleting entries while reading a folder can
    // affect what readdir returns.
    for (const std::string& name : leftovers) ::unlink((folder + "/" + name).c_str());
}

FileReplacement::FileReplacement(std::string path, unsigned newFileMode) : path_(std::move(path)), mode_(newFileMode) {}

// A replacement given up halfway leaves the target as it was and takes its temporary file away.
FileReplacement::~FileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty() && !placed_) ::unlink(temp_.c_str());
}

bool FileReplacement::Fail(std::string what, std::string reason, int err) {
    reason_ = std::move(reason);
    error_ = what + ": " + reason_;
    // Set last, because building the strings above may change errno. The false returned lets
    // callers end with return Fail(...).
    errno = err;
    return false;
}

bool FileReplacement::Begin() {
    std::string why;
    if (const int err = FindTarget(path_, target_, exists_, why)) {
        // Tells a path that holds no replaceable file from one that could not be looked at.
        refused_ = err == EINVAL;
        return Fail("cannot replace " + path_, why, err);
    }
    // In the target's own folder, because rename cannot move a file to another file system.
    std::string name = target_ + std::string(kTempInfix) + std::string(kTempUnique, 'X');
    // Creates the file under a name not yet taken and writes that name over the X characters.
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return Fail("cannot create a file beside " + target_, SystemErrorText(errno), errno);
    // Set only once the file exists, so the destructor never unlinks a name that was not created.
    temp_ = std::move(name);
    // A replaced file keeps its permissions.
    struct stat st {};
    // mkostemp gives access to the owner alone, so the mode has to be set in either case. The mask
    // 07777 keeps the permission, set-id and sticky bits and drops the file type.
    const bool kept = exists_ && ::stat(target_.c_str(), &st) == 0;
    ::fchmod(fd_, kept ? (st.st_mode & 07777) : mode_);
    return true;
}

// Makes the temporary name a hard link to existing, so no bytes are copied. fd_ stays -1, and
// Write and Finish would fail: Replace comes next. A hard link needs both names on one file
// system.
bool FileReplacement::BeginAsLinkTo(const std::string& existing) {
    std::string why;
    if (const int err = FindTarget(path_, target_, exists_, why)) {
        refused_ = err == EINVAL;
        return Fail("cannot replace " + path_, why, err);
    }
    // A name of its own: mkostemp's, given up for the link.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target_ + std::string(kTempInfix) + std::string(kTempUnique, 'X');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return Fail("cannot create a file beside " + target_, SystemErrorText(errno), errno);
        ::close(fd);
        ::unlink(name.c_str());
        // link does not overwrite, so the name had to be freed first. Should another process take
        // it in between, EEXIST leads to a new name; other errors end the attempts.
        if (::link(existing.c_str(), name.c_str()) == 0) {
            temp_ = std::move(name);
            return true;
        }
        if (errno != EEXIST) break;
    }
    return Fail("cannot link " + existing + " beside " + target_, SystemErrorText(errno), errno);
}

bool FileReplacement::Write(const uint8_t* data, size_t size) {
    if (fd_ < 0) return Fail("cannot write " + temp_, "it is not open", EBADF);
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot write " + temp_, SystemErrorText(errno), errno);
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool FileReplacement::Finish() {
    if (fd_ < 0) return Fail("cannot write " + temp_, "it is not open", EBADF);
    // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
    // bytes never reached the disk.
    const bool synced = ::fsync(fd_) == 0;
    const int err = errno;
    const bool closed = ::close(fd_) == 0;
    // Cleared even if close failed, so the destructor cannot close a descriptor number that has
    // since been given to another file.
    fd_ = -1;
    if (!synced) return Fail("cannot write " + temp_, SystemErrorText(err), err);
    if (!closed) return Fail("cannot write " + temp_, SystemErrorText(errno), errno);
    return true;
}

bool FileReplacement::Replace() {
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        return Fail("cannot rename " + temp_ + " to " + target_, SystemErrorText(errno), errno);
    // From here on the destructor leaves temp_ alone.
    placed_ = true;
    // Renaming one name of a file over another name of the same file does
    // nothing; the temporary name is ours alone and goes.
    ::unlink(temp_.c_str());
    // Called only after a rename that worked, on the calling thread.
    if (WriteObserver()) WriteObserver()();
    return true;
}

bool FileReplacement::SyncFolder() {
    const std::string folder = FolderOf(target_);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is a change to the folder, which needs a flush of its own to outlast a power cut.
    // On false the new file is already in place, but that is not assured.
    bool ok = dir >= 0 && ::fsync(dir) == 0;
    const int err = errno;
    if (dir >= 0) ::close(dir);
    if (!ok) return Fail("cannot flush the folder " + folder + " to the disk", SystemErrorText(err), err);
    return true;
}

void FileReplacement::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Keeps the destructor from unlinking, so the temporary file stays on disk, as after a killed
    // process, until RemoveLeftovers finds it.
    placed_ = true;
}

}  // namespace ravel
