// The menu's small builders: the labelled text nearly every page uses, section headers, the
// settings sliders (volumes and the three-step match length) with their shared look, and the
// ON/OFF toggle. Each widget writes straight into the settings' working copy,
// `temp_settings`; the settings overlay decides which widgets exist.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "menu/menu_texts.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr Vec2 VOLUME_SLIDER_SIZE{240, 40};
constexpr Vec2 DURATION_SLIDER_SIZE{280, 40};
constexpr Vec2 TOGGLE_SIZE{200, 60};
constexpr double VOLUME_STEP = 0.05;
constexpr float CAPTION_SIZE = 30;
// The middle lies at 17, which leaves 2 transparent pixels around the disc of radius 15.
constexpr int KNOB_SIZE = 34;
constexpr Color TOGGLE_OFF_FACE = Color::rgba8(40, 45, 55, 230);
constexpr Color TOGGLE_OFF_TEXT = Color::rgba8(180, 180, 180);
constexpr Color KNOB_BODY = Color::rgba8(240, 245, 250);

// The knob: a disc of radius 15 in three rings with a soft one-pixel edge.
Image knob_image(Color centre, Color body, Color rim) {
    Image image;
    image.width = image.height = KNOB_SIZE;
    image.rgba.assign(size_t(KNOB_SIZE) * KNOB_SIZE * 4, 0);
    const float middle = KNOB_SIZE * 0.5f;
    for (int y = 0; y < KNOB_SIZE; ++y)
        for (int x = 0; x < KNOB_SIZE; ++x) {
            // Measures from the centre of the pixel, hence the half, so the disc comes out
            // symmetrical on an even-sized image.
            const float d = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            if (d > 15) continue;
            const Color ring = d <= 5 ? centre : d <= 13 ? body : rim;
            // Opaque up to a distance of 14.5, then fading: 14.8 gives 15 - 14.8 + 0.5 = 0.7, and
            // at the cut-off of 15 it is 0.5.
            image.set_pixel(x, y, ring.with_alpha(std::clamp(15 - d + 0.5f, 0.0f, 1.0f)));
        }
    return image;
}

// Both knob images for an accent colour, made once (the same theme gives the same pixels).
std::pair<TextureId, TextureId> knob_textures(Color accent) {
    // Static, so the textures outlast the menu and are found again when it is rebuilt. The key is
    // the accent's red, green and blue; its alpha plays no part.
    static std::map<std::tuple<float, float, float>, std::pair<TextureId, TextureId>> made;
    // Inserts an empty pair only when the colour is new, so one lookup serves both cases and
    // textures are created just for a fresh entry.
    auto [at, fresh] = made.try_emplace({accent.r, accent.g, accent.b});
    if (fresh)
        at->second = {texture_create(knob_image(accent, KNOB_BODY, accent.lightened(0.2f))),
                      texture_create(knob_image(Color{1, 1, 1, 1}, accent.lightened(0.1f), Color{1, 1, 1, 1}))};
    return at->second;
}

// The duration slider's stop for a stored match length.
int duration_stop(double value) { return value < 0.9 ? 0 : value > 1.1 ? 2 : 1; }

// A missing or wrongly typed entry is replaced with an empty map, so the caller can write a
// channel without checking. The reference points into the working copy itself.
ValueMap& temp_volumes(ValueMap& temp) {
    Value& volumes = temp["vol_settings"];
    if (!volumes.is_map()) volumes = ValueMap{};
    return *volumes.if_map();
}

}  // namespace

// Without a custom font only the size is set and the control keeps the font it has.
void MainMenu::use_menu_font(Control& control, float size) const {
    if (custom_font) control.add_theme_font_override("font", custom_font);
    control.add_theme_font_size_override("font_size", size);
}

// The colour and outline given here are a starting look. The label is registered as standing on
// the background, so the next restyle_texts that reaches it makes the text white and removes the
// outline.
std::unique_ptr<Label> MainMenu::create_label_node(const std::string& key, Color color, float font_size) {
    auto label = std::make_unique<Label>(menu_label_text(global().current_lang, key));
    use_menu_font(*label, font_size);
    label->add_theme_color_override("font_color", color);
    label->add_theme_color_override("font_shadow_color", Color::rgba8(0, 0, 0, 200));
    label->add_theme_constant_override("shadow_offset_y", 2);
    label->add_theme_color_override("font_outline_color", Color::rgba8(0, 0, 0, 220));
    label->add_theme_constant_override("outline_size", 3);
    // The registry's handle refers to the label itself, so it stays good when ownership moves from
    // the returned pointer into the tree.
    register_label(*label, key, LabelKind::label, true);
    return label;
}

void MainMenu::add_section_header(VBoxContainer& column, const std::string& key) {
    Label* header = column.add_child(create_label_node(key, white, 35));
    header->set_h_align(HorizontalAlign::Center);
    // Only listed here; its line colour and thickness come from restyle_texts.
    ui_separators.emplace_back(column.make_child<HSeparator>());
}

// Apart from "MASTER", the id is also the channel's key in the volume map, so it must match the
// name the music code reads.
void MainMenu::add_slider_to_grid(GridContainer& grid, const std::string& id, const std::string& key, double value,
                                  double min_value, double max_value) {
    Label* caption = grid.add_child(create_label_node(key, white, CAPTION_SIZE));
    caption->set_h_size_flags(SIZE_EXPAND_FILL);
    caption->set_v_size_flags(SIZE_SHRINK_CENTER);
    auto* slider = grid.make_child<HSlider>(id + "Slider");
    slider->set_custom_minimum_size(VOLUME_SLIDER_SIZE);
    slider->set_range(min_value, max_value);
    slider->set_step(VOLUME_STEP);
    slider->set_value(value);  // before the handler: building it changes nothing
    apply_modern_slider(*slider);
    slider->value_changed.connect(this, [this, id](double v) {
        Global& g = global();
        ValueMap& volumes = temp_volumes(temp_settings);
        if (id == "MASTER") {
            // The master level lives beside the channel map, not in it, hence the early return
            // before the channel write.
            temp_settings.set("master_vol", v);
            g._apply_bg_music_volume(v, volumes);
            return;
        }
        volumes.set(id, v);
        // Takes the master from the working copy, so a preview reflects a master level that was
        // moved but not yet saved. Channels other than the two music ones are stored without a
        // preview.
        const double master = temp_settings["master_vol"].as_real(g.master_vol);
        if (id == "menu_music") g._apply_bg_music_volume(master, volumes);
        if (id == "music") g._apply_goal_music_volume(master, volumes);
    });
}

void MainMenu::add_magnetic_slider_to_vbox(Control& parent, const std::string& /*id*/, const std::string& key,
                                           double value) {
    auto* column = parent.make_child<VBoxContainer>("DurationSlider");
    column->set_h_size_flags(SIZE_SHRINK_CENTER);
    Label* caption = column->add_child(create_label_node(key, white, CAPTION_SIZE));
    caption->set_h_align(HorizontalAlign::Center);
    auto* slider = column->make_child<HSlider>("SpeedSlider");
    slider->set_custom_minimum_size(DURATION_SLIDER_SIZE);
    slider->set_range(0, 2);
    slider->set_step(1);  // the knob snaps to the three stops
    // Values written by the handler below map back to themselves: 0, 1 and 2. Anything between is
    // sorted by the limits, so 0.5 gives stop 0 and 1.5 gives stop 2. Set before connecting, so
    // building the slider does not write to the copy.
    slider->set_value(duration_stop(value));
    apply_modern_slider(*slider);
    slider->value_changed.connect(this, [this](double stop) {
        // Stored as a whole number because commit_settings reads the entry with as_int.
        temp_settings.set("match_duration", int64_t(std::lround(stop)));
    });
    auto* captions = column->make_child<HBoxContainer>("Stops");
    // The three captions share the width equally, and their alignment puts them under the left
    // end, the middle and the right end of the slider.
    const std::pair<const char*, HorizontalAlign> stops[] = {
        {"DUR_SHORT", HorizontalAlign::Left}, {"DUR_NORMAL", HorizontalAlign::Center}, {"DUR_LONG", HorizontalAlign::Right}};
    for (const auto& [stop_key, align] : stops) {
        Label* stop = captions->add_child(create_label_node(stop_key, white, 24));
        stop->set_h_align(align);
        stop->set_h_size_flags(SIZE_EXPAND_FILL);
    }
}

// Colours are read from active_theme during the call, so it must be set before a slider is built.
void MainMenu::apply_modern_slider(HSlider& slider) {
    auto track = flat_box(active_theme->bg_bottom.darkened(0.35f), Color::rgba8(255, 255, 255, 40), BoxSides::all(1), 6);
    track->expand_margin.top = track->expand_margin.bottom = 4;
    auto filled = flat_box(active_theme->accent, 6);
    // Uses the track's margins so that the filled part is as tall as the track it covers.
    filled->expand_margin = track->expand_margin;
    slider.add_theme_style_override("slider", track);
    slider.add_theme_style_override("grabber_area", filled);
    slider.add_theme_style_override("grabber_area_highlight", filled);
    const auto [normal, highlighted] = knob_textures(active_theme->accent);
    slider.add_theme_icon_override("grabber", normal);
    slider.add_theme_icon_override("grabber_highlight", highlighted);
}

void MainMenu::add_centered_toggle_to_vbox(Control& parent, const std::string& id, const std::string& key, bool state) {
    auto* column = parent.make_child<VBoxContainer>(id + "Toggle");
    column->set_h_size_flags(SIZE_SHRINK_CENTER);
    column->add_theme_constant_override("separation", 10);
    Label* caption = column->add_child(create_label_node(key, white, CAPTION_SIZE));
    caption->set_h_align(HorizontalAlign::Center);
    auto* toggle = column->make_child<Button>("", id + "Button");
    toggle->set_custom_minimum_size(TOGGLE_SIZE);
    toggle->set_h_size_flags(SIZE_SHRINK_CENTER);
    use_menu_font(*toggle, CAPTION_SIZE);
    // An id other than these two leaves the name empty, and the toggle then stores nothing.
    const std::string setting = id == "SHAKE" ? "shake_enabled" : id == "VIBRATION" ? "vibration_enabled" : "";
    Handle<Button> button(toggle);
    // Paints the toggle and stores its state in one step, so the look and the working copy cannot
    // drift apart. The button is held through a handle and the theme is read at each call, so a
    // press uses the accent then in force.
    auto show = [this, button, setting](bool on) {
        auto face = flat_box(on ? active_theme->accent : TOGGLE_OFF_FACE, 15, {12, 10, 12, 10});
        for (const char* look : {"normal", "hover", "pressed", "focus"}) button->add_theme_style_override(look, face);
        const Color text = on ? white : TOGGLE_OFF_TEXT;
        for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
            button->add_theme_color_override(colour, text);
        button->set_text(LANG(on ? "ON" : "OFF"));
        if (!setting.empty()) temp_settings.set(setting, on);
    };
    // Unlike the sliders, this first call already writes the state into the working copy.
    show(state);
    toggle->pressed.connect(this, [this, show, setting, id] {
        // The state is read back from the copy at each press, not remembered by the button. With
        // no stored value vibration counts as on, so a press turns it off, while shake counts as
        // off, so a press turns it on.
        const bool absent_means_on = id == "VIBRATION";
        const Value* now = setting.empty() ? nullptr : temp_settings.find(setting);
        show(!(now ? now->as_bool(absent_means_on) : absent_means_on));
        global().play_click();
    });
}

}  // namespace zf
