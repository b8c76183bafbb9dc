/*
 * Maps asset names to font faces by exact match; RU and unknown names get the plain NotoSansCJK.
 */
#include "game/localization/Fonts.h"

namespace ravel::game {

std::string Fonts::FaceFor(const std::string& asset) {
    if (asset == Base || asset == JP) return "NotoSansCJK-JP";
    if (asset == ZH) return "NotoSansCJK-SC";
    if (asset == ZT) return "NotoSansCJK-TC";
    if (asset == KR) return "NotoSansCJK-KR";
    return "NotoSansCJK";
}

}  // namespace ravel::game
