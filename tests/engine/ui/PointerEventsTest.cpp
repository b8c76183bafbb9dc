/*
 * Checks which objects of a UI scene receive pointer events, in what order and with what data. The
 * tests place boxes in a UiScene, attach handlers that append "object:event" to one shared log,
 * feed in presses, moves and releases, then compare the whole log, so a surplus event fails as
 * surely as a missing or misplaced one. Building a UiScene empties that log, which keeps table
 * cases apart and means the scene must exist before its input is played. The last test reads the
 * event data itself instead of the log.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

using ravel::Object;
using ravel::Vec2;
using uitest::EventLog;
using uitest::Log;
using uitest::UiScene;

namespace {

enum class Step { Down, Move, Up };
struct PointerStep {
    Step step;
    Vec2 local;  // canvas units from the canvas centre
};

// Feeds the steps to the driver in order, with one frame after each, so no two steps share a
// frame. It neither presses nor releases on its own: a list may stop while the pointer is still
// down, and a later call carries on the same press.
void Play(UiScene& s, const std::vector<PointerStep>& steps) {
    for (const PointerStep& p : steps) {
        // Steps count from the centre, the driver from the canvas origin: on a 1242 x 2688 canvas,
        // (0, 0) becomes (621, 1344).
        const Vec2 at = UiScene::At(p.local);
        switch (p.step) {
            case Step::Down:
                s.driver.PointerDown(at);
                break;
            case Step::Move:
                s.driver.PointerMove(at);
                break;
            case Step::Up:
                s.driver.PointerUp(at);
                break;
        }
        s.driver.AdvanceFrames(1);
    }
}

}  // namespace

// A 200 x 100 button at the canvas centre covers local x -100..100, y -50..50.
TEST(PointerEvents, ClickNeedsTheReleaseOverThePressedButton) {
    struct Case {
        const char* name;
        std::vector<PointerStep> steps;
        Log expected;
    };
    // The move to (0, 400) is well past the button's y limit of 50. Only the place of the release
    // decides the click: leaving and coming back to (10, 0) still clicks, while the up event
    // follows the press wherever the pointer ends.
    const Case cases[] = {
        {"tap on it", {{Step::Down, {0, 0}}, {Step::Up, {0, 0}}}, {"btn:down", "btn:up", "btn:click"}},
        {"edge counts as on it",
         {{Step::Down, {100, 50}}, {Step::Up, {-100, -50}}},
         {"btn:down", "btn:up", "btn:click"}},
        {"released off it: up still comes, no click",
         {{Step::Down, {0, 0}}, {Step::Move, {0, 400}}, {Step::Up, {0, 400}}},
         {"btn:down", "btn:up"}},
        {"off and back on",
         {{Step::Down, {0, 0}}, {Step::Move, {0, 400}}, {Step::Up, {10, 0}}},
         {"btn:down", "btn:up", "btn:click"}},
        {"pressed off it, released on it", {{Step::Down, {0, 400}}, {Step::Up, {0, 0}}}, {}},
        {"up without a down", {{Step::Up, {0, 0}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        s.Box("btn", {0, 0}, {200, 100})->AddComponent<uitest::Presser>();
        Play(s, c.steps);
        EXPECT_EQ(EventLog(), c.expected);
    }
}

// The distance is measured in screen pixels from the press, while each logged drag holds only the
// movement since the previous event. With moves to 6 and then 12, the first logs nothing and the
// second begins the drag with a delta of 6, not 12.
TEST(PointerEvents, DragBeginsTenPixelsFromThePress) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;  // canvas factor 1 or 0.5
        std::vector<Vec2> moves;        // canvas units from the press point
        Log expected;
    };
    // What a press that never becomes a drag logs, although the pad has a Dragger too.
    const Log tap = {"pad:down", "pad:up", "pad:click"};
    // The pad reaches 300 units from its centre, so these releases all land on it and the click
    // follows even after a drag.
    const Case cases[] = {
        {"9 px: no drag", 1242, 2688, {{9, 0}}, tap},
        {"10 px begins, drags on that move, ends before the up",
         1242,
         2688,
         {{10, 0}},
         {"pad:down", "pad:begin", "pad:drag(10,0)", "pad:end", "pad:up", "pad:click"}},
        // (6, 8) is 10 px away: 6² + 8² = 10².
        {"diagonal 10 px",
         1242,
         2688,
         {{6, 8}},
         {"pad:down", "pad:begin", "pad:drag(6,8)", "pad:end", "pad:up", "pad:click"}},
        {"threshold from the press, not per move: 6 then 12",
         1242,
         2688,
         {{6, 0}, {12, 0}, {12, -20}},
         {"pad:down", "pad:begin", "pad:drag(6,0)", "pad:drag(0,-20)", "pad:end", "pad:up", "pad:click"}},
        // At factor 0.5, 10 canvas units are 5 pixels; 20 units are 10 pixels.
        {"half scale: 10 units are 5 px", 621, 1344, {{10, 0}}, tap},
        {"half scale: 20 units are 10 px",
         621,
         1344,
         {{20, 0}},
         {"pad:down", "pad:begin", "pad:drag(10,0)", "pad:end", "pad:up", "pad:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s(c.screenWidth, c.screenHeight);
        Object* pad = s.Box("pad", {0, 0}, {600, 600});
        pad->AddComponent<uitest::Presser>();
        pad->AddComponent<uitest::Dragger>();
        // The press is at the centre, so an offset from the press point is also a local position
        // and the moves can be used unchanged.
        std::vector<PointerStep> steps{{Step::Down, {0, 0}}};
        for (Vec2 m : c.moves) steps.push_back({Step::Move, m});
        // Releasing at the last move adds no movement, hence no extra drag in the log. A case
        // needs at least one move, as back() on an empty vector is undefined.
        steps.push_back({Step::Up, c.moves.back()});
        Play(s, steps);
        EXPECT_EQ(EventLog(), c.expected);
    }
}

// No move step is played: the release itself is 30 pixels from the press, so it has to produce the
// begin and the drag before the end.
TEST(PointerEvents, ReleaseAwayFromTheLastMoveDragsThereFirst) {
    UiScene s;
    s.Box("pad", {0, 0}, {600, 600})->AddComponent<uitest::Dragger>();
    Play(s, {{Step::Down, {0, 0}}, {Step::Up, {0, 30}}});
    EXPECT_EQ(EventLog(), (Log{"pad:begin", "pad:drag(0,30)", "pad:end"}));
}

// The item takes the press but cannot drag, so the drag goes to its parent, the list. The release
// at y 200 is outside the item, which reaches only to 50, so the item gets its up but no click.
TEST(PointerEvents, DragGoesToTheNearestDragHandlerAboveThePress) {
    UiScene s;
    Object* list = s.Box("list", {0, 0}, {600, 600});
    list->AddComponent<uitest::Dragger>();
    s.Box("item", {0, 0}, {100, 100}, list)->AddComponent<uitest::Presser>();
    Play(s, {{Step::Down, {0, 0}}, {Step::Move, {0, 200}}, {Step::Up, {0, 200}}});
    EXPECT_EQ(EventLog(), (Log{"item:down", "list:begin", "list:drag(0,200)", "list:end", "item:up"}));
}

// panel > row > icon, all images the size of the panel.
TEST(PointerEvents, DownGoesToTheNearestHandlerUpTheParents) {
    struct Case {
        const char* name;
        const char* presser;    // which object gets a Presser (down, up, click), if any
        const char* clickOnly;  // which object gets a click-only handler, if any
        Log expected;
    };
    // Down and click look for their handlers separately. With a Presser on the panel and a
    // click-only handler on the icon, the panel gets down and up, but the click stops at the icon,
    // and the panel's own click handler is not called.
    const Case cases[] = {
        {"on the hit object", "icon", nullptr, {"icon:down", "icon:up", "icon:click"}},
        {"one parent up", "row", nullptr, {"row:down", "row:up", "row:click"}},
        {"two parents up", "panel", nullptr, {"panel:down", "panel:up", "panel:click"}},
        {"click handler nearer than the down handler", "panel", "icon", {"panel:down", "panel:up", "icon:click"}},
        {"click handler only", nullptr, "row", {"row:click"}},
        {"no handler anywhere", nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        Object* panel = s.Box("panel", {0, 0}, {300, 300});
        Object* row = s.Box("row", {0, 0}, {300, 300}, panel);
        Object* icon = s.Box("icon", {0, 0}, {300, 300}, row);
        for (Object* o : {panel, row, icon}) {
            // A case may name no object, so the null check must come before the comparison with
            // the name.
            if (c.presser && o->name == c.presser) o->AddComponent<uitest::Presser>();
            if (c.clickOnly && o->name == c.clickOnly) o->AddComponent<uitest::ClickOnly>();
        }
        s.Tap({0, 0});
        EXPECT_EQ(EventLog(), c.expected);
    }
}

// Two 200 x 200 images overlapping over local x 0..100: "a" centred at -50, "b" at 50.
TEST(PointerEvents, TopmostTargetWinsAndFirstSiblingGoesToTheBack) {
    // Box a spans x -150..50 and b spans -50..150. The tap at 50 is on a's right edge, which
    // counts as inside, and the tap at -120 is left of b.
    UiScene s;
    Object* a = s.Box("a", {-50, 0}, {200, 200});
    Object* b = s.Box("b", {50, 0}, {200, 200});
    a->AddComponent<uitest::Presser>();
    b->AddComponent<uitest::Presser>();

    s.Tap({50, 0});    // in both: b is the later sibling, drawn on top
    s.Tap({-120, 0});  // only in a
    EXPECT_EQ(EventLog(), (Log{"b:down", "b:up", "b:click", "a:down", "a:up", "a:click"}));

    // The scene is kept for the second half, so the log has to be emptied by hand.
    EventLog().clear();
    // Now a is the later sibling, so the same point goes to a.
    b->SetAsFirstSibling();
    s.Tap({50, 0});
    EXPECT_EQ(EventLog(), (Log{"a:down", "a:up", "a:click"}));
}

// A 200 x 100 button with an overlay on top of it (a later sibling) covering it.
TEST(PointerEvents, OnlyRaycastTargetsBlockWhatIsUnderThem) {
    enum class Overlay { Text, TargetText, UntargetedImage, ClearImage, InactiveImage, DisabledImage };
    struct Case {
        const char* name;
        Overlay overlay;
        bool buttonClicked;
    };
    const Case cases[] = {
        {"a label lets the pointer through", Overlay::Text, true},
        {"a label made a target blocks", Overlay::TargetText, false},
        {"an image that is not a target", Overlay::UntargetedImage, true},
        {"an invisible image still blocks", Overlay::ClearImage, false},
        {"an inactive image", Overlay::InactiveImage, true},
        {"a disabled image", Overlay::DisabledImage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        s.Box("btn", {0, 0}, {200, 100})->AddComponent<uitest::Presser>();
        Object* over = Object::Create("over", s.canvas);
        ravel::UIRect::Of(*over).size = {400, 400};
        // An untouched Text lets the pointer through and an untouched Image stops it, so a case
        // sets raycastTarget only to go against its type's default.
        if (c.overlay == Overlay::Text || c.overlay == Overlay::TargetText) {
            auto* t = over->AddComponent<ravel::Text>();
            t->text = "Tap to play";
            if (c.overlay == Overlay::TargetText) t->raycastTarget = true;
        } else {
            auto* img = over->AddComponent<ravel::Image>();
            if (c.overlay == Overlay::UntargetedImage) img->raycastTarget = false;
            // Changes only the colour: the image stays a target, so being invisible does not open
            // the way to the button.
            if (c.overlay == Overlay::ClearImage) img->color = ravel::Color::Clear();
            if (c.overlay == Overlay::InactiveImage) over->SetActive(false);
            if (c.overlay == Overlay::DisabledImage) img->SetEnabled(false);
        }
        s.Tap({0, 0});
        const Log clicked{"btn:down", "btn:up", "btn:click"};
        // Neither the overlay nor the canvas above it has a handler, so a blocked tap logs nothing
        // at all.
        EXPECT_EQ(EventLog(), c.buttonClicked ? clicked : Log{});
    }
}

// Two root canvases, each with a full-screen button named after it.
TEST(PointerEvents, LaterOrHigherSortedCanvasIsOnTop) {
    struct Case {
        int firstOrder, secondOrder;
        const char* winner;
    };
    // The higher sorting order wins, negative values included: 0 beats -1 although the second
    // canvas was made later. Creation order decides only the tie at 0 and 0.
    const Case cases[] = {{0, 0, "second"}, {1, 0, "first"}, {0, -1, "first"}, {-5, 3, "second"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstOrder) + " vs " + std::to_string(c.secondOrder));
        UiScene s;
        s.canvas->GetComponent<ravel::Canvas>()->sortingOrder = c.firstOrder;
        Object* second = Object::Create("Canvas2");
        second->AddComponent<ravel::Canvas>()->sortingOrder = c.secondOrder;
        // 1242 x 2688 is the default size of the scene, so both buttons lie under the tap and only
        // the canvas order can choose between them.
        s.Box("first", {0, 0}, {1242, 2688})->AddComponent<uitest::ClickOnly>();
        s.Box("second", {0, 0}, {1242, 2688}, second)->AddComponent<uitest::ClickOnly>();
        s.Tap({0, 0});
        EXPECT_EQ(EventLog(), (Log{std::string(c.winner) + ":click"}));
    }
}

TEST(PointerEvents, WorldSpaceCanvasGetsNoPointerEvents) {
    UiScene s;
    Object* bubbles = Object::Create("Bubbles");
    bubbles->AddComponent<ravel::Canvas>()->renderMode = ravel::Canvas::RenderMode::WorldSpace;
    // Placed so that, were it tested, the tap at the screen centre would hit it.
    bubbles->transform().SetLocalPosition({621, 1344, 0});
    s.Box("bubble", {0, 0}, {400, 400}, bubbles)->AddComponent<uitest::Presser>();
    s.Tap({0, 0});
    EXPECT_EQ(EventLog(), Log{});
}

// Something happens to the button's handler between the down and the release.
TEST(PointerEvents, HandlerGoneDuringThePressGetsNothingMore) {
    // The first two remove the object or just its Presser for good; the other two leave them in
    // place but switched off. All four must silence the Presser.
    enum class Change { DestroyObject, DestroyHandler, DisableHandler, DeactivateObject };
    for (Change change :
         {Change::DestroyObject, Change::DestroyHandler, Change::DisableHandler, Change::DeactivateObject}) {
        SCOPED_TRACE(static_cast<int>(change));
        UiScene s;
        Object* btn = s.Box("btn", {0, 0}, {600, 600});
        auto* presser = btn->AddComponent<uitest::Presser>();
        btn->AddComponent<uitest::Dragger>();
        // Ends with the pointer still down and a drag under way, since 50 pixels is past the
        // threshold. The change below therefore lands in the middle of both a press and a drag.
        Play(s, {{Step::Down, {0, 0}}, {Step::Move, {0, 50}}});
        switch (change) {
            case Change::DestroyObject:
                ravel::Destroy(btn);
                break;
            case Change::DestroyHandler:
                ravel::Destroy(presser);
                break;
            case Change::DisableHandler:
                presser->SetEnabled(false);
                break;
            case Change::DeactivateObject:
                btn->SetActive(false);
                break;
        }
        // The release at y 100 is still inside the button, which reaches to 300, so a missing
        // click comes from the change and not from where the pointer was let go.
        Play(s, {{Step::Move, {0, 100}}, {Step::Up, {0, 100}}});
        // Here only the Presser is gone. The Dragger on the same object still works, so its drag
        // goes on from 50 to 100, logged as a delta of 50, and ends normally.
        const bool draggerStays = change == Change::DestroyHandler || change == Change::DisableHandler;
        Log expected{"btn:down", "btn:begin", "btn:drag(0,50)"};
        if (draggerStays) expected.insert(expected.end(), {"btn:drag(0,50)", "btn:end"});
        EXPECT_EQ(EventLog(), expected);
    }
}

namespace {
// Destroys its own object as soon as it is pressed.
class SelfDestroyer : public ravel::Component, public ravel::IPointerDownHandler, public ravel::IPointerUpHandler {
    RAVEL_COMPONENT(SelfDestroyer)
public:
    void OnPointerDown(const ravel::PointerEventData&) override {
        // Recorded before the destroy, because the log entry is built from the object's name.
        uitest::Record(*this, "down");
        ravel::Destroy(&object());
    }
    void OnPointerUp(const ravel::PointerEventData&) override { uitest::Record(*this, "up"); }
};
}  // namespace

TEST(PointerEvents, HandlerDestroyingItselfOnDownGetsNoUpAndTheNextTapGoesThrough) {
    UiScene s;
    s.Box("under", {0, 0}, {200, 200})->AddComponent<uitest::Presser>();
    // Made after "under" at the same place and size, so it is on top and takes the first tap.
    s.Box("popup", {0, 0}, {200, 200})->AddComponent<SelfDestroyer>();
    s.Tap({0, 0});
    // The first tap's release must reach neither box: the popup is gone, and "under" was not the
    // one pressed. This second tap finds "under" uncovered and gives it a full press.
    s.Tap({0, 0});
    EXPECT_EQ(EventLog(), (Log{"popup:down", "under:down", "under:up", "under:click"}));
}

namespace {
// Keeps a copy of the data of the latest release, so the test can read it after the event has been
// handled.
class Capture : public ravel::Component, public ravel::IPointerDownHandler, public ravel::IPointerUpHandler {
    RAVEL_COMPONENT(Capture)
public:
    ravel::PointerEventData last;
    void OnPointerDown(const ravel::PointerEventData&) override {}
    void OnPointerUp(const ravel::PointerEventData& e) override { last = e; }
};
}  // namespace

TEST(PointerEvents, EventDataCarriesScreenPixels) {
    // Factor 0.5: the canvas centre (621, 1344) is the screen pixel (310.5, 672).
    UiScene s(621, 1344);
    Object* btn = s.Box("btn", {0, 0}, {400, 400});
    auto* cap = btn->AddComponent<Capture>();
    // The release is 100 units right of the press, which is 50 pixels at factor 0.5, so x goes
    // from 310.5 to 360.5. The button reaches 200 units from its centre, so it is still the object
    // hit.
    Play(s, {{Step::Down, {0, 0}}, {Step::Up, {100, 0}}});
    EXPECT_EQ(cap->last.pressPosition, (Vec2{310.5f, 672}));
    EXPECT_EQ(cap->last.position, (Vec2{360.5f, 672}));
    EXPECT_EQ(cap->last.pressObject, btn);
    EXPECT_EQ(cap->last.hitObject, btn);
}
