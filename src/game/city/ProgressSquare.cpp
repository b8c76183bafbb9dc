/*
 * Paints one road square for its state, runs the current road's beat and shows or hides the boss
 * marker. The bar sets isBoss before SetSquareState, which reads it to choose the marker. The beat
 * is a tween on the square's object, and each state change cancels it first.
 */
#include "game/city/ProgressSquare.h"

#include "engine/tween/Tweens.h"

namespace ravel::game {

namespace {
constexpr Color kCurrentColor{254 / 255.0f, 1, 0, 1};                          // FEFF00
constexpr Color kDoneColor{1, 114 / 255.0f, 0, 1};                             // FF7200
constexpr Color kFutureColor{0x90 / 255.0f, 0x90 / 255.0f, 0x90 / 255.0f, 1};  // 909090
constexpr float kBeatSeconds = 0.3f;
}  // namespace

void ProgressSquare::Reflect(TypeBuilder& t) {
    t.Reference("bossBubble", &ProgressSquare::bossBubble).Reference("squareImg", &ProgressSquare::squareImg);
}

void ProgressSquare::SetSquareState(int newState) {
    squareImg = object().GetComponent<Image>();
    if (!squareImg) return;
    // A square leaving kCurrent would otherwise go on beating over its new colour.
    Tweens::Cancel(object());
    const bool marked = isBoss && bossBubble;
    switch (newState) {
        case kCurrent:
            squareImg->color = kCurrentColor;
            PulseActive();
            if (marked) bossBubble->SetActive(true);
            break;
        case kDone:
            squareImg->color = kDoneColor;
            if (marked) bossBubble->SetActive(false);
            break;
        case kFuture:
            squareImg->color = kFutureColor;
            if (marked) bossBubble->SetActive(true);
            break;
        default:
            return;
    }
    // A bubble left on from an earlier marking goes off once the square is no boss, whatever the
    // state.
    if (bossBubble && !isBoss) bossBubble->SetActive(false);
    state = newState;
}

void ProgressSquare::PulseActive() {
    if (!squareImg) return;
    Tweens::Cancel(object());
    squareImg->color = kCurrentColor;
    Tweens::Colour(*squareImg, Color{1, 1, 1, 1}, kBeatSeconds).SetLoopPingPong();
}

void ProgressSquare::KillPulse() { Tweens::Cancel(object()); }

}  // namespace ravel::game
