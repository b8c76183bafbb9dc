#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ravel {

// Writes an 8-bit RGBA PNG from rows listed top row first (width * height * 4
// bytes). The picture goes to path + ".tmp" first and is renamed into place, so
// a failed write never leaves a file that looks complete. False, with the
// reason in *error when given, on bad arguments or a file that cannot be
// written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaTopDown,
              std::string* error = nullptr);

}  // namespace ravel
