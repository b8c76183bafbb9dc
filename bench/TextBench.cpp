#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace {

// 200 labels of a busy screen in every script the game ships: short buttons,
// wrapped sentences, numbers; sizes from small print to titles.
struct Label {
    ravel::Text text;
    ravel::Rect rect;
};

std::vector<Label> MakeLabels() {
    const char* samples[] = {
        "Tap to shoot!",
        "Appuyez pour tirer ! Élimine les zombies.",
        "¡Toca para disparar! ¿Listo?",
        "Tippen zum Schießen! Größe",
        "Tocca per sparare! Perché",
        "Toque para atirar! Ação, você",
        "Tiếng Việt: Đường phố, chạm để bắn!",
        "Нажмите, чтобы стрелять!",
        "点击射击！僵尸来了，准备战斗。",
        "點擊射擊！殭屍來了，準備戰鬥。",
        "タップして撃て！ゾンビが来た。",
        "탭하여 사격! 좀비가 온다.",
    };
    const float sizes[] = {28, 36, 48, 64, 96};
    std::vector<Label> labels;
    for (int i = 0; i < 200; ++i) {
        Label l;
        l.text.text = samples[i % 12];
        if (i % 7 == 0) {
            l.text.text += ' ';
            l.text.text += std::to_string(1000 + i * 37);
        }
        l.text.fontSize = sizes[i % 5];
        l.text.wordWrap = true;
        const float width = i % 3 == 0 ? 400.0f : 1100.0f;  // a third wrap onto several lines
        l.rect = {{-width / 2, -150}, {width / 2, 150}};
        labels.push_back(l);
    }
    return labels;
}

constexpr float kPixelsPerUnit = 0.8f;  // a 1000 x 2160 phone screen over the 1242 x 2688 canvas

size_t LayOutAll(const std::vector<Label>& labels) {
    size_t quads = 0;
    for (const Label& l : labels) quads += ravel::LayoutText(l.text, l.rect, kPixelsPerUnit).quads.size();
    return quads;
}

// Every frame draws the same labels: each layout comes from the cache.
void BM_Layout200TextsCached(benchmark::State& state) {
    const std::vector<Label> labels = MakeLabels();
    LayOutAll(labels);
    for (auto _ : state) benchmark::DoNotOptimize(LayOutAll(labels));
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Layout200TextsCached)->Unit(benchmark::kMicrosecond);

// Every label changed since the last frame: shaped anew, its glyphs already in the atlas.
void BM_Layout200TextsUncached(benchmark::State& state) {
    const std::vector<Label> labels = MakeLabels();
    LayOutAll(labels);
    for (auto _ : state) {
        ravel::ClearTextLayoutCache();
        benchmark::DoNotOptimize(LayOutAll(labels));
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Layout200TextsUncached)->Unit(benchmark::kMicrosecond);

// The first frame of a screen: every glyph rasterised into an empty atlas too.
void BM_Layout200TextsColdAtlas(benchmark::State& state) {
    const std::vector<Label> labels = MakeLabels();
    LayOutAll(labels);  // faces opened, fallbacks found
    for (auto _ : state) {
        ravel::GlyphAtlas::Shared().Clear();
        benchmark::DoNotOptimize(LayOutAll(labels));
    }
    state.SetItemsProcessed(state.iterations() * 200);
    state.counters["glyphs"] = ravel::GlyphAtlas::Shared().glyphCount();
    state.counters["atlasSize"] = ravel::GlyphAtlas::Shared().width();
}
BENCHMARK(BM_Layout200TextsColdAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
