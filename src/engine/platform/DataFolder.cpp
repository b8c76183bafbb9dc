#include "engine/platform/DataFolder.h"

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
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0') return pw->pw_dir;
    return "";
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string DataFolder::Path() {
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
        out.clear();
        if (error)
            *error = "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                     " such a file may hold";
        return ReadResult::Failed;
    };
    // Looked at first, so a huge file is never read; checked again after, for one that grew meanwhile.
    struct stat st {};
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
        if (end != path.size() && path[end] != '/') continue;
        const std::string prefix = path.substr(0, end);
        if (::mkdir(prefix.c_str(), 0700) == 0) continue;
        const int err = errno;
        struct stat st {};
        if (::stat(prefix.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            return fail("cannot create the data folder " + path + ": " + prefix + " is not a folder");
        }
        return fail("cannot create the data folder " + path + ": " + prefix + ": " + SystemErrorText(err));
    }
    return true;
}

DataFolder::ReadResult DataFolder::ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return ReadResult::Failed;
    };
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        return fail(SystemErrorText(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail("it is a folder, not a file");
    }
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            return fail(SystemErrorText(err));
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return ReadResult::Ok;
}

void DataFolder::SetWriteObserver(std::function<void()> observer) { WriteObserver() = std::move(observer); }

bool DataFolder::WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t at = 0; ok && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n >= 0;
        if (ok) at += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        if (WriteObserver()) WriteObserver()();
        return true;
    }
    if (ok) err = errno;
    ::unlink(temp.c_str());
    errno = err;
    return false;
}

}  // namespace ravel
