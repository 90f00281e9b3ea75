// The squad editor's look and its own texts: its boxes and fields in the current theme and
// the menu font, and the five-language texts that only the editor shows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/render/style_box.h"

namespace zf {

class Button;
class Label;
class MainMenu;
class Node;
class TextField;
struct ThemeRecord;

inline constexpr Color SQUAD_DIMMER = Color::rgba8(0, 0, 0, 180);
inline constexpr Color SQUAD_GOLD = Color::rgba8(255, 215, 0);
inline constexpr Color SQUAD_MESSAGE_COLOR = Color::rgba8(255, 225, 80);

// The editor's own texts in one language; a language without its own entry reads English.
struct SquadTexts {
    std::string_view lang, captain_badge, captain_hint, player_hint, add_player;
};
const SquadTexts& squad_texts(std::string_view lang);

// A label in the menu font, with a dark outline of that many pixels when above 0.
Label* add_squad_text(MainMenu& menu, Node& parent, const std::string& name, const std::string& text, float size,
                      Color color, int outline = 0);

// A button that draws nothing of its own in any state.
void set_no_look(Button& button);

// The menus' raised look with white text in the menu font.
void apply_squad_raised_look(MainMenu& menu, Button& button, Color face, float corner, float depth, float font_size);

// A text field in the menu font, white, on the given box (none: no box of its own).
void style_squad_field(MainMenu& menu, TextField& field, std::shared_ptr<StyleBox> box, float font_size);

std::shared_ptr<StyleBoxFlat> squad_panel_box(const ThemeRecord& theme);
std::shared_ptr<StyleBoxFlat> squad_picker_box(const ThemeRecord& theme);
std::shared_ptr<StyleBoxFlat> squad_badge_box();
// The number box and the name field: their borders show whether the row is the captain's.
std::shared_ptr<StyleBoxFlat> squad_number_box(const ThemeRecord& theme, Color edge);
std::shared_ptr<StyleBoxFlat> squad_name_box(const ThemeRecord& theme, Color edge);

}  // namespace zf
