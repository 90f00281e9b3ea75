// UI frame cost on the CPU: layout plus building the frame's draw list for a scroll area
// holding 232 styled buttons with labels (the size of the game's team list), at 720 x 1280.
// Three cases: a still frame (every drawing replayed from its recording), a frame while the
// list scrolls (positions change, nothing redraws) and a frame in which every button redraws
// (a theme change). BM_TeamListScrollingRenderHeadlessGL adds the GPU's part: the scrolling
// frame drawn in the headless GLES2 renderer, waiting for it to finish.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"

namespace zf {
namespace {

// Builds one long two-column list of buttons in a scroll area and times whole engine frames over
// it. TeamList sets up the engine, the GUI and the tree, and hooks in a draw pass that composes
// the tree into its frame member, so a benchmark only changes the tree and steps the engine. The
// cases differ in what they touch before the step: nothing, the scroll offset, or the redraw
// request of each button and its label. The rendering case then hands the composed frame to a
// backend of its own, and report reads the frame's sizes once the timed loop is over.
constexpr int TEAM_COUNT = 232;

// The callers choose bottom and top_margin as a pair: 3 and 8 for the normal and hover faces, 0
// and 11 for the pressed one. Both pairs add up to 11, so pressing trades the lower edge for a
// content inset 3 further down.
std::shared_ptr<StyleBoxFlat> team_face(Color bg, float bottom, float top_margin) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = bg;
    box->border_color = Color::rgba8(20, 60, 90);
    box->border_width.bottom = bottom;
    box->corner_radius = BoxCorners::all(12);
    box->content_margins = {12, top_margin, 12, 8};
    return box;
}

// The draw pass captures this, so the object must stay where it was constructed: a copy or move
// would leave the pass composing into the old frame. area and buttons are plain pointers to nodes
// of the engine's tree and must not be used after those nodes are gone.
struct TeamList {
    Engine engine{EngineConfig{.headless = true, .fast = true}};
    DrawList frame;
    ScrollArea* area = nullptr;
    std::vector<Button*> buttons;

    TeamList() {
        gui_install(engine);
        gui_set_viewport_size({720, 1280});
        const std::string teko = "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";
        const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        ui_set_default_font({std::string(ZF_SOURCE_DIR) + teko, dejavu});
        engine.draw_pass = [this] { compositor().build(engine.root(), frame); };
        auto* screen = engine.root().make_child<Control>("Screen");
        screen->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        area = screen->make_child<ScrollArea>("ScrollContainer");
        area->set_anchors_and_offsets_preset(LayoutPreset::FullRect, {30, 0});
        area->set_h_mode(ScrollMode::Disabled);
        area->set_v_mode(ScrollMode::AlwaysShow);
        auto* columns = area->make_child<HBoxContainer>();
        columns->add_theme_constant_override("separation", 20);
        // The faces are made once, outside the loops, and the same three boxes go to all 232
        // buttons.
        auto normal = team_face(Color::rgba8(30, 90, 130), 3, 8);
        auto hover = team_face(Color::rgba8(45, 105, 145), 3, 8);
        auto pressed = team_face(Color::rgba8(30, 90, 130), 0, 11);
        for (int side = 0; side < 2; ++side) {
            auto* list = columns->make_child<VBoxContainer>();
            list->set_h_size_flags(SIZE_EXPAND_FILL);
            list->add_theme_constant_override("separation", 8);
            // Alternate numbers go to each column: side 0 takes i = 0, 2 ... 230 (TEAM FK 1 to
            // 231) and side 1 takes 1, 3 ... 231 (TEAM FK 2 to 232), 116 buttons each. With a
            // height of at least 64 and gaps of 8, a column is at least 116 * 64 + 115 * 8 = 8344
            // high, far more than the 1280 of the viewport, so there is plenty to scroll.
            for (int i = side; i < TEAM_COUNT; i += 2) {
                auto* button = list->make_child<Button>();
                button->set_custom_minimum_size({320, 64});
                button->set_mouse_filter(MouseFilter::Pass);
                button->add_theme_style_override("normal", normal);
                button->add_theme_style_override("hover", hover);
                button->add_theme_style_override("pressed", pressed);
                auto* label = button->make_child<Label>("TEAM FK " + std::to_string(i + 1), "ButtonLabel");
                label->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
                label->set_h_align(HorizontalAlign::Center);
                label->set_v_align(VerticalAlign::Center);
                label->add_theme_font_size_override("font_size", 28);
                label->add_theme_color_override("font_shadow_color", Color{0, 0, 0, 0.6f});
                label->add_theme_constant_override("shadow_offset_y", 3);
                buttons.push_back(button);
            }
        }
        engine.step_frames(2);  // settle and record every drawing once
    }
};

// The counters describe only the last frame composed, not an average over the run. Three indices
// make one triangle.
void report(benchmark::State& state, const TeamList& list) {
    state.counters["vertices"] = double(list.frame.vertices.size());
    state.counters["triangles"] = double(list.frame.indices.size() / 3);
    state.counters["commands"] = double(list.frame.commands.size());
}

void BM_TeamListStillFrame(benchmark::State& state) {
    TeamList list;
    for (auto _ : state) list.engine.step_frame();
    report(state, list);
}

void BM_TeamListScrollingFrame(benchmark::State& state) {
    TeamList list;
    int offset = 0;
    for (auto _ : state) {
        // The offset moves on by 7 and wraps within 0 to v_scroll_max() inclusive. With a maximum
        // of 100, 98 becomes 105 % 101 = 4. The + 1 makes the maximum itself reachable and keeps
        // the divisor above zero when there is nothing to scroll.
        offset = (offset + 7) % (list.area->v_scroll_max() + 1);
        list.area->set_v_scroll(offset);
        list.engine.step_frame();
    }
    report(state, list);
}

void BM_TeamListRedrawEverything(benchmark::State& state) {
    TeamList list;
    for (auto _ : state) {
        for (Button* b : list.buttons) {
            b->queue_redraw();
            // The label is the button's first child because the constructor adds nothing before
            // it. The cast is unchecked, so a child put in front of the label must also be a
            // CanvasItem, and the label would then no longer be the one redrawn.
            static_cast<CanvasItem*>(b->child(0))->queue_redraw();
        }
        list.engine.step_frame();
    }
    report(state, list);
}

void BM_TeamListScrollingRenderHeadlessGL(benchmark::State& state) {
    TeamList list;
    SdlBackend backend;
    if (!backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                      "bench")) {
        state.SkipWithError("no headless renderer");
        return;
    }
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 7) % (list.area->v_scroll_max() + 1);
        list.area->set_v_scroll(offset);
        list.engine.step_frame();
        // step_frame has already filled list.frame through the draw pass, so the same draw list is
        // rendered here without composing it again.
        backend.render(list.frame, {0, 0, 0, 1});
        backend.finish();
    }
    report(state, list);
    state.SetLabel(backend.renderer_name());
}

// Each repetition calls the function afresh and builds a new TeamList before its loop, outside the
// measured time.
BENCHMARK(BM_TeamListStillFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TeamListScrollingFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TeamListRedrawEverything)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TeamListScrollingRenderHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
