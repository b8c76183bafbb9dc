#pragma once
#include <cstdint>

#include "engine/math/Color.h"

namespace ravel::kit {

// A colour from six hexadecimal digits, as the game writes its colours ("108786").
constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The colours every screen draws with: bright and readable over the street.
namespace palette {
inline constexpr Color kText = Hex(0xFFFFFF);      // labels on dark panels and buttons
inline constexpr Color kTextDark = Hex(0x1B2430);  // labels on light panels
inline constexpr Color kTextShadow = Hex(0x000000, 0.45f);
inline constexpr Color kPanel = Hex(0x1E2A38, 0.94f);     // the body of a popup
inline constexpr Color kPanelLight = Hex(0xF4EFE6);       // cards inside a popup
inline constexpr Color kBackdrop = Hex(0x000000, 0.85f);  // behind a screen that takes the whole view
inline constexpr Color kDim = Hex(0x000000, 0.6f);        // behind a popup, or while something is processing
inline constexpr Color kButton = Hex(0x3CB44B);           // the main action
inline constexpr Color kButtonQuiet = Hex(0x5A6B7D);      // cancel, later, close
inline constexpr Color kAdvert = Hex(0xF39C12);           // actions that show a rewarded advert
inline constexpr Color kGold = Hex(0xFFC93C);             // money
inline constexpr Color kDanger = Hex(0xE84A5F);           // damage, loss
inline constexpr Color kGood = Hex(0x53FF00);             // gains, the good moral bar
inline constexpr Color kLanguage = Hex(0x108786);         // a language button
inline constexpr Color kLanguageActive = Hex(0xD90ED8);   // the active language's button
}  // namespace palette

}  // namespace ravel::kit
