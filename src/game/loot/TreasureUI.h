#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/ScalePulse.h"

namespace ravel::game {

// The boss's chest's screen on the HUD (MainUI's treasure): the survivor's
// call from inside the chest, the open button behind a rewarded advert
// ("TreasureOpen"), how many players the street's winner beat, the decline
// button ("TreasureNoThanks") 2 s after the open button, and the thanks once
// the chest is open. Laid out in scene units.
class TreasureUI : public Component {
    RAVEL_COMPONENT(TreasureUI)
public:
    static constexpr float kSpeechScale = 0.7f;  // the bubbles at full size, scene units
    static constexpr float kThanksScale = 0.5f;
    // The open button's beat: from 1.2 to 1.3 and back twice, every 1.5 s.
    static constexpr ScalePulse kPulse{.from = 1.2f, .to = 1.3f, .seconds = 0.1f, .loops = 2, .every = 1.5f, .rest = 1};
    // The share of players beaten: a whole number in [kBeatMin, kBeatEnd).
    static constexpr int kBeatMin = 35;
    static constexpr int kBeatEnd = 95;
    static constexpr float kRunScale = 0.015f;  // the line's runs at full size

    Ref<Object> openBtn;      // "TreasureOpen"
    Ref<Object> noThanksBtn;  // "TreasureNoThanks"
    // The line "You Beat r% of Players!" in three runs laid side by side:
    // txt before the share, percentTxt the share in yellow, afterTxt the rest.
    Ref<Text> txt;
    Ref<Text> percentTxt;
    Ref<Text> afterTxt;
    Ref<Object> speechBubble;  // the survivor's call from inside
    Ref<Object> thanksBubble;  // their thanks once out
    int beatPercent = 0;       // the share shown; 0 before ShowButton
    std::string beatLine;      // the line as the player reads it

    static void Reflect(TypeBuilder& t);

    // The chest has dropped: the screen shows, its call after 1.5 s, and the
    // open button with it.
    void Open();
    void ShowButton();
    void ShowNoThanks();
    void Pulse();
    void KillPulse();
    // The chest is open: the call gives way to the thanks, and both buttons go.
    void FireThankYou();
    // Hidden, nothing of it still to come.
    void Close();

    // The line for share r in the player's language, split where the yellow
    // run starts and ends: the placeholder with the percent sign after it.
    struct Runs {
        std::string before, percent, after;
    };
    static Runs SplitBeatLine(const std::string& localized, int r);

private:
    void LayOutBeatLine();
};

}  // namespace ravel::game
