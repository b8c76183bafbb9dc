#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ravel {

// Text resources by name, from the game's asset folder: "qzo_eng" is
// assets/qzo_eng.xml. The folder is $RAVELWICK_ASSETS if set, else the one the
// build was made from, or whatever SetAssetDir chose.
class Resources {
public:
    // Nothing when the name is not a plain resource name or no such file exists.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::string AssetDir();
    static void SetAssetDir(std::string dir);
    // A plain name: letters, digits, '_', '-' and '.', not starting with '.'.
    // Anything else (a path) is refused, whatever made it.
    static bool IsResourceName(std::string_view name);
};

}  // namespace ravel
