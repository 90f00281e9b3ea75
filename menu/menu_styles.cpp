// The labelled-control registry and update_theme_visuals, the one refresh that brings the
// whole menu into line with the theme and the language in force. Each step skips a control
// that does not exist yet or any more, so the refresh may run at any point of the start-up
// and with tab pages still unbuilt.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/data/text.h"
#include "engine/ui/ui.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "menu/menu_texts.h"
#include "state/global.h"

namespace zf {

namespace {

// The face colours of the random buttons are fixed, so only their borders follow the theme's
// accent.
constexpr Color RANDOM_FACE = Color::rgba8(10, 18, 32, 230);
constexpr Color RANDOM_HOVER = Color::rgba8(18, 30, 52, 240);
constexpr Color BACKGROUND_SHADOW = Color::rgba8(0, 0, 0, 150);
constexpr float BACKGROUND_SHADOW_DROP = 4;
constexpr float LIGHT_TEXT_THRESHOLD = 0.65f;

// A copy of a button's flat style with another face and border.
void recolour_style(Button& button, const char* state, Color face, Color border) {
    // Gives null when the state has no style or one that is not a flat box; the button then keeps
    // its look for that state.
    const auto* current = dynamic_cast<const StyleBoxFlat*>(button.theme_style(state));
    if (!current) return;
    // The edit goes into a clone because the style in force is only readable here and may serve
    // other states or controls as well. Corners, margins and the rest of the look carry over, so
    // only the two colours differ.
    auto copy = std::static_pointer_cast<StyleBoxFlat>(current->clone());
    copy->bg_color = face;
    copy->border_color = border;
    button.add_theme_style_override(state, copy);
}

constexpr Color DARK_TEXT = Color::rgba8(15, 25, 35);

// Brightness of a face, by the weights the start button was tuned with.
float face_brightness(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

// Callers keep the address of the result in active_theme, so the record has to outlive the menu's
// use of it.
const ThemeRecord& menu_theme(std::string_view name) { return find_theme_or(name, SCREEN_FALLBACK_THEME); }

// The language is read at each call, so a switch of language shows in the next text asked for;
// nothing has to be rebuilt here. A key the table lacks comes back as the text itself.
std::string MenuLang::operator()(std::string_view key) const { return menu_text(global().current_lang, key); }

std::string MenuLang::operator()(std::string_view key, std::string_view fallback) const {
    return menu_text(global().current_lang, key, fallback);
}

// The entry holds a handle, not ownership: once the control is gone the handle tests false and the
// refresh skips, then drops, the entry. The key is stored rather than the text, which lets retext
// fill it in again in another language.
void MainMenu::register_label(Control& node, std::string key, LabelKind type, bool on_bg) {
    ui_labels.push_back({Handle<Control>(&node), std::move(key), type, on_bg});
}

// Brightness must exceed the threshold for dark text; a face exactly on it gets white. A face of
// (0.9, 0.8, 0.2) weighs 0.2691 + 0.4696 + 0.0228 = 0.7615 and gets dark text, while pure red
// weighs 0.299 and gets white.
Color MainMenu::text_on_face(Color face) const {
    return face_brightness(face) > LIGHT_TEXT_THRESHOLD ? DARK_TEXT : white;
}

// Reads active_theme, so it needs a theme to be in force. The row under the pointer is filled with
// the accent, which is why its text turns from white to black.
void MainMenu::style_popup_menu(PopupList* popup) {
    if (!popup) return;
    popup->add_theme_style_override("panel", flat_box(active_theme->bg_bottom, active_theme->accent, BoxSides::all(3),
                                                       12, {15, 10, 15, 10}));
    popup->add_theme_style_override("hover", flat_box(active_theme->accent, 8, {15, 8, 15, 8}));
    use_menu_font(*popup, 32);
    popup->add_theme_color_override("font_color", white);
    popup->add_theme_color_override("font_hover_color", Color{0, 0, 0, 1});
}

void MainMenu::update_theme_visuals() {
    const Global& g = global();
    const ThemeRecord& theme = menu_theme(g.current_theme);
    // Set before any restyle step, since those steps read active_theme without testing it.
    active_theme = &theme;
    bg_grad = {theme.bg_top, theme.bg_bottom};
    if (background) background->queue_redraw();
    restyle_corner_buttons();
    // An open burger overlay is closed rather than recoloured. Its removal is only queued, so the
    // handle is emptied at once to keep the menu from treating the dying overlay as open.
    if (burger_menu_overlay) burger_menu_overlay->queue_free();
    burger_menu_overlay = {};
    restyle_nav_bar();
    restyle_filters();
    restyle_start_button();
    restyle_random_buttons();
    // Null means no limit: every registered text, separator and statistic value is brought up to
    // date.
    restyle_texts(nullptr);
    restyle_list_scroll_bar();
    if (league_dropdown_home) style_popup_menu(league_dropdown_home->popup());
    if (league_dropdown_away) style_popup_menu(league_dropdown_away->popup());
    // The team lists are filled together, so with only one of them built this step waits for a
    // later refresh.
    if (home_list && away_list) populate_teams();
    // Entries of destroyed controls are removed here, outside the loop of restyle_texts, which
    // only skips them; erasing while it walks ui_labels would upset its iteration.
    std::erase_if(ui_labels, [](const LabelEntry& entry) { return !entry.node; });
    // The flag stops recursion: should rebuilding the shop lead back into this refresh, the inner
    // call finds it set and passes over the shop.
    if (!is_refreshing_shop) {
        is_refreshing_shop = true;
        _refresh_shop_tab();
        is_refreshing_shop = false;
    }
    // A flag of its own, so an inner refresh started by the shop can still rebuild the statistics,
    // but one started by the statistics cannot do so again.
    if (!is_refreshing_stats) {
        is_refreshing_stats = true;
        _refresh_stats_tab();
        is_refreshing_stats = false;
    }
}

// With a node given, only controls below it are touched, so a single page or overlay can be
// brought into line without the cost of the whole menu. Requires active_theme to be set.
void MainMenu::restyle_texts(const Node* within) {
    const auto inside = [within](const Node* node) { return !within || within->is_ancestor_of(node); };
    const ThemeRecord& theme = *active_theme;
    for (const Handle<Separator>& separator : ui_separators) {
        if (!separator || !inside(separator.get())) continue;
        auto line = std::make_shared<StyleBoxLine>();
        line->color = theme.bg_bottom;
        line->thickness = 3;
        separator->add_theme_style_override("separator", line);
    }
    // The group is looked up across the engine and may hold any kind of node, so the cast picks
    // out the labels and the ancestor test keeps to the part asked for.
    for (Node* node : engine()->group_members("ThemeStatValueNodes")) {
        auto* value = dynamic_cast<Label*>(node);
        if (!value || !inside(value)) continue;
        value->add_theme_color_override("font_color", theme.accent);
        value->add_theme_color_override("font_shadow_color", theme.accent.darkened(0.5f));
    }
    for (const LabelEntry& entry : ui_labels) {
        if (!entry.node || !inside(entry.node.get())) continue;
        retext(entry);
        recolour(entry);
    }
}

// The text of one registered control in the current language; a control of another type
// than its kind names keeps its text.
void MainMenu::retext(const LabelEntry& entry) {
    const Global& g = global();
    auto* label = dynamic_cast<Label*>(entry.node.get());
    auto* button = dynamic_cast<Button*>(entry.node.get());
    // The kind decides both the source of the text and the control type expected. The currency and
    // language kinds take their value from the shared state, so their entry's key is not read.
    switch (entry.type) {
        case LabelKind::label:
            if (label) label->set_text(LANG(entry.key));
            break;
        case LabelKind::label_upper:
            if (label) label->set_text(text_to_upper(LANG(entry.key)));
            break;
        case LabelKind::label_team_stats:
            // Filling comes before upper-casing: the other way round would turn the %s placeholder
            // into %S and leave the team name in its own case.
            if (label) label->set_text(text_to_upper(text_format(LANG(entry.key), g.favorite_team)));
            break;
        case LabelKind::button:
            if (button) button->set_text(LANG(entry.key));
            break;
        case LabelKind::placeholder:
            if (auto* field = dynamic_cast<TextField*>(entry.node.get())) field->set_placeholder(LANG(entry.key));
            break;
        case LabelKind::button_lang:
            if (button) button->set_text(" " + g.current_lang);
            break;
        case LabelKind::currency_val:
            if (label) label->set_text(std::to_string(g.ad_credits));
            break;
        case LabelKind::currency:
            // With 250 credits this reads "250 " followed by the CURRENCY text of the current
            // language.
            if (label) label->set_text(std::to_string(g.ad_credits) + " " + LANG("CURRENCY"));
            break;
    }
}

// Controls on the background and registered buttons get white text with a dark shadow.
void MainMenu::recolour(const LabelEntry& entry) {
    // Labels off the background keep the colours they were built with; a registered button passes
    // wherever it stands.
    if (!entry.on_bg && entry.type != LabelKind::button) return;
    // The handle is followed without a test because restyle_texts has already skipped entries
    // whose control is gone.
    Control& control = *entry.node;
    if (auto* label = dynamic_cast<Label*>(&control)) {
        label->add_theme_color_override("font_color", white);
        // Drops the outline that create_label_node gives its labels; from here on the shadow alone
        // sets the text off.
        label->remove_theme_constant_override("outline_size");
    } else if (auto* button = dynamic_cast<Button*>(&control)) {
        for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
            button->add_theme_color_override(colour, white);
    } else {
        // Any other control, such as a text field with a registered placeholder, gets neither the
        // white text nor the shadow.
        return;
    }
    control.add_theme_color_override("font_shadow_color", BACKGROUND_SHADOW);
    control.add_theme_constant_override("shadow_offset_y", BACKGROUND_SHADOW_DROP);
}

// The language pill's normal look follows the theme; its hover and pressed looks keep the
// colours it was built with. The burger button follows in every state.
void MainMenu::restyle_corner_buttons() {
    const ThemeRecord& theme = *active_theme;
    const Color face = theme.bg_bottom.darkened(0.2f);
    if (lang_btn) {
        recolour_style(*lang_btn, "normal", face, theme.accent);
        // Must follow the recolouring above, because focus is cloned from the normal look as it
        // stands at this moment.
        lang_btn->add_theme_style_override("focus", lang_btn->theme_style("normal")->clone());
    }
    if (burger_btn) {
        recolour_style(*burger_btn, "normal", face, theme.accent);
        recolour_style(*burger_btn, "focus", face, theme.accent);
        recolour_style(*burger_btn, "hover", theme.bg_bottom.darkened(0.1f), theme.accent.lightened(0.2f));
        recolour_style(*burger_btn, "pressed", face, theme.accent);
    }
}

void MainMenu::restyle_nav_bar() {
    if (!nav_bar_panel) return;
    if (const auto* current = dynamic_cast<const StyleBoxFlat*>(nav_bar_panel->theme_style("panel"))) {
        auto look = std::static_pointer_cast<StyleBoxFlat>(current->clone());
        look->bg_color = active_theme->bg_top.with_alpha(0.97f);
        look->border_color = active_theme->accent.darkened(0.4f);
        nav_bar_panel->add_theme_style_override("panel", look);
    }
    // Runs even when the panel's style is not a flat box, so the indicators are redrawn for the
    // new theme either way.
    for (const NavBarButton& entry : nav_bar_btns)
        if (entry.indicator) entry.indicator->queue_redraw();
}

// Both league filters and both search fields share one look.
void MainMenu::restyle_filters() {
    auto look = flat_box(active_theme->bg_bottom, active_theme->accent.darkened(0.5f), {0, 0, 0, 3}, 12, {20, 0, 20, 0});
    for (DropDown* filter : {league_dropdown_home.get(), league_dropdown_away.get()}) {
        if (!filter) continue;
        // All four states get the same box, so a filter's frame does not change under the pointer
        // or while pressed.
        for (const char* state : {"normal", "hover", "pressed", "focus"}) filter->add_theme_style_override(state, look);
    }
    for (TextField* search : {search_bar_home.get(), search_bar_away.get()}) {
        if (!search) continue;
        search->add_theme_style_override("normal", look);
        search->add_theme_style_override("focus", look);
    }
}

// The start button in the theme's top colour, its text dark on a light face.
void MainMenu::restyle_start_button() {
    if (!start_match_btn) return;
    const Color face = active_theme->bg_top;
    apply_3d_style_to_button(*start_match_btn, face, face.darkened(0.35f), 20, 6, 20, 12);
    // The caption is a child label, not the button's own text, so it has to be coloured
    // separately.
    if (auto* text = start_match_btn->get_node_as<Label>("ButtonLabel")) {
        const Color colour = text_on_face(face);
        // text_on_face returns either white or DARK_TEXT, so anything but white means the face was
        // judged light. Dark text then gets a pale shadow, white text a dark one.
        const bool light_face = colour != white;
        text->add_theme_color_override("font_color", colour);
        text->add_theme_color_override("font_shadow_color",
                                       light_face ? Color{1, 1, 1, 0.4f} : Color::rgba8(0, 0, 0, 160));
        text->add_theme_constant_override("shadow_offset_y", light_face ? 2 : 3);
    }
    // Comes last so that whatever it sets for the button's present state stands over the look just
    // applied.
    _update_start_button_display();
}

void MainMenu::restyle_random_buttons() {
    const Color accent = active_theme->accent;
    for (Button* random : {rand_h_btn.get(), rand_a_btn.get()}) {
        if (!random) continue;
        recolour_style(*random, "normal", RANDOM_FACE, accent);
        recolour_style(*random, "focus", RANDOM_FACE, accent);
        recolour_style(*random, "hover", RANDOM_HOVER, accent.lightened(0.2f));
        recolour_style(*random, "pressed", RANDOM_FACE, accent);
    }
}

void MainMenu::restyle_list_scroll_bar() {
    if (!main_scroll) return;
    auto grabber = flat_box(active_theme->accent.darkened(0.2f), 3);
    // Negative margins pull the drawn grabber in by 14 at the top and the bottom instead of
    // enlarging it.
    grabber->expand_margin.top = grabber->expand_margin.bottom = -14;
    for (const char* state : {"grabber", "grabber_highlight", "grabber_pressed"})
        main_scroll->v_bar()->add_theme_style_override(state, grabber);
}

}  // namespace zf
