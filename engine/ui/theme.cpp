// The engine's default look: dark slate boxes, light text and one blue accent. Each control
// type gets its entries here, under the same type name the control reports.
#include "engine/ui/theme.h"

#include "engine/core/log.h"

namespace zf {

namespace {

// The palette is read once, when the default theme is first built; shades such as the
// half-transparent disabled button are derived from it below.
constexpr Color TEXT{0.92f, 0.93f, 0.95f, 1};
constexpr Color TEXT_DIM{0.55f, 0.58f, 0.63f, 1};
constexpr Color SURFACE{0.18f, 0.2f, 0.25f, 1};
constexpr Color SURFACE_HOVER{0.24f, 0.27f, 0.33f, 1};
constexpr Color SURFACE_PRESSED{0.13f, 0.15f, 0.19f, 1};
constexpr Color PANEL{0.11f, 0.12f, 0.15f, 1};
constexpr Color ACCENT{0.29f, 0.56f, 0.89f, 1};

// Normal, hover, pressed, disabled and focus looks shared by buttons and drop-downs.
void add_button_looks(Theme& t, const char* type) {
    // All four state boxes share these margins and the corner radius, so a change of state neither
    // moves the text nor changes the size.
    const BoxSides margins{14, 8, 14, 8};
    t.styles.set(type, "normal", flat_box(SURFACE, 6, margins));
    t.styles.set(type, "hover", flat_box(SURFACE_HOVER, 6, margins));
    t.styles.set(type, "pressed", flat_box(SURFACE_PRESSED, 6, margins));
    t.styles.set(type, "disabled", flat_box(SURFACE.with_alpha(0.5f), 6, margins));
    // An empty box is registered rather than nothing, so a lookup of "focus" finds a style instead
    // of null.
    t.styles.set(type, "focus", std::make_shared<StyleBoxEmpty>());
    t.colors.set(type, "font_color", TEXT);
    t.colors.set(type, "font_hover_color", Color{1, 1, 1, 1});
    t.colors.set(type, "font_pressed_color", Color{1, 1, 1, 1});
    t.colors.set(type, "font_disabled_color", TEXT_DIM);
    t.colors.set(type, "font_outline_color", Color{0, 0, 0, 1});
    // Alpha 0 hides the shadow until a control overrides this colour; the offsets below are then
    // already in place.
    t.colors.set(type, "font_shadow_color", Color{0, 0, 0, 0});
    t.constants.set(type, "shadow_offset_x", 1);
    t.constants.set(type, "shadow_offset_y", 1);
    t.constants.set(type, "h_separation", 6);
}

void add_label(Theme& t) {
    t.colors.set("Label", "font_color", TEXT);
    t.colors.set("Label", "font_outline_color", Color{0, 0, 0, 1});
    t.colors.set("Label", "font_shadow_color", Color{0, 0, 0, 0});
    t.constants.set("Label", "shadow_offset_x", 1);
    t.constants.set("Label", "shadow_offset_y", 1);
}

void add_drop_down_and_popup(Theme& t) {
    // Lookup goes by the exact type name and does not fall back from one type to another, so the
    // button looks are stored a second time under "DropDown".
    add_button_looks(t, "DropDown");
    t.constants.set("DropDown", "arrow_margin", 8);
    t.styles.set("PopupList", "panel", flat_box(PANEL, SURFACE_HOVER, BoxSides::all(1), 6, {6, 6, 6, 6}));
    t.styles.set("PopupList", "hover", flat_box(ACCENT, 4, {10, 6, 10, 6}));
    t.colors.set("PopupList", "font_color", TEXT);
    t.colors.set("PopupList", "font_hover_color", Color{1, 1, 1, 1});
    t.constants.set("PopupList", "v_separation", 2);
}

void add_text_field(Theme& t) {
    t.styles.set("TextField", "normal", flat_box(PANEL, SURFACE_HOVER, BoxSides::all(1), 4, {10, 6, 10, 6}));
    auto focus = flat_box(Color{0, 0, 0, 0}, ACCENT, BoxSides::all(2), 4, {10, 6, 10, 6});
    // This box is drawn over the normal one, whose fill has to stay visible, so only the border is
    // wanted. Its margins match the normal box.
    focus->draw_center = false;
    t.styles.set("TextField", "focus", focus);
    t.colors.set("TextField", "font_color", TEXT);
    t.colors.set("TextField", "font_placeholder_color", TEXT_DIM);
    t.colors.set("TextField", "caret_color", TEXT);
    t.colors.set("TextField", "clear_button_color", TEXT_DIM);
    t.constants.set("TextField", "caret_width", 2);
}

void add_range_controls(Theme& t) {
    t.styles.set("Slider", "slider", flat_box(SURFACE, 3, {0, 3, 0, 3}));
    t.styles.set("Slider", "grabber_area", flat_box(ACCENT, 3, {0, 3, 0, 3}));
    t.styles.set("Slider", "grabber_area_highlight", flat_box(ACCENT.lightened(0.2f), 3, {0, 3, 0, 3}));
    t.colors.set("Slider", "grabber_color", TEXT);
    t.colors.set("Slider", "grabber_highlight_color", Color{1, 1, 1, 1});
    t.constants.set("Slider", "grabber_radius", 11);
    t.styles.set("ProgressBar", "background", flat_box(SURFACE, 4, {}));
    t.styles.set("ProgressBar", "fill", flat_box(ACCENT, 4, {}));
}

void add_scroll_bar(Theme& t) {
    // Translucent white lets what lies behind the bar show through. The grabber's alpha climbs
    // from 0.3 to 0.45 to 0.6 as it is hovered and then pressed.
    t.styles.set("ScrollBar", "scroll", flat_box(Color{1, 1, 1, 0.06f}, 3, {}));
    t.styles.set("ScrollBar", "grabber", flat_box(Color{1, 1, 1, 0.3f}, 3, {}));
    t.styles.set("ScrollBar", "grabber_highlight", flat_box(Color{1, 1, 1, 0.45f}, 3, {}));
    t.styles.set("ScrollBar", "grabber_pressed", flat_box(Color{1, 1, 1, 0.6f}, 3, {}));
    t.constants.set("ScrollBar", "thickness", 8);
}

void add_panels_and_containers(Theme& t) {
    t.styles.set("Panel", "panel", flat_box(PANEL, 8, {}));
    t.styles.set("PanelContainer", "panel", flat_box(PANEL, 8, {}));
    t.constants.set("BoxContainer", "separation", 4);
    t.constants.set("GridContainer", "h_separation", 4);
    t.constants.set("GridContainer", "v_separation", 4);
    for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
        t.constants.set("MarginContainer", side, 0);
    // Each direction needs a box of its own: the theme holds styles by shared pointer, so a single
    // box could not be upright for one type and level for the other.
    for (bool vertical : {false, true}) {
        const char* type = vertical ? "VSeparator" : "HSeparator";
        auto line = std::make_shared<StyleBoxLine>();
        line->color = SURFACE_HOVER;
        line->thickness = 2;
        line->vertical = vertical;
        t.styles.set(type, "separator", line);
        t.constants.set(type, "separation", 4);
    }
}

// The calls can run in any order, because no two of them write under the same type name. The font
// stays null here and is filled in by ui_set_default_font or, failing that, by ui_default_font.
Theme build_default_theme() {
    Theme t;
    add_label(t);
    add_button_looks(t, "Button");
    add_drop_down_and_popup(t);
    add_text_field(t);
    add_range_controls(t);
    add_scroll_bar(t);
    add_panels_and_containers(t);
    return t;
}

}  // namespace

// The local static is built on the first call, and later calls return the same object. Callers get
// a writable reference, and the style boxes in it are shared pointers, so changing a box found
// here changes it for every control that uses the entry.
Theme& default_theme() {
    static Theme theme = build_default_theme();
    return theme;
}

void ui_set_default_font(const std::vector<std::string>& face_paths) {
    // The result is dereferenced at once, so font_load has to return an object even when no face
    // loads. That object is stored as well, which keeps ui_default_font from reporting a missing
    // font again.
    std::shared_ptr<Font> font = font_load(face_paths);
    if (!font->valid()) log_line("[UI] no face of the default font loaded; text will not show");
    default_theme().default_font = std::move(font);
}

std::shared_ptr<Font> ui_default_font() {
    Theme& theme = default_theme();
    if (!theme.default_font) {
        log_line("[UI] no default font set; text will not show");
        theme.default_font = font_load({});
    }
    return theme.default_font;
}

}  // namespace zf
