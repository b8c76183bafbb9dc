#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/localization/StringKeyData.h"
#include "game/localization/TextReference.h"
#include "game/localization/TooFastLocalizationData.h"

namespace ravel::game {

// Texts by key in the active language. Fills Text components, remembers them so
// that a change of language refills them all, and holds back requests that come
// before the first language file is read.
struct Localizer {
    static inline std::vector<StringKeyData> KeyData;
    static inline std::vector<TextReference> TextReferences;
    static inline std::vector<TooFastLocalizationData> TooFastInits;

    // The device's system language by name ("English", "ChineseTraditional" ...);
    // empty: ask the device (DeviceLanguage). Tests set it.
    static inline std::string systemLanguage;

    // First launch: the code for the device's language, then gv::SetLanguage with it.
    static void DecideLanguage();
    // Reads the language file of a code into KeyData, then serves the held-back
    // requests. Only the twelve codes name a file; any other code, or a file that
    // is missing or malformed, gives English.
    static void ParseXML(const std::string& lang);
    // Puts the text for key (with num in place of "{number}") into textRef.
    static void str(Text* textRef, const std::string& key, const std::string& num = "", bool addToList = true);
    // Refills every remembered text; drops the destroyed ones.
    static void UpdateReferences();
    // Remembers (addToList) or updates textRef and applies the language's spacing:
    // the designed spacing, or none in Chinese, Japanese and Korean.
    static void SetReference(Text* textRef, const std::string& key, const std::string& num, bool addToList);
    static std::string AddNum(const std::string& base, const std::string& num);
    // The first value for key, or the key itself.
    static std::string GetString(const std::string& key);

    // The language code for a system language name ("eng" for the languages the game does not speak).
    static std::string CodeFor(const std::string& systemLanguageName);
    // One of the twelve language codes.
    static bool IsLanguageCode(const std::string& code);
    // The active code of the save record ("eng" when it has none).
    static std::string ActiveCode();
    // Back to a fresh launch: nothing read, nothing remembered, nothing held back,
    // the device asked for its language.
    static void Reset();

private:
    static inline bool fileRead_ = false;  // a ParseXML has run: requests are no longer held back
};

}  // namespace ravel::game
