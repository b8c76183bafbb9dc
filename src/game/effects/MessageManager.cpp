/*
 * Counts the calls and, when enough have passed, copies the template message beside itself, gives
 * it its text and fires it.
 */
#include "game/effects/MessageManager.h"

#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace ravel::game {

void MessageManager::SendMsg(const std::string& /*str*/, bool isRandom, bool /*isForce*/) {
    // From 0, the first two calls only raise the counter to 1 and 2; the third finds 2, goes on
    // and sets it back to 0.
    if (messageSpacer <= 1) {
        messageSpacer += 1;
        return;
    }
    messageSpacer = 0;
    if (isRandom && !encourageStrings.empty()) (void)Random::Range(0, static_cast<int>(encourageStrings.size()));
    if (!textRef) return;
    const Transform& ref = textRef->transform();
    MessageSpawn* spawn = Instantiate(*textRef, textRef->object().parent());
    if (!spawn) return;
    spawn->transform().SetLocalScale(ref.localScale());
    spawn->transform().SetLocalEulerAngles(ref.localEulerAngles());
    spawn->transform().SetLocalPosition(ref.localPosition());
    spawn->SetStr("headShot");
    spawn->Fire();
}

}  // namespace ravel::game
