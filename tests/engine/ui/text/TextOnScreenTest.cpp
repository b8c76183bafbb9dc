#include <cstdlib>
#include <memory>
#include <vector>

#include "TextFixture.h"
#include "engine/Engine.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "support/GlDriver.h"

using namespace ravel;

namespace {

constexpr int kWidth = 540, kHeight = 1170;
constexpr float kScale = 540.0f / 1242.0f;  // the canvas scale: the width binds

// A popup's three lines in each language, and the face each draws with.
struct Language {
    const char* font;
    const char* lines[3];
};
const Language kLanguages[] = {
    {"NotoSansCJK", {"Offre du jour", "Seulement aujourd'hui", "Acheter"}},
    {"NotoSansCJK", {"Oferta del día", "Solo por hoy", "Comprar"}},
    {"NotoSansCJK", {"Angebot des Tages", "Nur heute", "Kaufen"}},
    {"NotoSansCJK", {"Предложение дня", "Только сегодня", "Купить"}},
    {"NotoSansCJK-SC", {"每日特惠", "仅限今天", "立即购买"}},
    {"NotoSansCJK-TC", {"每日特惠", "僅限今天", "立即購買"}},
    {"NotoSansCJK-JP", {"本日のセール", "今日だけ", "購入する"}},
    {"NotoSansCJK-KR", {"오늘의 특가", "오늘만", "구매하기"}},
    {"NotoSansCJK", {"Ưu đãi hôm nay", "Chỉ hôm nay", "Mua ngay"}},
};

// Draws into a hidden window with a small shared atlas (so that a few popups
// fill it), and puts back an empty one of the usual size afterwards.
class TextOnScreen : public texttest::TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        platform_ = test::OpenHiddenWindow(kWidth, kHeight);
        ASSERT_NE(platform_, nullptr);
        GlyphAtlas::Shared() = GlyphAtlas(512, 1024);
        ClearTextLayoutCache();  // its layouts point into the old atlas
    }
    void TearDown() override {
        GlyphAtlas::Shared() = GlyphAtlas();
        ClearTextLayoutCache();
    }
    std::unique_ptr<Platform> platform_;
};

// Bright pixels of the frame in [x0, x1) x [y0, y1), counted from the bottom-left.
int BrightIn(const std::vector<uint8_t>& rgba, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
            if (rgba[i] > 160) ++n;
        }
    return n;
}

}  // namespace

// The same popup in one language after another at growing sizes, as a player
// switching languages would see it: the atlas grows, fills and starts afresh on
// the way, and every line of every frame still shows.
TEST_F(TextOnScreen, EveryLineShowsWhileTheAtlasGrowsAndRefills) {
    Engine engine{EngineConfig{.screenWidth = kWidth, .screenHeight = kHeight}};
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const float rows[3] = {700, 0, -700};  // canvas units from the centre, each line 500 tall
    const int half = static_cast<int>(250 * kScale);
    Text* lines[3];
    for (int k = 0; k < 3; ++k) {
        Object* o = Object::Create("Line", canvas);
        o->transform().SetLocalPosition({0, rows[k], 0});
        lines[k] = o->AddComponent<Text>();
        lines[k]->rect().size = {1200, 500};
        lines[k]->fontSizeMin = 40;  // long lines shrink to fit
    }
    GlRenderer gl([p = platform_.get()](const char* name) { return p->GetGlProcAddress(name); }, false, kWidth,
                  kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    bool grew = false, refilled = false;
    for (float size : {90.0f, 150.0f, 220.0f, 300.0f}) {
        for (const Language& language : kLanguages) {
            for (int k = 0; k < 3; ++k) {
                lines[k]->text = language.lines[k];
                lines[k]->font = language.font;
                lines[k]->fontSize = size - 20.0f * static_cast<float>(k);
            }
            const int width = atlas.width(), glyphs = atlas.glyphCount();
            gl.Draw(engine.world());
            grew = grew || atlas.width() > width;
            refilled = refilled || atlas.glyphCount() < glyphs;
            int w = 0, h = 0;
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(gl.ReadPixels(w, h, rgba));
            for (int k = 0; k < 3; ++k) {
                const int y = static_cast<int>(kHeight / 2.0f + rows[k] * kScale);
                EXPECT_GT(BrightIn(rgba, 0, y - half, kWidth, y + half), 100)
                    << language.lines[k] << " at " << lines[k]->fontSize;
            }
        }
    }
    EXPECT_TRUE(grew);
    EXPECT_TRUE(refilled);
}
