/*
 * Runs the timed screen for a dropped chest: a speech bubble, an open button, a line with a random
 * share of beaten players, and a later decline button. Open resets everything and schedules
 * ShowButton, which schedules ShowNoThanks in turn, so the two delays add up: 1.5 s, then 3.5 s
 * after Open. Treasure::Open calls FireThankYou, which swaps the bubbles and ends that chain;
 * Close ends it too and hides the screen. The line is split into three texts that are measured and
 * placed side by side, so that only the middle one needs its own colour.
 */
#include "game/loot/TreasureUI.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIRect.h"
#include "game/combat/BossMeter.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"
#include "game/services/Ads.h"

namespace ravel::game {

namespace {

constexpr const char* kBeatKey = "beatPlayers";
constexpr const char* kPlaceholder = "{number}";
constexpr float kLineWidth = 0.86f;  // scene units the line may take

void Hide(Object* o) {
    if (o) o->SetActive(false);
}

// The width a one-line text takes in its own units, at its font size, with
// the spaces it ends with (a line's measure leaves them out; here the next run
// follows them).
float LineWidth(Text& t) {
    // Returns early because the bar alone would otherwise be laid out twice for nothing.
    if (t.text.empty()) return 0;
    // A modest raster: the advances are in the text's own units whatever it is.
    const float pixelsPerUnit = t.fontSize > 0 ? 48 / t.fontSize : 1;
    // The layout reads the text from t itself, so the real string is kept here and put back after
    // both measurements. With a bar behind them the trailing spaces count; taking off the bar's
    // own width leaves the run's.
    const std::string shown = t.text;
    t.text = shown + "|";
    const float withBar = LayoutText(t, Rect{}, pixelsPerUnit).size.x;
    t.text = "|";
    const float bar = LayoutText(t, Rect{}, pixelsPerUnit).size.x;
    t.text = shown;
    return std::max(0.0f, withBar - bar);
}

}  // namespace

void TreasureUI::Reflect(TypeBuilder& t) {
    t.Reference("openBtn", &TreasureUI::openBtn)
        .Reference("noThanksBtn", &TreasureUI::noThanksBtn)
        .Reference("txt", &TreasureUI::txt)
        .Reference("percentTxt", &TreasureUI::percentTxt)
        .Reference("afterTxt", &TreasureUI::afterTxt)
        .Reference("speechBubble", &TreasureUI::speechBubble)
        .Reference("thanksBubble", &TreasureUI::thanksBubble);
    t.Method("ShowButton", &TreasureUI::ShowButton)
        .Method("ShowNoThanks", &TreasureUI::ShowNoThanks)
        .Method("Pulse", &TreasureUI::Pulse);
}

void TreasureUI::Open() {
    object().SetActive(true);
    Hide(openBtn.get());
    Hide(noThanksBtn.get());
    for (Text* run : {txt.get(), percentTxt.get(), afterTxt.get()})
        if (run) run->text.clear();
    // Zero and an empty line mean that no share has been drawn yet; ShowButton fills both.
    beatPercent = 0;
    beatLine.clear();
    for (Object* bubble : {speechBubble.get(), thanksBubble.get()}) {
        if (!bubble) continue;
        Tweens::Cancel(*bubble);
        bubble->SetActive(true);
        // Both bubbles are active but have no size, so they stay unseen until a tween scales them
        // up.
        bubble->transform().SetLocalScale(Util::vect(0));
    }
    Ads::LogRewarded("bossChest", "Suggested");
    if (speechBubble)
        Tweens::Scale(*speechBubble, Util::vect(kSpeechScale), 0.4f).SetEase(Ease::OutBack).SetDelay(1.5f);
    CancelInvoke(&TreasureUI::ShowNoThanks);
    Invoke(&TreasureUI::ShowButton, 1.5f);
}

void TreasureUI::ShowButton() {
    Core* core = gv::core;
    if (core && core->mainUI && core->mainUI->bossMeter) core->mainUI->bossMeter->object().SetActive(false);
    if (openBtn) {
        openBtn->SetActive(true);
        Pulse();
    }
    // The end is exclusive, so the share runs from 35 to 94. It must be drawn before
    // LayOutBeatLine, which reads it.
    beatPercent = Random::Range(kBeatMin, kBeatEnd);
    LayOutBeatLine();
    Invoke(&TreasureUI::ShowNoThanks, 2);
}

void TreasureUI::ShowNoThanks() {
    if (noThanksBtn) noThanksBtn->SetActive(true);
}

void TreasureUI::Pulse() { kPulse.Beat(*this, &TreasureUI::Pulse, openBtn.get()); }
void TreasureUI::KillPulse() { kPulse.Kill(*this, &TreasureUI::Pulse, openBtn.get()); }

void TreasureUI::FireThankYou() {
    if (speechBubble) {
        Tweens::Cancel(*speechBubble);
        Tweens::Scale(*speechBubble, Util::vect(0), 0.2f);
    }
    if (thanksBubble) {
        Tweens::Cancel(*thanksBubble);
        thanksBubble->SetActive(true);
        // The delay lets the call finish its 0.2 s shrink before the thanks start to grow.
        Tweens::Scale(*thanksBubble, Util::vect(kThanksScale), 0.4f).SetEase(Ease::OutBack).SetDelay(0.4f);
    }
    // The chest may open before the buttons are due. A ShowButton left pending would bring the
    // open button back and schedule the decline button again.
    CancelInvoke(&TreasureUI::ShowButton);
    CancelInvoke(&TreasureUI::ShowNoThanks);
    KillPulse();
    Hide(openBtn.get());
    Hide(noThanksBtn.get());
}

void TreasureUI::Close() {
    CancelInvoke(&TreasureUI::ShowButton);
    CancelInvoke(&TreasureUI::ShowNoThanks);
    KillPulse();
    // Stops the delayed tweens as well; the scales stay where they are, since Open sets them to
    // zero.
    for (Object* bubble : {speechBubble.get(), thanksBubble.get()})
        if (bubble) Tweens::Cancel(*bubble);
    object().SetActive(false);
}

TreasureUI::Runs TreasureUI::SplitBeatLine(const std::string& localized, int r) {
    const std::string number = std::to_string(r);
    const size_t at = localized.find(kPlaceholder);
    // Without a placeholder the whole line goes into the first run and the share isn't shown.
    if (at == std::string::npos) return {localized, "", ""};
    // The yellow run: the share and the percent sign after it, with the
    // space or no-break space some languages put between them.
    size_t end = at + std::string(kPlaceholder).size();
    // The gaps are compared as bytes, so gap.size() also steps over the multi-byte spaces. If no
    // percent sign follows, end stays put and the yellow run is the number alone.
    for (const std::string gap : {"", " ", "\u00A0", "\u202F"}) {
        if (localized.compare(end, gap.size() + 1, gap + "%") == 0) {
            end += gap.size() + 1;
            break;
        }
    }
    // The 8 is the length of the placeholder. For "You Beat {number}% of Players!" and 72, at is 9
    // and end is 18, giving "You Beat ", "72%" and " of Players!".
    const std::string percent = number + localized.substr(at + 8, end - at - 8);
    return {localized.substr(0, at), percent, Localizer::AddNum(localized.substr(end), number)};
}

void TreasureUI::LayOutBeatLine() {
    if (!txt || !percentTxt || !afterTxt) return;
    const Runs runs = SplitBeatLine(Localizer::GetString(kBeatKey), beatPercent);
    beatLine = runs.before + runs.percent + runs.after;
    Text* parts[] = {txt.get(), percentTxt.get(), afterTxt.get()};
    const std::string* texts[] = {&runs.before, &runs.percent, &runs.after};
    float widths[3];
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        // The font of the player's language, as the localizer gives it.
        Localizer::str(parts[i], kBeatKey, "", false);
        // Set after the localizer call, so that the run's own piece is what stays, and before
        // LineWidth, which measures it.
        parts[i]->text = *texts[i];
        parts[i]->wordWrap = false;
        parts[i]->horizontalAlignment = Text::HorizontalAlignment::Left;
        // With the pivot on the left edge, x below is where the run begins.
        parts[i]->rect().pivot = {0, 0.5f};
        widths[i] = LineWidth(*parts[i]) * kRunScale;
        total += widths[i];
    }
    // One line, centred, smaller as a whole when the language's line is long.
    const float fit = total > kLineWidth ? kLineWidth / total : 1;
    // Starts half the fitted width left of centre. A total of 1.0 gives a fit of 0.86 and a start
    // at -0.43; each run then moves x on by its own fitted width.
    float x = -total * fit / 2;
    for (int i = 0; i < 3; ++i) {
        Object& o = parts[i]->object();
        Vec3 at = o.transform().localPosition();
        at.x = x;
        o.transform().SetLocalPosition(at);
        o.transform().SetLocalScale(Util::vect(kRunScale * fit));
        x += widths[i] * fit;
    }
}

}  // namespace ravel::game
