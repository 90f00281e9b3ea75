// Text cost per frame: laying out and drawing 100 labels (sizes 20 to 60, a third of them
// outlined, some wrapped or cut with an ellipsis, some with shadows) into a draw list, with
// every glyph already in the atlases. This is the CPU side only; it is meant to stay well
// under a millisecond together with the rest of a busy screen's draw list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"

namespace zf {
namespace {

constexpr int LABEL_COUNT = 100;

const char* const LABEL_TEXTS[] = {
    "GALATA FK 2 - 1 KARŞIYAKA",
    "YÜKLENİYOR...",
    "●  ●  ●",
    "START MATCH",
    "Tap a team name to switch sides before the match starts",
    "GOAL!",
    "★ 1250",
    "ŞAMPİYONLAR LİGİ",
    "v1.1.2",
    "Settings ▾",
};

std::shared_ptr<Font> bench_font() {
    static auto font = font_load({ZF_SOURCE_DIR "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    return font;
}

void draw_labels(DrawList& list, const Font& font) {
    list.clear();
    for (int i = 0; i < LABEL_COUNT; ++i) {
        TextLayoutOptions options;
        options.size = 20.0f + float((i * 7) % 41);
        options.h_align = HorizontalAlign(i % 3);
        options.v_align = VerticalAlign::Center;
        options.wrap = i % 5 == 4 ? TextWrap::Word : TextWrap::Off;
        options.ellipsis = i % 10 == 7;
        const Rect box{float((i * 61) % 400), float((i * 97) % 1200), 320, 90};
        const TextLayout layout = layout_text(font, LABEL_TEXTS[i % std::size(LABEL_TEXTS)], box.w, options);

        TextStyle style;
        style.color = Color::rgba8(255, 255, 255);
        if (i % 3 == 0) {
            style.outline_size = i % 2 ? 3 : 8;
            style.outline_color = Color::rgba8(0, 0, 0, 220);
        }
        if (i % 4 == 0) {
            style.shadow_color = Color::rgba8(0, 0, 0, 180);
            style.shadow_offset = {0, 2};
        }
        draw_text_layout(list, font, layout, box, style);
    }
}

void BM_TextLayoutAndDraw100Labels(benchmark::State& state) {
    auto font = bench_font();
    DrawList list;
    draw_labels(list, *font);  // fills the atlases
    for (auto _ : state) {
        draw_labels(list, *font);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["glyph_quads"] = double(list.vertices.size() / 4);
    state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_TextLayoutAndDraw100Labels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
