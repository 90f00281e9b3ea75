// The squad editor's boxes, fields and buttons, and its own texts.
#include "menu/squad_editor_look.h"

#include <array>

#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"

namespace zf {

namespace {

// English first: it stands in for a language without its own row.
constexpr std::array<SquadTexts, 5> SQUAD_TEXTS = {{
    {"ENG", "\u2605 CAPTAIN", "Captain Name...", "Player Name...", "+ ADD PLAYER"},
    {"TR", "\u2605 KAPTAN", "Kaptan Ad\u0131...", "Oyuncu Ad\u0131...", "+ OYUNCU EKLE"},
    {"ESP", "\u2605 CAPIT\u00C1N", "Nombre del Capit\u00E1n...", "Nombre del Jugador...", "+ A\u00D1ADIR JUGADOR"},
    {"POR", "\u2605 CAPIT\u00C3O", "Nome do Capit\u00E3o...", "Nome do Jogador...", "+ ADICIONAR JOGADOR"},
    {"ITA", "\u2605 CAPITANO", "Nome del Capitano...", "Nome del Giocatore...", "+ AGGIUNGI GIOCATORE"},
}};

// Shared by the number box and the name field, so the borders in a row match. The fourth width is
// the bottom edge, 2.5 against 1.5 elsewhere.
constexpr BoxSides ROW_BORDERS{1.5f, 1.5f, 1.5f, 2.5f};

}  // namespace

// The code must match exactly, capitals included: "TR" finds the Turkish row, while "tr" or an
// unknown code falls through to the first one. The reference points into the constant table, so
// callers may keep it.
const SquadTexts& squad_texts(std::string_view lang) {
    for (const SquadTexts& row : SQUAD_TEXTS)
        if (row.lang == lang) return row;
    return SQUAD_TEXTS.front();
}

Label* add_squad_text(MainMenu& menu, Node& parent, const std::string& name, const std::string& text, float size,
                      Color color, int outline) {
    LabelLook look{size, color};
    look.outline = outline;
    return add_label(parent, name, text, look, menu.custom_font);
}

void set_no_look(Button& button) {
    // One empty box serves all five states. A state left out of the list would keep the look it
    // already had.
    auto none = std::make_shared<StyleBoxEmpty>();
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
        button.add_theme_style_override(state, none);
}

void apply_squad_raised_look(MainMenu& menu, Button& button, Color face, float corner, float depth, float font_size) {
    apply_3d_style_to_button(button, face, std::nullopt, corner, depth, 10, 6);
    // Only these three states turn white here; the text colour of a disabled button is not set.
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        button.add_theme_color_override(colour, menu.white);
    menu.use_menu_font(button, font_size);
}

void style_squad_field(MainMenu& menu, TextField& field, std::shared_ptr<StyleBox> box, float font_size) {
    // A null box becomes an empty one, so "normal" is overridden either way.
    if (!box) box = std::make_shared<StyleBoxEmpty>();
    field.add_theme_style_override("normal", box);
    field.add_theme_style_override("focus", std::make_shared<StyleBoxEmpty>());  // alike when focused
    menu.use_menu_font(field, font_size);
    field.add_theme_color_override("font_color", menu.white);
}

// Each call makes a new box, which the caller may alter without changing another panel.
std::shared_ptr<StyleBoxFlat> squad_panel_box(const ThemeRecord& theme) {
    auto box = flat_box(theme.bg_bottom.darkened(0.18f), theme.accent, {3, 3, 3, 5}, 24, BoxSides::all(24));
    box->shadow_color = Color::rgba8(0, 0, 0, 160);
    box->shadow_size = 30;
    box->shadow_offset = {0, 10};
    return box;
}

std::shared_ptr<StyleBoxFlat> squad_picker_box(const ThemeRecord& theme) {
    auto box = squad_panel_box(theme);
    // Recolours the fresh box from squad_panel_box, so the editor's own panel stays darker than
    // the theme's background while the picker's is lighter.
    box->bg_color = theme.bg_bottom.lightened(0.06f);  // so that the team buttons stand out
    return box;
}

// Takes no theme: the badge is the same gold under all of them, with a fill of only 18% opacity.
std::shared_ptr<StyleBoxFlat> squad_badge_box() {
    return flat_box(SQUAD_GOLD.with_alpha(0.18f), SQUAD_GOLD, BoxSides::all(1.5f), 10, {6, 4, 6, 4});
}

// Slightly darker than the name field, with 6 of side padding instead of 12, as it holds only a
// few characters.
std::shared_ptr<StyleBoxFlat> squad_number_box(const ThemeRecord& theme, Color edge) {
    return flat_box(theme.bg_bottom.darkened(0.35f), edge, ROW_BORDERS, 10, {6, 2, 6, 2});
}

std::shared_ptr<StyleBoxFlat> squad_name_box(const ThemeRecord& theme, Color edge) {
    return flat_box(theme.bg_bottom.darkened(0.3f), edge, ROW_BORDERS, 10, {12, 2, 12, 2});
}

}  // namespace zf
