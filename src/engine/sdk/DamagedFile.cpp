/*
 * Renames an unusable file to a free name beside it, built from the UTC second and, if needed, a
 * counter.
 */
#include "engine/sdk/DamagedFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "engine/platform/SystemError.h"

namespace ravel {

namespace {

bool Taken(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a dangling link also counts as taken.
    return ::lstat(path.c_str(), &st) == 0;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

std::optional<std::string> DamagedFile::MoveAside(const std::string& path, std::string* error) {
    const std::string base = path + ".damaged-" + Stamp();
    std::string aside = base;
    // Counting starts at 2: the second copy of one path within a second ends in "-2".
    for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    if (error) *error = SystemErrorText(errno);
    return std::nullopt;
}

}  // namespace ravel
