#include "content/core/CoreContent.h"

#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "game/controller/Core.h"
#include "game/controller/LevelManager.h"
#include "game/core/DebugMenu.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/SaveNotice.h"
#include "game/core/ScreenRecorder.h"
#include "game/core/SimpleLevelBar.h"

namespace ravel::content::core {

using namespace ravel::game;

namespace {

// Top right: a coin and the money, in a pill that pops when the money changes.
MoneyUI* BuildMoney(Object* hud) {
    auto* money = kit::Part<MoneyUI>(hud);
    Image* pill = kit::Panel("MoneyContainer", &money->object(), {380, 110}, kit::palette::kPanel);
    // A press on the pill goes through to the aiming field at the back of the HUD.
    pill->raycastTarget = false;
    pill->rect().Pin({1, 1}, {-230, -200});
    Object* coin = kit::MakeIcon(kit::Icon::Coin, &pill->object(), 76);
    // The coin spans -168 to -92 and the text box -90 to 170, so the two just clear each other
    // inside the pill's half width of 190.
    coin->transform().SetLocalPosition({-130, 0, 0});
    money->moneyTxt = kit::Label("MoneyTxt", &pill->object(), "$0", 60, {260, 100}, kit::palette::kGold);
    money->moneyTxt->transform().SetLocalPosition({40, 0, 0});
    // Coin and text are the pill's children, so they scale with it when it pops.
    money->moneyContainer = &pill->object();
    return money;
}

// Top centre: the street's progress, a framed track with a fill from the left
// and the street's end (a tick in a badge) at its right.
SimpleLevelBar* BuildLevelBar(Object* hud) {
    auto* bar = kit::Part<SimpleLevelBar>(hud);
    // Frame, track and fill shrink by 12 units a step, leaving a border of 6 all round; resize the
    // three together.
    Image* frame = kit::Panel("Frame", &bar->object(), {656, 60}, kit::Hex(0xFFFFFF, 0.55f));
    frame->raycastTarget = false;
    frame->rect().Pin({0.5f, 1}, {0, -330});
    Image* track = kit::Panel("Track", &frame->object(), {644, 48}, kit::Hex(0x1B2430, 0.85f));
    track->raycastTarget = false;
    Image* fill = kit::Panel("Fill", &track->object(), {632, 36}, kit::palette::kGood);
    fill->raycastTarget = false;
    fill->fillAmount = 0;
    bar->fill = fill;
    // Made after the track so that it draws on top: it starts at 308 and covers the last 8 units
    // of the fill, which ends at 316.
    Image* badge = kit::Panel("End", &frame->object(), {84, 84}, kit::palette::kGold, {350, 0});
    badge->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Check, &badge->object(), 56, kit::palette::kTextDark);
    return bar;
}

// Top centre, over everything but the flash: the notice that the progress could
// not be saved, hidden until then. It never takes the pointer.
SaveNotice* BuildSaveNotice(Object* overlay) {
    auto* notice = kit::Part<SaveNotice>(overlay);
    Image* panel = kit::Panel("Panel", &notice->object(), {1040, 120}, kit::Hex(0x1B2430, 0.9f));
    panel->raycastTarget = false;
    panel->rect().Pin({0.5f, 1}, {0, -470});
    notice->label = kit::Label("Txt", &panel->object(), "", 52, {1000, 110}, kit::palette::kDanger);
    notice->panel = &panel->object();
    panel->object().SetActive(false);
    return notice;
}

}  // namespace

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.levelManager = kit::Part<LevelManager>(&scene.services);
    core.recorder = kit::Part<ScreenRecorder>(&scene.services);

    auto* mainUI = scene.hud.AddComponent<MainUI>();
    mainUI->money = BuildMoney(&scene.hud);
    mainUI->levelBar = BuildLevelBar(&scene.hud);
    Object* units = kit::SceneRoot("Instruction", &scene.hud);
    units->transform().SetLocalPosition({0, 0.3f * kit::kCanvasUnitsPerSceneUnit, 0});
    mainUI->titleTxt = kit::Label("TitleTxt", units, "", kit::kSceneFontSize, {0.9f, 0.12f});
    mainUI->titleTxt->transform().SetLocalScale({kit::kTextScale, kit::kTextScale, kit::kTextScale});
    core.mainUI = mainUI;

    core.debugMenu = kit::Part<DebugMenu>(&scene.screens);
    BuildSaveNotice(&scene.overlay);
    // Invisible until gv::Flash, and never in the pointer's way.
    core.Flash = kit::Cover("Flash", &scene.flash, Color{1, 1, 1, 0}, false);
}

}  // namespace ravel::content::core
