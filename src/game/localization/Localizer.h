#pragma once
#include <string>

namespace ravel::game {

// Texts by key in the active language. Stand-in: only what start-up and the
// shell call; the language choice is already the real one.
struct Localizer {
    // The device's system language by name ("English", "ChineseTraditional" ...).
    // Stand-in for the platform's report of it.
    static inline std::string systemLanguage = "English";

    // The code for the device's language ("eng" for every language the game
    // does not speak), then gv::SetLanguage with it.
    static void DecideLanguage();
    // Filled in by the work on localization; logs the call meanwhile.
    static void ParseXML(const std::string& code);
    // Filled in by the work on localization; logs the call meanwhile.
    static void UpdateReferences();

    // The language code for a system language name.
    static std::string CodeFor(const std::string& systemLanguageName);
};

}  // namespace ravel::game
