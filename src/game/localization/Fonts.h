#pragma once
#include <string>

namespace ravel::game {

// The font assets of the game's texts. Every localized text uses Base.
struct Fonts {
    static inline const std::string Base = "Fonts & Materials/NotoSansCJKjp-Black SDF";
    static inline const std::string ZH = "Fonts & Materials/NotoSansSC-Black SDF";
    static inline const std::string ZT = "Fonts & Materials/NotoSansTC-Black SDF";
    static inline const std::string JP = "Fonts & Materials/NotoSansJP-Black SDF";
    static inline const std::string KR = "Fonts & Materials/NotoSansKR-Black SDF";
    static inline const std::string RU = "Fonts & Materials/Cyrillic SDF";

    // The font library's name for a font asset, as a Text's font. Base, a
    // Japanese face of the pan-CJK family, is "NotoSansCJK-JP": it covers the
    // Latin, Cyrillic, Vietnamese and all CJK characters of the twelve languages.
    static std::string FaceFor(const std::string& asset);
};

}  // namespace ravel::game
