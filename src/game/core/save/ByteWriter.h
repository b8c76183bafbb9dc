#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace ravel::game {

// Little-endian output of the save file's primitives.
class ByteWriter {
public:
    explicit ByteWriter(size_t reserve = 0) { bytes_.reserve(reserve); }

    void U8(uint8_t v) { bytes_.push_back(v); }
    void I32(int32_t v) { Raw(&v, 4); }
    void I64(int64_t v) { Raw(&v, 8); }
    void F32(float v) { Raw(&v, 4); }
    void Bytes(const std::vector<uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    void Int32s(const int32_t* v, size_t n) { Raw(v, n * 4); }
    // A length-prefixed string: its byte length in 7-bit groups, low group
    // first, the high bit set on all but the last; then the bytes.
    void Lps(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        Raw(s.data(), s.size());
    }

    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    static_assert(std::endian::native == std::endian::little, "the save file is little-endian, as is the host");
    void Raw(const void* p, size_t n) {
        const size_t at = bytes_.size();
        bytes_.resize(at + n);
        if (n) std::memcpy(bytes_.data() + at, p, n);
    }

    std::vector<uint8_t> bytes_;
};

}  // namespace ravel::game
