#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "engine/core/Templates.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/MessageManager.h"
#include "game/effects/SpawnOverlay.h"
#include "game/effects/TutorialManager.h"
#include "game/effects/UITextSpam.h"

// The screen effects over the first street, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery effects
// writes effects-hits.png (damage numbers, the head-shot message, moral
// fly-ins), effects-hint.png (the first street's hint) and effects-plea.png.
namespace ravel::game::test {
namespace {

using EffectsGallery = Gallery;

TEST_F(EffectsGallery, Pictures) {
    Start();
    // Damage numbers where a crosshair would have been, two of them head hits.
    Object* screens = core->messageManager->object().parent();
    const struct {
        Vec3 at;
        const char* text;
        bool isCrit;
    } hits[] = {{{-150, 250, 0}, "20", false},
                {{60, 120, 0}, "40", true},
                {{220, 330, 0}, "20", false},
                {{-40, -60, 0}, "80", true}};
    for (const auto& hit : hits) {
        auto* spam = Templates::Instantiate<UITextSpam>("UITextSpam", screens);
        spam->transform().SetLocalPosition(hit.at);
        spam->FireMe(hit.text, hit.isCrit);
    }
    for (int i = 0; i < 3; ++i) core->messageManager->SendMsg("HEAD SHOT!", false, false);
    SpawnOverlay& overlay = *core->spawn;
    overlay.SpawnSenders(*overlay.moralSender, 20, {0, -547, 0}, {269, 1245, 0}, 0);
    Seconds(0.45f);
    Shoot("effects-hits.png");

    closeTutorialHint = false;
    Start();
    Seconds(0.5f);
    Shoot("effects-hint.png");

    closeTutorialHint = true;
    Start();
    gv::runnerLoadPath = "RunningWoman";
    core->endSpeech->Open();
    Seconds(0.5f);
    Shoot("effects-plea.png");
}

}  // namespace
}  // namespace ravel::game::test
