#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"

using ravel::Object;
using ravel::Vec2;
using ravel::Vec3;
using uitest::UiScene;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void Resize(UiScene& s, int width, int height) {
    ravel::Screen::width = width;
    ravel::Screen::height = height;
    s.driver.AdvanceFrames(1);
}

}  // namespace

// The canvas follows the screen each frame: its centre sits at the screen centre
// and one canvas unit is CanvasScale::Factor() pixels.
TEST(Canvas, ScreenSpaceWorldPositionsAreScreenPixels) {
    struct Case {
        int width, height;
        float factor;         // min(width / 1242, height / 2688)
        Vec2 canvasSize;      // the screen over the factor
        Vec3 childWorld;      // of the child at local (100, 0): centre + 100 * factor
        Vec3 crosshairWorld;  // of the crosshair at local (26, 883.7)
    };
    const Case cases[] = {
        {1242, 2688, 1, {1242, 2688}, {721, 1344, 0}, {647, 2227.7f, 0}},
        {621, 1344, 0.5f, {1242, 2688}, {310.5f + 50, 672, 0}, {323.5f, 1113.85f, 0}},
        {2484, 2688, 1, {2484, 2688}, {1342, 1344, 0}, {1268, 2227.7f, 0}},
        {2484, 5376, 2, {1242, 2688}, {1442, 2688, 0}, {1294, 4455.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        UiScene s;  // created at 1242 x 2688, then the screen changes
        Object* child = s.Box("child", {100, 0}, {10, 10});
        Object* crosshair = s.Box("crosshair", {26, 883.7f}, {10, 10});
        Resize(s, c.width, c.height);
        ExpectNear(s.canvas->transform().position(), {c.width / 2.0f, c.height / 2.0f, 0});
        ExpectNear(s.canvas->transform().localScale(), {c.factor, c.factor, c.factor});
        EXPECT_EQ(ravel::UIRect::Of(*s.canvas).size, c.canvasSize);
        ExpectNear(child->transform().position(), c.childWorld);
        ExpectNear(crosshair->transform().position(), c.crosshairWorld);
    }
}

TEST(Canvas, ScreenSpaceCanvasUnderAMovedParentStillCoversTheScreen) {
    UiScene s;
    Object* core = Object::Create("Core");
    core->transform().SetLocalPosition({5, 6, 7});
    core->transform().SetLocalEulerAngles({0, 30, 0});
    core->transform().SetLocalScale({2, 2, 2});
    Object* hud = Object::Create("Hud", core);
    hud->AddComponent<ravel::Canvas>();
    Object* child = s.Box("child", {100, 0}, {10, 10}, hud);
    s.driver.AdvanceFrames(1);
    ExpectNear(hud->transform().position(), {621, 1344, 0});
    ExpectNear(hud->transform().lossyScale(), {1, 1, 1});
    ExpectNear(child->transform().position(), {721, 1344, 0});
}

TEST(Canvas, WorldSpaceCanvasKeepsItsTransform) {
    UiScene s;
    Object* bubble = Object::Create("Bubble");
    bubble->AddComponent<ravel::Canvas>()->renderMode = ravel::Canvas::RenderMode::WorldSpace;
    bubble->transform().SetLocalPosition({1, 2, 3});
    bubble->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    ravel::UIRect::Of(*bubble).size = {300, 120};
    s.driver.AdvanceFrames(2);
    EXPECT_EQ(bubble->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(bubble->transform().localScale(), (Vec3{0.01f, 0.01f, 0.01f}));
    EXPECT_EQ(ravel::UIRect::Of(*bubble).size, (Vec2{300, 120}));
}

// A: 100 x 50, pinned 60 right of and 40 below the canvas's top-left corner.
// B: a bar across the top, 80 high, 10 in from each side, pivot at its top middle.
// C: 20 x 20 inside B, pivot at its right middle, pinned 5 in from B's right edge.
// At factor 1 world = screen, so with W x H the canvas size:
//   A's pivot (60, H - 40); B from (10, H - 80) to (W - 10, H);
//   C's pivot: B's pivot (W / 2, H) + ((W - 20) / 2 - 5, -40) = (W - 15, H - 40).
TEST(Canvas, AnchorsStickToEdgesOnAnyAspect) {
    struct Case {
        int width, height;
        Vec3 a;
        Vec3 barMin, barMax;
        Vec3 c;
    };
    const Case cases[] = {
        {1242, 2688, {60, 2648, 0}, {10, 2608, 0}, {1232, 2688, 0}, {1227, 2648, 0}},
        {2484, 2688, {60, 2648, 0}, {10, 2608, 0}, {2474, 2688, 0}, {2469, 2648, 0}},
        {1242, 3000, {60, 2960, 0}, {10, 2920, 0}, {1232, 3000, 0}, {1227, 2960, 0}},
        // Factor 0.5 on a 1242 x 2688 canvas: every value above for that size, halved.
        {621, 1344, {30, 1324, 0}, {5, 1304, 0}, {616, 1344, 0}, {613.5f, 1324, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        UiScene s;
        Object* a = s.Box("a", {0, 0}, {100, 50});
        ravel::UIRect::Of(*a).Pin({0, 1}, {60, -40});
        Object* bar = s.Box("bar", {0, 0}, {0, 80});
        auto& barRect = ravel::UIRect::Of(*bar);
        barRect.pivot = {0.5f, 1};
        barRect.Stretch({0, 1}, {1, 1}, {10, 0}, {10, 0});
        Object* inner = s.Box("c", {0, 0}, {20, 20}, bar);
        auto& innerRect = ravel::UIRect::Of(*inner);
        innerRect.pivot = {1, 0.5f};
        innerRect.Pin({1, 0.5f}, {-5, 0});

        Resize(s, c.width, c.height);
        ExpectNear(a->transform().position(), c.a);
        const auto items = s.canvas->GetComponent<ravel::Canvas>()->DrawList();
        ASSERT_EQ(items.size(), 3u);
        ExpectNear(items[1].corners[0], c.barMin);
        ExpectNear(items[1].corners[2], c.barMax);
        ExpectNear(inner->transform().position(), c.c);
    }
}

TEST(Canvas, LayoutKeepsAMoveMadeSinceThePlacement) {
    UiScene s;
    Object* a = s.Box("a", {0, 0}, {100, 50});
    ravel::UIRect::Of(*a).Pin({0, 1}, {60, -40});          // local (-621 + 60, 1344 - 40)
    a->transform().SetLocalPosition({-561 + 7, 1304, 0});  // as a tween would
    s.driver.AdvanceFrames(1);
    EXPECT_EQ(a->transform().localPosition(), (Vec3{-554, 1304, 0}));  // no resize: left alone
    Resize(s, 2484, 2688);
    // The anchor moved from x -621 to -1242; the 7 units of the move stay.
    EXPECT_EQ(a->transform().localPosition(), (Vec3{-1242 + 60 + 7, 1304, 0}));
}

// canvas: bg, panel { label, hidden (inactive) { child }, off (image disabled) { kid } }, top
TEST(Canvas, DrawListIsDepthFirstInSiblingOrderSkippingHiddenGraphics) {
    UiScene s;
    s.Box("bg", {0, 0}, {1242, 2688});
    Object* panel = s.Box("panel", {0, 0}, {600, 600});
    Object* label = Object::Create("label", panel);
    label->AddComponent<ravel::Text>()->text = "Hello";
    Object* hidden = s.Box("hidden", {0, 0}, {10, 10}, panel);
    s.Box("child", {0, 0}, {10, 10}, hidden);
    hidden->SetActive(false);
    Object* off = s.Box("off", {0, 0}, {10, 10}, panel);
    off->GetComponent<ravel::Image>()->SetEnabled(false);
    s.Box("kid", {0, 0}, {10, 10}, off);
    s.Box("top", {0, 0}, {10, 10});

    std::vector<std::string> names;
    for (const ravel::UIDrawItem& item : s.canvas->GetComponent<ravel::Canvas>()->DrawList())
        names.push_back(item.graphic->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "panel", "label", "kid", "top"}));

    panel->SetAsLastSibling();
    names.clear();
    for (const ravel::UIDrawItem& item : s.canvas->GetComponent<ravel::Canvas>()->DrawList())
        names.push_back(item.graphic->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "top", "panel", "label", "kid"}));

    // A mesh hung in the tree (a portrait's head) is listed only for the
    // renderer, in its place; everyone else reads graphics alone.
    Object* head = Object::Create("head", label);
    head->AddComponent<ravel::MeshRenderer>()->mesh =
        std::make_shared<const ravel::Mesh>(ravel::MeshBuilder::Box({1, 1, 1}));
    names.clear();
    for (const ravel::UIDrawItem& item : s.canvas->GetComponent<ravel::Canvas>()->DrawList())
        names.push_back(item.graphic->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "top", "panel", "label", "kid"}));
    names.clear();
    for (const ravel::UIDrawItem& item : s.canvas->GetComponent<ravel::Canvas>()->DrawList(true))
        names.push_back(item.model ? "model " + item.model->object().name : item.graphic->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "top", "panel", "label", "model head", "kid"}));
}

// A 40 x 20 element with its pivot at its bottom-left, at local (100, 50): at
// factor 1 its pivot is at the pixel (721, 1394).
TEST(Canvas, DrawItemCornersAndHitAreaFollowTheTransform) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 scale;
        Vec3 corners[4];  // bottom-left, top-left, top-right, bottom-right of the local rect
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"plain",
         {0, 0, 0},
         {1, 1, 1},
         {{721, 1394, 0}, {721, 1414, 0}, {761, 1414, 0}, {761, 1394, 0}},
         {760, 1395},
         {711, 1420}},
        // +90 about z turns local (x, y) into (-y, x).
        {"turned 90",
         {0, 0, 90},
         {1, 1, 1},
         {{721, 1394, 0}, {701, 1394, 0}, {701, 1434, 0}, {721, 1434, 0}},
         {711, 1420},
         {760, 1395}},
        {"scaled 2 x 0.5",
         {0, 0, 0},
         {2, 0.5f, 1},
         {{721, 1394, 0}, {721, 1404, 0}, {801, 1404, 0}, {801, 1394, 0}},
         {800, 1403},
         {760, 1405}},
        {"squashed to nothing",
         {0, 0, 0},
         {0, 0, 1},
         {{721, 1394, 0}, {721, 1394, 0}, {721, 1394, 0}, {721, 1394, 0}},
         {0, 0},
         {721, 1394}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        Object* e = s.Box("e", {100, 50}, {40, 20});
        ravel::UIRect::Of(*e).pivot = {0, 0};
        e->transform().SetLocalEulerAngles(c.euler);
        e->transform().SetLocalScale(c.scale);
        const auto items = s.canvas->GetComponent<ravel::Canvas>()->DrawList();
        ASSERT_EQ(items.size(), 1u);
        for (int i = 0; i < 4; ++i) ExpectNear(items[0].corners[i], c.corners[i]);
        if (c.scale.x != 0) {
            EXPECT_EQ(ravel::EventSystem::Raycast(s.engine.world(), c.inside), e);
        }
        EXPECT_EQ(ravel::EventSystem::Raycast(s.engine.world(), c.outside), nullptr);
    }
}

// The rectangle (-50, -10) .. (50, 10).
TEST(Image, FillAmountShowsPartOfTheRectangle) {
    using FM = ravel::Image::FillMethod;
    struct Case {
        const char* name;
        FM method;
        bool reversed;
        float amount;
        ravel::Rect shown;
        float sweep;  // degrees, negative clockwise
    };
    const Case cases[] = {
        {"a quarter from the left", FM::Horizontal, false, 0.25f, {{-50, -10}, {-25, 10}}, -90},
        {"a quarter from the right", FM::Horizontal, true, 0.25f, {{25, -10}, {50, 10}}, 90},
        {"half from the bottom", FM::Vertical, false, 0.5f, {{-50, -10}, {50, 0}}, -180},
        {"half from the top", FM::Vertical, true, 0.5f, {{-50, 0}, {50, 10}}, 180},
        {"over 1 counts as full", FM::Horizontal, false, 1.5f, {{-50, -10}, {50, 10}}, -360},
        {"below 0 counts as empty", FM::Horizontal, false, -0.5f, {{-50, -10}, {-50, 10}}, 0},
        {"radial keeps the rectangle", FM::Radial360, false, 0.25f, {{-50, -10}, {50, 10}}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ravel::Image img;
        img.fillMethod = c.method;
        img.fillReversed = c.reversed;
        img.fillAmount = c.amount;
        EXPECT_EQ(img.FilledRect({{-50, -10}, {50, 10}}), c.shown);
        EXPECT_FLOAT_EQ(img.RadialSweepDegrees() + 0.0f, c.sweep);
    }
}

TEST(Image, EmptyFillStillCatchesThePointer) {
    UiScene s;
    Object* bar = s.Box("bar", {0, 0}, {400, 40});
    bar->GetComponent<ravel::Image>()->fillAmount = 0;
    bar->AddComponent<uitest::ClickOnly>();
    s.Tap({190, 0});  // near the right end, where a filled part would end first
    EXPECT_EQ(uitest::EventLog(), (uitest::Log{"bar:click"}));
}
