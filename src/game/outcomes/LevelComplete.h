#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The screen of a won street: confetti and fireworks, the road bar moving one
// street on, the rescued survivor booked for the safe house and speaking, the
// chosen reward's cash paid and saved, and what the street earned counted up. After kFinishBar seconds (or "collect")
// it hands over to the offer of the lent gun, to the moral question when a
// survivor was saved, or closes, with an interstitial when the advert gate
// allows one, and goes home.
class LevelComplete : public Component {
    RAVEL_COMPONENT(LevelComplete)
public:
    static constexpr float kFinishBar = 3;         // seconds from Open to CheckProgress
    static constexpr float kBottomAway = -0.425f;  // local y (scene units) bottomContent slides to on closing

    Ref<Object> collectBtn;  // "collect"
    Ref<Object> roadBarContainer;
    Ref<Object> gunIcon;  // marks a road still in progress
    Ref<Image> fillBar;   // the road's progress, streets cleared / streetMax
    Ref<Object> bottomContent;
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> fireworks;
    Ref<Text> successTxt;
    Ref<Image> fillBarCircle;  // the bar's end, lit once the fill passes 0.9
    Ref<Image> skull;          // at the bar's end: a boss ends the road
    Ref<Image> question;       // at the bar's end: a mystery destination
    Ref<Object> speechBubble;  // the rescued survivor's
    Ref<Text> speechTxt;
    Ref<Object> earnings;                    // what the street earned: its kills and the chosen survivor's cash
    Ref<Text> earnedTxt;                     // "+$" and the amount, counted up with the bar
    std::vector<std::string> speechStrings;  // localization keys said in turn
    int speechStringLoc = 0;                 // the next of speechStrings
    bool didComplete = false;                // the street that ended its road

    static void Reflect(TypeBuilder& t);

    void Open();  // nothing while shown
    // The lent gun's last street: the offer popup (after a street), which calls
    // this again when it closes; else the moral question with a rescued
    // survivor, else Close.
    void CheckProgress();
    void FinishBar();  // CheckProgress
    // "collect": what the bar's end does (CheckProgress), at once; the bar's
    // end then does nothing more, and "collect" hides.
    void Collect();
    // Hides "collect" (one close per street) and asks for an interstitial; home after 0.3 s (FinishClose) when none opened,
    // else when the advert ends (Core.PostInterstitial calls Close again).
    void Close();
    void FinishClose();
    void SpeakCharacter();  // the next of speechStrings
    // A cat survivor meows and a dog woofs (in the player's language), anyone else says the text of key.
    void ShowSpeech(const std::string& key);
    void DelayedFireworks();

    // What the street earned: the gold gained since it was set up (never below
    // 0) and the reward, without overflow.
    static int64_t Earned(int64_t goldNow, int64_t goldAtStart, int64_t reward);

private:
    void ShowEarnings(int64_t earned);
    void AnimateBar(int from);
    void SetBarEnd(bool lit);
};

}  // namespace ravel::game
