#pragma once
#include <filesystem>
#include <string>

namespace ravel::gallery {

// The folder the pictures go to, set once by the gallery's main before any
// picture is made.
inline std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Where the picture of this file name goes.
inline std::string PicturePath(const std::string& file) { return (Folder() / file).string(); }

}  // namespace ravel::gallery
