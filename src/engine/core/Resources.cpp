/*
 * Loads text files by plain name from one asset folder. LoadText checks the name first, then asks
 * AssetDir for the folder on every call, so a change of folder affects the next load.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

#ifndef RAVELWICK_ASSET_DIR
#define RAVELWICK_ASSET_DIR "assets"
#endif

namespace ravel {

namespace {
std::string& Override() {
    static std::string dir;
    return dir;
}
// Extensions tried in order after the bare name.
constexpr const char* kExtensions[] = {".xml", ".txt", ".json", ""};
}  // namespace

bool Resources::IsResourceName(std::string_view name) {
    // With the character check below, this keeps separators out, so a name cannot point into
    // another folder.
    if (name.empty() || name.front() == '.' || name.size() > 200) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string Resources::AssetDir() {
    if (!Override().empty()) return Override();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RAVELWICK_ASSETS"); env && *env) return env;
    return RAVELWICK_ASSET_DIR;
}

void Resources::SetAssetDir(std::string dir) { Override() = std::move(dir); }

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsResourceName(name)) {
        Log::Error("not a resource name: " + std::string(name));
        return std::nullopt;
    }
    const std::string base = AssetDir() + "/" + std::string(name);
    // The first file that opens wins, so "a.json" tries a.json.xml, a.json.txt and a.json.json
    // before a.json itself. An existing empty file gives an empty string, not nullopt.
    for (const char* ext : kExtensions) {
        std::ifstream in(base + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

}  // namespace ravel
