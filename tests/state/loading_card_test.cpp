/*
 * Steps a real engine frame by frame through whole screen changes and checks what the loading card
 * shows after each frame. A test asks the card for a change, directly or through the menu's start
 * button, and the frames that follow run the fade-in, the screen replacement and the fade-out. The
 * card reads the theme and language from the fixture through callbacks, and the screens count
 * presses and builds there. A change takes 25 frames and drops requests made meanwhile, so tests
 * step past its end before they ask for another that should count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/render/texture.h"
#include "engine/render/style_box.h"
#include "engine/ui/ui.h"
#include "state/content/themes.h"
#include "state/loading_card.h"

namespace zf {
namespace {

const std::string GAME_FONT =
    std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";
const std::string FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr Vec2 VIEWPORT{720, 1280};
constexpr Vec2 START_BUTTON_CENTRE{360, 640};

// What a player would notice after each frame of a change.
struct FrameSeen {
    float opacity;
    bool shown;
    bool transitioning;
    std::string screen;
};

// An engine with the Gui, two screens ("menu" with a start button, "match") and a shared
// state node that holds the loading card, the way the game's shared state does.
class LoadingCardScene : public ::testing::Test {
protected:
    Engine engine;
    DrawList frame_list;
    Node* global = nullptr;
    std::string theme = "Mavi";
    std::string lang = "ENG";
    // Declared after the engine and so destroyed before it: the node the card was built on still
    // exists when the card goes.
    std::unique_ptr<LoadingCard> card;
    int start_presses = 0;
    int match_screens_built = 0;

    void SetUp() override {
        gui_install(engine);
        gui_set_viewport_size(VIEWPORT);
        ui_set_default_font({GAME_FONT, FALLBACK_FONT});
        engine.draw_pass = [this] { compositor().build(engine.root(), frame_list); };
        global = engine.add_global(std::make_unique<Node>("Global"));
        // The callbacks read theme and lang when the card calls them, so a test can assign a new
        // name after set-up and see it in a later change.
        card = std::make_unique<LoadingCard>(
            *global, LoadingCardSource{[this] { return theme; }, [this] { return lang; },
                                       [] { return font_load({GAME_FONT, FALLBACK_FONT}); }});
        engine.register_screen("menu", [this] { return menu_screen(); });
        engine.register_screen("match", [this] {
            ++match_screens_built;
            return plain_screen("Match");
        });
        ASSERT_TRUE(engine.change_screen("menu"));
        engine.step_frame();
    }

    // Drops the hook that one test points at a local vector. Left in place it could write to that
    // vector after its lifetime; gtest runs this even when an assertion ends the body early.
    void TearDown() override { log_set_hook(nullptr); }

    std::unique_ptr<Node> plain_screen(const std::string& name) {
        auto screen = std::make_unique<Control>(name);
        screen->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        return screen;
    }

    std::unique_ptr<Node> menu_screen() {
        auto screen = plain_screen("Menu");
        auto* start = screen->make_child<Button>("START", "Start");
        // Centre minus half the size gives the top left corner: (360 - 100, 640 - 40) = (260,
        // 600), so the 200 by 80 button has its middle where click() is aimed.
        start->set_position(START_BUTTON_CENTRE - Vec2{100, 40});
        start->set_size({200, 80});
        start->pressed.connect(start, [this] {
            ++start_presses;
            card->change_scene_with_loading("match");
        });
        return screen;
    }

    void click(Vec2 p) {
        engine.push_event(InputEvent::pointer_move(p, {0, 0}));
        engine.push_event(InputEvent::pointer_down(p));
        engine.push_event(InputEvent::pointer_up(p));
    }
    void frame() { engine.step_frame(); }
    // Steps frames and notes what each one showed.
    std::vector<FrameSeen> watch(int frames) {
        // Entry i is the state after frame i + 1, which is why the tests index with [frame - 1].
        // overlay() is dereferenced here, so a change must have been asked for first.
        std::vector<FrameSeen> seen;
        for (int i = 0; i < frames; ++i) {
            engine.step_frame();
            seen.push_back({card->overlay()->opacity(), card->overlay()->is_visible_in_tree(),
                            card->is_transitioning(), engine.current_screen_path()});
        }
        return seen;
    }
    const std::string& screen_path() const { return engine.current_screen_path(); }
};


// Frame number (1-based) of the first frame from `after` on for which pred holds; 0 if none.
template <class Pred>
int first_frame(const std::vector<FrameSeen>& seen, Pred pred, int after = 1) {
    for (int i = after - 1; i < int(seen.size()); ++i)
        if (pred(seen[i])) return i + 1;
    return 0;
}

TEST_F(LoadingCardScene, ChangeRunsFadeInReplaceTwoFramesFadeOutInThatOrder) {
    card->change_scene_with_loading("match");
    ASSERT_NE(card->overlay(), nullptr);
    EXPECT_TRUE(card->overlay()->is_visible_in_tree());
    EXPECT_FLOAT_EQ(card->overlay()->opacity(), 0.0f);
    EXPECT_EQ(card->label()->text(), "LOADING...");

    const std::vector<FrameSeen> seen = watch(40);
    // 0.14 s at 60 frames a second ends in the 9th frame; the screen changes one frame later;
    // the fade-out starts two frames after that and its 0.22 s end in its 14th frame.
    const int faded_in = first_frame(seen, [](const FrameSeen& f) { return f.opacity >= 1.0f; });
    const int replaced = first_frame(seen, [](const FrameSeen& f) { return f.screen == "match"; });
    // The search starts at the end of the fade-in, because opacity is below 1 from frame 1 on and
    // a search from there would answer 1.
    const int fading_out = first_frame(seen, [](const FrameSeen& f) { return f.opacity < 1.0f; }, faded_in);
    const int hidden = first_frame(seen, [](const FrameSeen& f) { return !f.shown; });
    EXPECT_EQ(faded_in, 9);
    EXPECT_EQ(replaced, faded_in + 1);
    EXPECT_EQ(fading_out, replaced + 2);
    // The frame in which the fade-out starts is the first of its 14, so the last comes 13 later.
    // The four steps fall in frames 9, 10, 12 and 25.
    EXPECT_EQ(hidden, fading_out + 13);

    // One step of the fade-in gives 0.0167 / 0.14 = 0.119; the first step of the fade-out leaves 1
    // - 0.0167 / 0.22 = 0.924.
    EXPECT_NEAR(seen[0].opacity, (1.0f / 60) / 0.14f, 1e-4f);  // linear
    EXPECT_NEAR(seen[fading_out - 1].opacity, 1.0f - (1.0f / 60) / 0.22f, 1e-4f);
    for (int f = 1; f < hidden; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_TRUE(seen[f - 1].shown);
        EXPECT_TRUE(seen[f - 1].transitioning);
    }
    EXPECT_FALSE(seen[hidden - 1].transitioning);
    EXPECT_FLOAT_EQ(seen[hidden - 1].opacity, 0.0f);
    EXPECT_EQ(match_screens_built, 1);
}

TEST_F(LoadingCardScene, SpinnerTurnsAtOneTurnIn095SecondsAndStopsWithTheCard) {
    // 0.95 s is 57 frames, so 19 frames make a third of a turn. The 25 frames of a whole change
    // stay below one turn, so the expected angles need no wrapping.
    const double per_frame = (1.0 / 60) / 0.95 * TAU;
    card->change_scene_with_loading("match");
    watch(19);
    EXPECT_NEAR(card->spin_angle(), 19 * per_frame, 1e-3);
    watch(6);
    ASSERT_FALSE(card->is_transitioning());
    EXPECT_NEAR(card->spin_angle(), 25 * per_frame, 1e-3);  // its last step came with the card's last frame
    watch(5);
    EXPECT_NEAR(card->spin_angle(), 25 * per_frame, 1e-3);

    card->change_scene_with_loading("menu");  // a new change starts the turn again from 0
    watch(1);
    EXPECT_NEAR(card->spin_angle(), per_frame, 1e-3);
}

TEST_F(LoadingCardScene, ASecondRequestDuringAChangeIsDroppedNotQueued) {
    engine.register_screen("shop", [this] { return plain_screen("Shop"); });
    card->change_scene_with_loading("match");
    // Frame 3 lies in the fade-in, which ends in frame 9. Eight more lead to frame 11, after the
    // replacement in frame 10 and before the fade-out starts in 12. Frame 25 is then the 14th of
    // the last watch.
    watch(3);
    card->change_scene_with_loading("shop");  // during the fade-in
    watch(8);
    card->change_scene_with_loading("shop");  // between the change and the fade-out
    const std::vector<FrameSeen> seen = watch(40);
    EXPECT_EQ(first_frame(seen, [](const FrameSeen& f) { return !f.shown; }), 25 - 11);  // timing untouched
    EXPECT_EQ(screen_path(), "match");
    EXPECT_EQ(match_screens_built, 1);

    card->change_scene_with_loading("shop");  // once it is over, the next one goes through
    watch(30);
    EXPECT_EQ(screen_path(), "shop");
}

TEST_F(LoadingCardScene, TwoQuickPressesOfStartOpenTheMatchOnce) {
    click(START_BUTTON_CENTRE);
    frame();
    ASSERT_EQ(start_presses, 1);
    // Presses and built screens are counted apart to tell two guards from each other: had this
    // press reached the button, start_presses would be 2, while the dropped request would still
    // leave a single match screen.
    click(START_BUTTON_CENTRE);
    frame();
    watch(40);
    EXPECT_EQ(start_presses, 1);  // the card took the second press
    EXPECT_EQ(match_screens_built, 1);
    EXPECT_EQ(screen_path(), "match");
}

TEST_F(LoadingCardScene, CardStopsPressesFromItsFirstFrameEvenAtOpacityZero) {
    // Asked for from a deferred call, the card is drawn once before its fade has moved.
    engine.call_deferred(global, [this] { card->change_scene_with_loading("match"); });
    frame();
    ASSERT_FLOAT_EQ(card->overlay()->opacity(), 0.0f);
    // The middle and two opposite corners, (2, 2) and (718, 1278): picking finds the overlay
    // although nothing of it can be seen yet.
    EXPECT_EQ(gui_pick(START_BUTTON_CENTRE), card->overlay());
    EXPECT_EQ(gui_pick({2, 2}), card->overlay());
    EXPECT_EQ(gui_pick(VIEWPORT - Vec2{2, 2}), card->overlay());
    click(START_BUTTON_CENTRE);
    frame();
    EXPECT_EQ(start_presses, 0);
    // After the card has gone, the new screen's controls take presses again.
    watch(30);
    EXPECT_EQ(gui_pick(START_BUTTON_CENTRE), engine.current_screen());
}

TEST_F(LoadingCardScene, UnknownScreenKeepsTheCurrentOneAndTheCardStillClears) {
    std::vector<std::string> lines;
    log_set_quiet(true);
    log_set_hook([&lines](std::string_view line) { lines.emplace_back(line); });
    card->change_scene_with_loading("no/such/screen");
    const std::vector<FrameSeen> seen = watch(30);
    log_set_quiet(false);
    // The same 25 frames as a change that succeeds: a missing screen neither shortens nor holds up
    // the fades.
    EXPECT_EQ(first_frame(seen, [](const FrameSeen& f) { return !f.shown; }), 25);
    EXPECT_FALSE(card->is_transitioning());
    EXPECT_EQ(screen_path(), "menu");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("no/such/screen"), std::string::npos);

    card->change_scene_with_loading("match");
    watch(30);
    EXPECT_EQ(screen_path(), "match");
}

TEST_F(LoadingCardScene, TheLayerLiesAboveEveryScreenAndCoversTheViewport) {
    card->change_scene_with_loading("match");
    watch(12);
    EXPECT_EQ(card->canvas()->layer(), 128);
    EXPECT_EQ(card->canvas()->parent(), global);
    EXPECT_EQ(card->overlay()->global_rect(), (Rect{0, 0, VIEWPORT.x, VIEWPORT.y}));
    // The entries are taken in drawing order, so the last one lies on top and has to be the
    // overlay or something inside it.
    const std::vector<CanvasEntry>& drawn = compositor().entries();
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(card->overlay()->is_ancestor_of(drawn.back().item.get()) ||
                drawn.back().item.get() == card->overlay());
    // The card is built once and kept.
    watch(20);
    Control* overlay = card->overlay();
    card->change_scene_with_loading("menu");
    EXPECT_EQ(card->overlay(), overlay);
    EXPECT_EQ(global->children().size(), 1u);
}

struct LabelCase {
    std::string lang;
    std::string text;
};

TEST(LoadingText, EachLanguageHasItsOwnAndAnyOtherCodeReadsTurkish) {
    // "DE" is a code without a text of its own. "eng" shows that case counts, since "ENG" finds
    // the English text.
    const LabelCase cases[] = {
        {"TR", "YÜKLENİYOR..."},   {"ENG", "LOADING..."},     {"ESP", "CARGANDO..."},
        {"POR", "A CARREGAR..."},  {"ITA", "CARICAMENTO..."}, {"DE", "YÜKLENİYOR..."},
        {"eng", "YÜKLENİYOR..."},  {"", "YÜKLENİYOR..."},
    };
    for (const LabelCase& c : cases) EXPECT_EQ(loading_text_for_language(c.lang), c.text) << "code " << c.lang;
}

TEST_F(LoadingCardScene, LabelFollowsTheLanguageOfEachChangeUnlessAMessageIsGiven) {
    lang = "ITA";
    card->change_scene_with_loading("match");
    EXPECT_EQ(card->label()->text(), "CARICAMENTO...");
    EXPECT_EQ(card->sublabel()->text(), "●  ●  ●");
    watch(30);
    card->change_scene_with_loading("menu", "PREPARING THE PITCH");
    EXPECT_EQ(card->label()->text(), "PREPARING THE PITCH");
}

// Null when the panel style is not a StyleBoxFlat, so the test asserts on the result before it
// dereferences it.
const StyleBoxFlat* card_style_of(const LoadingCard& card) {
    return dynamic_cast<const StyleBoxFlat*>(card.card()->theme_style("panel"));
}

// Searches the vertices the spinner has recorded, so a frame has to be drawn first. Colours are
// compared in packed form; a shade that is merely close does not count.
bool spinner_draws(LoadingCard& card, Color colour) {
    const DrawList& list = card.spinner()->recorded();
    for (const DrawVertex& v : list.vertices)
        if (v.color == colour.packed()) return true;
    return false;
}

TEST_F(LoadingCardScene, CardLookComesFromTheFirstThemeTheSpinnerFromTheCurrentOne) {
    // No theme is found under this name, and the spinner falls back to the accent of "Mavi".
    // Border and sublabel use that accent too, so it takes the later change to "Pembe" to tell the
    // two sources apart.
    theme = "not a theme";
    card->change_scene_with_loading("match");
    frame();
    const Color mavi = find_theme("Mavi")->accent;
    ASSERT_NE(card_style_of(*card), nullptr);
    EXPECT_EQ(card_style_of(*card)->border_color, mavi.lightened(0.15f));
    EXPECT_EQ(card->sublabel()->theme_color("font_color"), mavi.lightened(0.2f));
    EXPECT_TRUE(spinner_draws(*card, mavi));

    // The rest of the card's look holds whatever the theme.
    const StyleBoxFlat& look = *card_style_of(*card);
    EXPECT_EQ(look.bg_color, Color::rgba8(12, 20, 36, 240));
    EXPECT_EQ(look.corner_radius.top_left, 24);
    EXPECT_EQ(look.corner_radius.bottom_right, 24);
    EXPECT_EQ(look.border_width.left, 1.5f);
    EXPECT_EQ(look.border_width.top, 1.5f);
    EXPECT_EQ(look.border_width.right, 1.5f);
    EXPECT_EQ(look.border_width.bottom, 3.5f);
    EXPECT_EQ(look.shadow_color, Color::rgba8(0, 0, 0, 160));
    EXPECT_EQ(look.shadow_size, 24);
    EXPECT_EQ(look.shadow_offset, (Vec2{0, 8})) << "the shadow falls below the card";
    EXPECT_EQ(look.content_margin(Side::Left), 38);
    EXPECT_EQ(look.content_margin(Side::Top), 30);
    EXPECT_EQ(look.content_margin(Side::Right), 38);
    EXPECT_EQ(look.content_margin(Side::Bottom), 28);
    watch(30);

    theme = "Pembe";
    card->change_scene_with_loading("menu");
    frame();
    const Color pembe = find_theme("Pembe")->accent;
    EXPECT_TRUE(spinner_draws(*card, pembe));
    EXPECT_TRUE(spinner_draws(*card, pembe.lightened(0.35f)));
    EXPECT_FALSE(spinner_draws(*card, mavi));
    EXPECT_EQ(card_style_of(*card)->border_color, mavi.lightened(0.15f));
    EXPECT_EQ(card->sublabel()->theme_color("font_color"), mavi.lightened(0.2f));
}

// The colour of one pixel of a frame, as 8-bit channels.
struct Pixel {
    int r, g, b;
};

Pixel pixel_at(const Image& frame, Vec2 p) {
    // Rows follow one another at 4 bytes a pixel: in a frame 720 wide, (8, 8) starts at byte (8 *
    // 720 + 8) * 4 = 23072. Fractions are cut off, and p has to lie inside the frame.
    const size_t at = (size_t(p.y) * size_t(frame.width) + size_t(p.x)) * 4;
    return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
}

void expect_pixel_near(const Pixel& seen, const Pixel& wanted, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(seen.r, wanted.r, 3);
    EXPECT_NEAR(seen.g, wanted.g, 3);
    EXPECT_NEAR(seen.b, wanted.b, 3);
}

TEST_F(LoadingCardScene, RenderedCardDimsTheScreenAndShowsItsCardOnTop) {
    EngineConfig headless;
    headless.headless = true;
    headless.window_width = int(VIEWPORT.x);
    headless.window_height = int(VIEWPORT.y);
    SdlBackend backend;
    if (!backend.open(headless, "loading card")) GTEST_SKIP() << "no headless renderer here";
    Image shot;
    bool capture = false;
    // Replaces the fixture's draw pass and refers to locals of this test, so no frame may be
    // stepped once the backend is closed or the body has ended. The frame is read before present()
    // because SDL does not promise to keep the back buffer's contents after it.
    engine.draw_pass = [&] {
        compositor().build(engine.root(), frame_list);
        backend.render(frame_list, {0, 0, 0, 1});
        if (capture) shot = backend.read_frame();
        backend.present();
    };
    engine.register_screen("red", [] {
        auto screen = std::make_unique<ColorRect>(Color::rgba8(255, 0, 0), "Red");
        screen->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        return screen;
    });
    ASSERT_TRUE(engine.change_screen("red"));
    frame();
    card->change_scene_with_loading("red");
    watch(10);  // faded in, the screen replaced under the card
    // The next frame is the 11th, the last at full opacity before the fade-out starts in frame 12.
    capture = true;
    frame();
    ASSERT_TRUE(shot.valid());
    ASSERT_EQ(shot.width, int(VIEWPORT.x));
    image_write_png(shot, std::string(ZF_BUILD_DIR) + "/loading_card.png");

    // Red under the backdrop (5, 9, 18) at alpha 225; the card's fill (12, 20, 36) at 240 over that.
    expect_pixel_near(pixel_at(shot, {8, 8}), {34, 8, 16}, "backdrop");
    // The backdrop's red is 5 * 225/255 + 255 * 30/255 = 34, and the fill over it gives 12 *
    // 240/255 + 34 * 15/255 = 13. A point 14 px in from the left at mid-height is past the 1.5 px
    // border, clear of the round corners and short of the content, which starts at 38.
    const Rect box = card->card()->global_rect();
    expect_pixel_near(pixel_at(shot, {box.x + 14, box.center().y}), {13, 19, 35}, "card fill");
    const Rect ball = card->spinner()->global_rect();
    // About 10 px from the centre. The spinner has made 11/57 of a turn by this frame, so stepping
    // a different number of frames could bring one of its spokes to this point.
    const Vec2 between_spokes = ball.center() + Vec2{5.9f, -8.1f};
    expect_pixel_near(pixel_at(shot, between_spokes), {248, 250, 252}, "spinner ball");
    backend.close();
}

}  // namespace
}  // namespace zf
