// The button dispatch: what each type string does, its haptic and its
// condition, on a launched game whose screens are mostly stand-ins that log.

#include <string>
#include <vector>

#include "content/TemplateRegistry.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/CityUI.h"
#include "game/core/ButtonCore.h"
#include "game/core/ButtonDispatch.h"
#include "game/core/DebugBtn.h"
#include "game/core/ShellFixture.h"
#include "game/core/TemplateNames.h"
#include "game/localization/LanguageSelect.h"
#include "game/loot/ChestBtn.h"
#include "game/loot/GunMenuBtn.h"
#include "game/loot/GunsMenu.h"
#include "game/loot/StorageUI.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/safehouse/UpgradeIdleBtn.h"
#include "game/services/RemoveAdsDiscount.h"

namespace ravel::game::test {
namespace {

using Lines = std::vector<std::string>;

class ButtonDispatchTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Launch();
        // Rewarded rows pay at once, without an advert over the next presses.
        gv::totalAdsRemove = true;
        Frames(10);  // past the start-up haptic lock
        Log::Clear();
    }

    enum class Event { Down, Up, Click };
    void Press(Event event, const std::string& type, ButtonCore* button = nullptr) {
        Frames(7);  // each press clear of the last one's haptic lock
        Log::Clear();
        if (event == Event::Down) core->ButtonDown(type, button);
        if (event == Event::Up) core->ButtonUp(type, button);
        if (event == Event::Click) core->ButtonClick(type, button);
    }
    // A button of the given type, as a child of a new object.
    static ButtonCore* MakeButton(const std::string& type) {
        Object* holder = Object::Create("Holder");
        auto* button = Object::Create("Button", holder)->AddComponent<ButtonCore>();
        button->buttonID = type;
        return button;
    }
};

// Every button of the main scene and of every template, shown or hidden, carries
// a type string some table knows.
TEST_F(ButtonDispatchTest, EveryButtonTheContentBuildsHasAKnownType) {
    content::RegisterTemplates();
    std::vector<Object*> roots = {main};
    for (const std::string& name : TemplateNames()) roots.push_back(Templates::Instantiate(name));
    for (const std::string& name : Templates::Names()) roots.push_back(Templates::Instantiate(name));
    int buttons = 0;
    for (Object* root : roots) {
        ASSERT_NE(root, nullptr);
        for (ButtonCore* button : root->GetComponentsInChildren<ButtonCore>(true)) {
            ++buttons;
            EXPECT_TRUE(IsKnownButtonType(button->buttonID))
                << root->name << ": " << button->object().name << " \"" << button->buttonID << "\"";
        }
    }
    EXPECT_GT(buttons, 12);                   // the walk reached the screens' buttons
    EXPECT_FALSE(IsKnownButtonType("Play"));  // exact, case included
}

// One row of each group: whether the Selection haptic plays, and what runs.
TEST_F(ButtonDispatchTest, EachRowPlaysItsHapticAndRunsItsHandler) {
    const struct {
        Event event;
        const char* type;
        bool haptic;
        Lines calls;
        const char* logged = nullptr;  // a line the handler's real work writes
    } cases[] = {
        {Event::Down, "tap", true, {}, "GUN FIRED!"},  // one shot of the street's gun
        {Event::Down, "drive", false, {}},             // no map to drive on: nothing but the screen's own
        {Event::Up, "tap", true, {}},
        {Event::Click,
         "TreasureNoThanks",
         true,
         {"save firstOpen=False", "save firstOpen=False"},
         "--A MILES ARE 1000"},
        {Event::Click, "retryRewardYes", true, {"save firstOpen=False"}, "SECOND CHANCE TAKEN"},
        {Event::Click, "tutorialSafeHouse", true, {}},
        {Event::Click, "chooseGun1", true, {}},  // the gun shop is closed: nothing to take
        // No offer card up (a late tap): no advert either.
        {Event::Click, "OfferOk", true, {}},
        {Event::Click, "fullSafeNo", true, {}},  // no full-house popup up: nobody to send away
        {Event::Click, "discountYes", true, {}, "**** GA **** :: DiscountAdsYes  val: -1"},
        {Event::Click, "survey0", true, {}, "**** GA **** :: SurveyChoice0  val: -1"},
        {Event::Click, "survey3", true, {}, "**** GA **** :: SurveyChoice3  val: -1"},
        {Event::Click, "invisDebug", false, {"DebugMenu.Open()"}},
        {Event::Click, "gdpr", true, {}},  // the publisher's consent screen asked for
        // Late: it starts the next street, whose first-street hint slows the game.
        {Event::Click, "homeChoice0", false, {}},
        // The free survivor is picked: the advert one asks for nothing any more.
        {Event::Click, "homeChoice1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Press(c.event, c.type);
        EXPECT_EQ(Log::Count("haptic: Selection"), c.haptic ? 1 : 0);
        EXPECT_EQ(Trace(), c.calls);
        if (c.logged) EXPECT_EQ(Log::Count(c.logged), 1);
    }
    EXPECT_TRUE(core->discountPopup->object().activeSelf());  // survey0 opened the offer
}

// A press whose condition fails does nothing, not even the haptic; once the
// condition holds the same press runs.
TEST_F(ButtonDispatchTest, AFailedConditionDoesNothingAtAll) {
    ButtonCore* upgrade = MakeButton("upgradeIdle");
    auto* upgradeBtn = upgrade->object().AddComponent<UpgradeIdleBtn>();
    upgradeBtn->_id = 2;
    upgradeBtn->unavailable = Object::Create("Unavailable", &upgrade->object());
    auto lockedCityButton = [] {
        auto* b = Object::Create("CityMenuBtn")->AddComponent<CityMenuBtn>();
        b->locked = Object::Create("Locked", &b->object());
        return b;
    };
    for (int i = 0; i < 3; ++i) core->cityUI->cityMenuBtns.push_back(lockedCityButton());
    const struct {
        const char* type;
        ButtonCore* button;
        void (*allow)(Core&, ButtonCore*);
        Lines calls;
    } cases[] = {
        {"cashBox", nullptr, [](Core&, ButtonCore*) { pd::saveData().cashBoxCash = 5; }, {"save firstOpen=False"}},
        {"pickJob0",
         nullptr,
         [](Core& c, ButtonCore*) { c.safeHouse->allowSelect = true; },
         {"save firstOpen=False"}},  // the advert, paid to an intake with nobody choosing
        {"pickJob1",
         nullptr,
         [](Core& c, ButtonCore*) { c.safeHouse->allowSelect = true; },
         {}},  // nobody choosing: no job given
        {"upgradeIdle",
         upgrade,
         [](Core&, ButtonCore* b) {
             b->object().GetComponent<UpgradeIdleBtn>()->unavailable->SetActive(false);
             pd::saveData().gold = 110;  // the cash box's price at level 0
         },
         {"save firstOpen=False"}},
        {"cityBtn2",
         nullptr,
         [](Core& c, ButtonCore*) { c.cityUI->cityMenuBtns[0]->locked->SetActive(false); },
         {"save firstOpen=False"}},  // the first visit is saved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        pd::saveData().cashBoxCash = 0;
        core->safeHouse->allowSelect = false;
        Press(Event::Click, c.type, c.button);
        EXPECT_EQ(Log::Count("haptic: "), 0);
        EXPECT_EQ(Trace(), Lines{});
        c.allow(*core, c.button);
        Press(Event::Click, c.type, c.button);
        EXPECT_EQ(Log::Count("haptic: Selection"), 1);
        EXPECT_EQ(Trace(), c.calls);
    }
    // The vehicles button is the second one: still locked, so nothing.
    Press(Event::Click, "cityBtn1");
    EXPECT_EQ(Log::Count("haptic: "), 0);
    EXPECT_EQ(Log::Lines().size(), 1u);
}

// Handlers that read the component beside the pressed button: on its own
// object or on its parent.
TEST_F(ButtonDispatchTest, HandlersReadTheComponentBesideTheButton) {
    core->storageShop->Open();
    ButtonCore* chest = MakeButton("storageChest");
    chest->object().parent()->AddComponent<ChestBtn>()->rawID = 4;
    ButtonCore* gun = MakeButton("gunMenuBtn");
    auto* gunBtn = gun->object().parent()->AddComponent<GunMenuBtn>();
    gunBtn->myID = 7;
    gunBtn->rawID = 2;
    core->gunMenu = Object::Create("GunMenu")->AddComponent<GunsMenu>();
    ButtonCore* debug = MakeButton("debugBtn");
    debug->object().AddComponent<DebugBtn>()->myID = 3;
    const struct {
        ButtonCore* button;
        Lines calls;
    } cases[] = {
        {chest, {"save firstOpen=False"}},  // the storage's crate 4, free, opens and pays
        {gun, {"save firstOpen=False"}},    // gun 7 chosen
        {debug, {"DebugMenu.RunEntry(3)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->buttonID);
        Press(Event::Click, c.button->buttonID, c.button);
        EXPECT_EQ(Trace(), c.calls);
    }
    EXPECT_TRUE(core->storageShop->chestBtn[4]->opened);
    EXPECT_EQ(pd::saveData().currentGun, 7);
}

// A type string no table knows, or a click on a pointer-down-only button, is
// the log line and nothing else.
TEST_F(ButtonDispatchTest, AnUnknownTypeIsOnlyTheLogLine) {
    for (const char* type : {"Play", "", "drive", "tap"}) {
        SCOPED_TRACE(type);
        Press(Event::Click, type);
        EXPECT_EQ(Log::Lines().size(), 1u);
        EXPECT_TRUE(Log::Contains(std::string("Button Clicked: ") + type));
    }
}

// A finger on a language button of the open language screen switches the
// game's language, moves the screen's mark and retitles the screen in the new
// language; the cross closes the screen.
TEST_F(ButtonDispatchTest, TheLanguageButtonsSwitchTheLanguage) {
    LanguageSelect& screen = *core->languageSelect;
    screen.Open();
    Frames(1);  // laid out
    EXPECT_EQ(screen.languageTitle->text, "LANGUAGE");
    const struct {
        const char* code;
        const char* title;
    } cases[] = {{"cn", "语言"}, {"tw", "語言"}, {"eng", "LANGUAGE"}};
    for (const auto& [code, title] : cases) {
        SCOPED_TRACE(code);
        Image* button = screen.ButtonFor(code);
        const Vec3 at = button->object().transform().position();
        Frames(7);
        Log::Clear();
        HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas({at.x, at.y}));
        Frames(2);
        EXPECT_TRUE(Log::Contains(std::string("Button Clicked: ") + FindLanguage(code)->buttonType));
        EXPECT_EQ(Log::Count("haptic: Selection"), 1);
        EXPECT_EQ(Localizer::ActiveCode(), code);
        EXPECT_EQ(pd::saveData().activeLanguage, code);
        EXPECT_EQ(button->color, Util::GetColor("D90ED8", 1));
        EXPECT_EQ(screen.languageTitle->text, title);
    }
    Object* close = screen.object().Find("closeLanguage");
    ASSERT_NE(close, nullptr);
    const Vec3 at = close->transform().position();
    HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas({at.x, at.y}));
    Frames(2);
    EXPECT_FALSE(screen.object().activeSelf());
}

}  // namespace
}  // namespace ravel::game::test
