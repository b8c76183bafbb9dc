/*
 * Turns a block of RGBA bytes into a PNG held wholly in memory, then puts it on disk. The sizes
 * are checked first; the rows are then gathered with a filter byte each, packed by zlib as one
 * stream and wrapped in three chunks. Only the finished bytes reach the temporary file, and a
 * failure after it has been created removes it again.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/SystemError.h"

namespace ravel {

namespace {
// Most significant byte first, as PNG wants its integers: 258 goes out as 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// Length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    // The length counts the data alone, not the type or the CRC, so an empty chunk still takes 12
    // bytes.
    PutU32(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
    PutU32(out, static_cast<uint32_t>(crc));
}

// Always returns false, so a caller can report and leave in one statement; a null error drops the
// message.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaTopDown,
              std::string* error) {
    if (width <= 0 || height <= 0)
        return Fail(error, "png: bad size " + std::to_string(width) + "x" + std::to_string(height));
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    if (rgbaTopDown.size() != rowBytes * static_cast<size_t>(height))
        return Fail(error, "png: " + std::to_string(rgbaTopDown.size()) + " bytes of pixels for " +
                               std::to_string(width) + "x" + std::to_string(height) + " RGBA");

    // Every row starts with its filter type; 0 leaves the bytes as they are.
    std::vector<uint8_t> raw;
    // One extra byte per row for the filter type: a 2x2 picture has rows of 8 bytes and gives 18
    // here.
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = rgbaTopDown.data() + rowBytes * static_cast<size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // compressBound gives the worst case; compress2 then lowers packedSize to the bytes really
    // used, and only those go into IDAT.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return Fail(error, "png: compression failed");

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filter set 0, no interlace
    PutChunk(file, "IHDR", header.data(), header.size());
    PutChunk(file, "IDAT", packed.data(), packedSize);
    PutChunk(file, "IEND", nullptr, 0);

    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return Fail(error, "png: cannot create " + temp + ": " + SystemErrorText(errno));
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Kept before fclose, which may overwrite errno. The close is checked too, since buffered
    // bytes may only reach the disk there.
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        const int e = !written ? writeErrno : errno;
        std::remove(temp.c_str());
        return Fail(error, "png: cannot write " + temp + ": " + SystemErrorText(e));
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before remove, which can set errno itself.
        const int e = errno;
        std::remove(temp.c_str());
        return Fail(error, "png: cannot rename " + temp + " to " + path + ": " + SystemErrorText(e));
    }
    return true;
}

}  // namespace ravel
