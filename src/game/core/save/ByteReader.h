#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/SaveReadFailure.h"

namespace ravel::game {

// Little-endian input of the save file's primitives, never reading past the
// end: a read that does not fit throws SaveReadFailure at the read's offset.
class ByteReader {
public:
    // What is being read, spelled out only when the read fails: "the Int32
    // value" "for " "member " "gems".
    struct What {
        const char* thing;
        const char* of = nullptr;
        std::string_view name = {};

        std::string Text() const {
            std::string s = thing;
            if (of) {
                s += " for ";
                s += of;
                s += name;
            }
            return s;
        }
    };

    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    // Whether the bytes from here on start with these; if so, past them.
    bool Skip(const std::vector<uint8_t>& expected) {
        if (expected.size() > Remaining() || !std::equal(expected.begin(), expected.end(), bytes_.begin() + pos_)) {
            return false;
        }
        pos_ += expected.size();
        return true;
    }

    uint8_t U8(const What& what) {
        Need(1, what);
        return bytes_[pos_++];
    }
    int32_t I32(const What& what) { return Raw<int32_t>(what); }
    int64_t I64(const What& what) { return Raw<int64_t>(what); }
    float F32(const What& what) { return Raw<float>(what); }
    // n bytes in place; n must fit in what remains.
    const uint8_t* Bytes(size_t n, const What& what) {
        Need(n, what);
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }
    // A length-prefixed string's bytes, in place (see ByteWriter::Lps).
    std::string_view Lps(const What& what) {
        const size_t at = pos_;
        uint32_t n = 0;
        for (int group = 0;; ++group) {
            const uint8_t b = U8(what);
            if (group == 4 && b > 0x07) FailSaveRead(at, what.Text() + ": a length prefix below 2^31");
            n |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
            if (!(b & 0x80)) break;
        }
        if (n > Remaining()) {
            FailSaveRead(at, what.Text() + ": its length prefix says " + std::to_string(n) + " bytes, but " +
                                 std::to_string(Remaining()) + " remain");
        }
        const auto* p = reinterpret_cast<const char*>(bytes_.data() + pos_);
        pos_ += n;
        return {p, n};
    }

private:
    static_assert(std::endian::native == std::endian::little, "the save file is little-endian, as is the host");
    void Need(size_t n, const What& what) const {
        if (n > Remaining()) FailSaveRead(pos_, what.Text() + ", but the data ends");
    }
    template <class T>
    T Raw(const What& what) {
        Need(sizeof(T), what);
        T v;
        std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace ravel::game
