/*
 * Writes small images with WritePng into a temporary folder and checks what ends up on disk. The
 * first test takes the file apart with its own chunk reader and zlib, so the writer is compared
 * with the PNG format and not with itself. The second feeds it input that must be refused, and
 * checks that no output or ".tmp" file remains and that an earlier good file keeps its size. The
 * fixture gives both tests an empty folder.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"

using namespace ravel;

namespace {

namespace fs = std::filesystem;

// Reads four bytes, highest first, as PNG stores its integers: 0, 0, 1, 2 gives 258. There is no
// bounds check, so the caller must make sure that at + 4 fits. The casts keep a top byte of 128 or
// more from being shifted into the sign of an int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
    uint32_t crc;
};

// Walks the chunks after the 8-byte signature. Each takes 12 bytes besides its data: length, type
// and CRC, 4 each. A chunk that runs past the end stops the walk with at still on its start, so
// the size check below fails for cut-off files as well as for trailing bytes.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& file) {
    std::vector<Chunk> chunks;
    size_t at = 8;
    while (at + 12 <= file.size()) {
        const uint32_t size = U32(file, at);
        if (at + 12 + size > file.size()) break;
        Chunk c;
        c.type.assign(file.begin() + at + 4, file.begin() + at + 8);
        c.data.assign(file.begin() + at + 8, file.begin() + at + 8 + size);
        c.crc = U32(file, at + 8 + size);
        chunks.push_back(c);
        at += 12 + size;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

class PngWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which could upset the checks for
        // missing files.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(PngWriterTest, WritesRowsTopDownAsUnfilteredRgba) {
    // 3 x 2: red green blue / white, half-transparent grey, clear black.
    const std::vector<uint8_t> pixels = {255, 0,   0,   255, 0,   255, 0,   255, 0, 0, 255, 255,
                                         255, 255, 255, 255, 128, 128, 128, 128, 0, 0, 0,   0};
    const std::string path = (dir / "tiny.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, 3, 2, pixels, &error)) << error;
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Must stop the test here, as begin() + 8 is invalid on a shorter file.
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 8), signature);

    const std::vector<Chunk> chunks = Chunks(file);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const Chunk& c : chunks) {
        // A chunk's CRC covers its type and data but not its length.
        std::vector<uint8_t> typed(c.type.begin(), c.type.end());
        typed.insert(typed.end(), c.data.begin(), c.data.end());
        EXPECT_EQ(c.crc, crc32(0L, typed.data(), static_cast<uInt>(typed.size()))) << c.type;
    }
    EXPECT_EQ(chunks[2].crc, 0xAE426082u);  // every PNG's empty IEND has this CRC

    const std::vector<uint8_t>& h = chunks[0].data;
    ASSERT_EQ(h.size(), 13u);
    EXPECT_EQ(U32(h, 0), 3u);
    EXPECT_EQ(U32(h, 4), 2u);
    // 8 bits per channel, colour type 6 (RGBA), then default compression and filtering, not
    // interlaced.
    EXPECT_EQ(std::vector<uint8_t>(h.begin() + 8, h.end()), (std::vector<uint8_t>{8, 6, 0, 0, 0}));

    // Each row: filter byte 0, then its 3 * 4 bytes.
    std::vector<uint8_t> raw(2 * (1 + 12) + 16);
    // Goes in as the buffer's capacity, 42, and comes back as the bytes unpacked, 26 when right.
    // The 16 spare bytes let slightly too long data show up in the comparison.
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    raw.resize(rawSize);
    std::vector<uint8_t> expected = {0};
    expected.insert(expected.end(), pixels.begin(), pixels.begin() + 12);
    expected.push_back(0);
    expected.insert(expected.end(), pixels.begin() + 12, pixels.end());
    EXPECT_EQ(raw, expected);
}

TEST_F(PngWriterTest, FailsWithAReasonAndLeavesNoFile) {
    const std::vector<uint8_t> two(2 * 2 * 4, 7);
    struct Case {
        const char* name;
        std::string path;
        int width, height;
        size_t bytes;
    };
    // The zero-width case passes 0 bytes, which matches 0 * 2 * 4, so a byte count check alone
    // would not refuse it.
    const Case cases[] = {
        {"a folder that does not exist", (dir / "missing" / "a.png").string(), 2, 2, two.size()},
        {"too few bytes for the size", (dir / "short.png").string(), 2, 2, two.size() - 1},
        {"a zero width", (dir / "empty.png").string(), 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(WritePng(c.path, c.width, c.height, std::vector<uint8_t>(c.bytes, 7), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(c.path));
        EXPECT_FALSE(fs::exists(c.path + ".tmp"));
    }
    // A good file stays good when a later write cannot be made.
    const std::string good = (dir / "good.png").string();
    ASSERT_TRUE(WritePng(good, 2, 2, two));
    const auto size = fs::file_size(good);
    EXPECT_FALSE(WritePng(good, 2, 2, std::vector<uint8_t>(3, 0)));
    EXPECT_EQ(fs::file_size(good), size);
}
