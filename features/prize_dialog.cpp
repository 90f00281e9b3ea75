// The prize dialog: goal music, a breathing coin and the amount won, over everything the menu
// shows (an open wheel overlay included). The caller has paid the coins already and passes
// the finished texts. Only its button closes it; dialogs opened one after the other stack.
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "features/overlay_frame.h"
#include "features/reward_texts.h"
#include "kit/labels.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

// Builds the prize dialog as one subtree under a dimmer: a panel holding a column of title,
// glowing coin, amount, optional pill and close button. The helpers each add one part to the
// column they are given, and pop_in then animates the panel around it. Both animations are tweens
// created on the nodes they move, so nothing here keeps or stops them. Closing frees the dimmer,
// and the rest goes with it.
constexpr Color GOLD = Color::rgba8(255, 215, 0);
// The named fields must keep the order in which AccentPanel declares them, or this stops
// compiling. shadow_offset isn't named and keeps its default.
constexpr AccentPanel PRIZE_PANEL{.corner = 26, .margins = {38, 32, 38, 30}, .darken = 0.25f, .border = {2, 2.5f, 2, 6},
                                  .border_color = GOLD.with_alpha(230 / 255.0f), .shadow = Color::rgba8(0, 0, 0, 220),
                                  .shadow_size = 45};
constexpr float COIN_BOX = 130;
constexpr float COIN_SIZE = 96;
// Measured in pixels from the panel's top edge, whatever the panel's height turns out to be.
constexpr float POP_PIVOT_Y = 200;
constexpr float POP_START_SCALE = 0.8f;
constexpr double POP_GROW_SECONDS = 0.45;
constexpr double POP_FADE_SECONDS = 0.35;
constexpr double COIN_BREATH_SECONDS = 1.2;

// The glow behind the coin: two soft discs and eight rays.
class CoinAura : public Control {
public:
    CoinAura() : Control("CoinBox") { set_custom_minimum_size({COIN_BOX, COIN_BOX}); }

    void draw(DrawList& list) override {
        const Vec2 c = size() * 0.5f;
        // The wider, fainter disc goes first so that the pale inner one lies over it, and the rays
        // are drawn over both.
        list.add_disc(c, 58, GOLD.with_alpha(45 / 255.0f));
        list.add_disc(c, 44, Color::rgba8(255, 255, 200, 60));
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees: i = 2 gives 90 degrees, so that ray ends 62 straight along y
            // from the centre. The rays reach 4 past the outer disc's 58 and stay within the box's
            // half width of 65.
            const float a = static_cast<float>(i) * PI / 4;
            list.add_line(c, c + Vec2{std::cos(a), std::sin(a)} * 62, Color::rgba8(255, 235, 100, 80), 2, true);
        }
    }
};

void add_coin(Node& column) {
    auto* box = column.add_child(std::make_unique<CoinAura>());
    box->set_h_size_flags(SIZE_SHRINK_CENTER);
    auto* coin = box->make_child<TextureRect>(texture_load_cached(files_game_root() + "jeton_icon.svg"), "Coin");
    coin->set_expand(true);
    coin->set_stretch_mode(StretchMode::KeepAspectCentered);
    coin->set_custom_minimum_size({COIN_SIZE, COIN_SIZE});
    coin->set_anchors_and_offsets_preset(LayoutPreset::Center);
    // Half of 96 puts the pivot at (48, 48), the coin's middle. With a pivot in the corner the
    // coin would drift sideways as it scales.
    coin->set_pivot({COIN_SIZE / 2, COIN_SIZE / 2});
    // Breathes about its centre until the dialog closes (the tween dies with the coin).
    auto breath = coin->engine()->create_tween(coin);
    // Two steps of 1.2 seconds make one breath of 2.4 seconds. From the second round on, the scale
    // swings between 0.96 and 1.06, so the coin is at most about 102 wide and stays inside its box
    // of 130.
    breath->tween_property(static_cast<Control*>(coin), &Control::scale, &Control::set_scale, Vec2{1.06f, 1.06f},
                           COIN_BREATH_SECONDS);
    breath->set_trans(Trans::Sine).set_ease(Ease::InOut);
    breath->tween_property(static_cast<Control*>(coin), &Control::scale, &Control::set_scale, Vec2{0.96f, 0.96f},
                           COIN_BREATH_SECONDS);
    // Zero means repeating without end, which the breathing needs because the dialog stays open
    // until its button is pressed.
    breath->set_loops(0);
}

void add_sub_pill(Node& column, const ThemeRecord& theme, const std::string& sub_txt,
                  const std::shared_ptr<Font>& font) {
    auto* pill = column.make_child<PanelContainer>("SubPill");
    pill->set_h_size_flags(SIZE_SHRINK_CENTER);
    // Darkened by 0.4 against the panel's 0.25, so the pill stands out from the panel although
    // both start from the same theme colour.
    pill->add_theme_style_override("panel", flat_box(theme.bg_bottom.darkened(0.4f), GOLD.with_alpha(100 / 255.0f),
                                                     BoxSides::all(1), 14, {16, 6, 16, 6}));
    add_label(*pill, "Sub", sub_txt, {24, Color::rgba8(220, 235, 255)}, font);
}

// Grows from 80 % about a point near the top and fades in, both overshooting a little.
void pop_in(Control& panel, float width) {
    // The width comes from the caller, the same value the column was built with: 500 gives the
    // pivot (250, 200).
    panel.set_pivot({width / 2, POP_PIVOT_Y});
    // The small scale and zero opacity are set before the tween exists, as it starts from the
    // values it finds on the panel.
    panel.set_scale({POP_START_SCALE, POP_START_SCALE});
    panel.set_opacity(0);
    auto pop = panel.engine()->create_tween(&panel);
    pop->tween_property(static_cast<Control*>(&panel), &Control::scale, &Control::set_scale, Vec2{1, 1},
                        POP_GROW_SECONDS);
    pop->set_trans(Trans::Back).set_ease(Ease::Out);
    // Runs beside the growth and ends 0.1 seconds before it. Without parallel() the fade would
    // wait its turn, and the panel would grow unseen for 0.45 seconds.
    pop->parallel().tween_property(static_cast<CanvasItem*>(&panel), &CanvasItem::opacity, &CanvasItem::set_opacity,
                                   1.0f, POP_FADE_SECONDS);
    pop->set_trans(Trans::Back).set_ease(Ease::Out);
}

}  // namespace

void MainMenu::_show_prize_dialog(const std::string& title_txt, const std::string& amount_txt,
                                  const std::string& sub_txt) {
    Global& g = global();
    g.play_goal_music();
    const ThemeRecord& theme = *active_theme;

    ColorRect* dimmer = add_dimmer(0.88f, "PrizeDialog");  // above everything, an open wheel included
    const float width = overlay_width(0.92f, 500);
    VBoxContainer* column = add_dialog_column(*dimmer, accent_panel_look(theme, PRIZE_PANEL), width, 16);
    Label* title = add_label(*column, "Title", title_txt,
                             {44, Color::rgba8(255, 235, 140), 0, {}, Color::rgba8(180, 100, 0, 200), 3}, custom_font);
    add_coin(*column);
    Label* amount = add_label(*column, "Amount", amount_txt,
                              {58, Color::rgba8(255, 225, 40), 0, {}, Color::rgba8(0, 0, 0, 220), 4}, custom_font);
    for (Label* label : {title, amount}) label->set_h_align(HorizontalAlign::Center);
    // An empty text adds no pill at all, since an empty one would still show its border and
    // padding.
    if (!sub_txt.empty()) add_sub_pill(*column, theme, sub_txt, custom_font);

    const OverlayButtonLook close_look{.min_size = {230, 62},
                                       .font_size = 30,
                                       .face = Color::rgba8(40, 155, 75),
                                       .bottom = Color::rgba8(20, 90, 40),
                                       .radius = 16,
                                       .depth = 4.5f,
                                       .pad_x = 36,
                                       .pad_y = 12};
    Button* close = add_overlay_button(*column, "CloseButton", reward_text(g.current_lang, "PRIZE_CLOSE"),
                                       close_look, custom_font);
    // The press handler outlives this call, so it holds a handle it can test instead of a bare
    // pointer to a dimmer that may be gone by then.
    Handle<ColorRect> dialog(dimmer);
    close->pressed.connect(this, [dialog] {
        global().play_click();
        // The free is queued, not immediate, because the button whose press is being handled sits
        // inside the subtree being removed.
        if (dialog) dialog->queue_free();  // its animations end with it
    });
    // The column's parent is the panel, and only that is animated, so the dimmer shows at full
    // strength from the start. The cast is unchecked and relies on add_dialog_column placing the
    // column directly in a Control.
    pop_in(*static_cast<Control*>(column->parent()), width);
}

}  // namespace zf
