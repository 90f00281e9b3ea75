// The raised button, the look nearly every button of the game wears: a face with a thick bottom
// edge (and, for some, thin sides and top) that sinks while the button is pressed, the content
// moving down by as much.
//
// One construction serves every raised button: the match's own buttons describe theirs with a
// RaisedLook; the menus use the shorter create_3d_button_style / apply_3d_style_to_button,
// which fill a RaisedLook from a background colour and whole-pixel sizes.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/types.h"
#include "engine/render/style_box.h"

namespace zf {

class Button;
class Font;

struct RaisedLook {
    Color face;
    Color hover_face;
    Color border;          // every border, the thick bottom edge included
    float side_border = 0; // left, top and right; 0 for a bottom edge alone
    float bottom = 4;      // bottom edge when up
    float pressed_bottom = 2;
    float corner = 18;
    BoxSides margins{14, 10, 14, 10};
    std::optional<Color> disabled_face;    // unset: the face at 60 % of its alpha
    std::optional<Color> disabled_border;  // unset: the border
};

// The five looks of a button; focus is the normal style itself.
struct RaisedStyles {
    std::shared_ptr<StyleBoxFlat> normal, hover, pressed, disabled, focus;
};

// Normal and hover show the full bottom edge; pressed shrinks it to pressed_bottom and moves
// the content down by the difference (the bottom margin never below 0); disabled is normal in
// the disabled colours.
RaisedStyles raised_styles(const RaisedLook& look);

// Puts the five looks on the button (replacing any earlier ones).
void apply_raised_styles(Button& button, const RaisedStyles& styles);

// The match's buttons: the raised looks, text in the given colour (faded with a disabled
// button) and font (kept when null).
void apply_raised_look(Button& button, const RaisedLook& look, Color text, const std::shared_ptr<Font>& font);

// The menus' raised look: background bg; bottom edge of depth in bottom (bg darkened by 0.32
// when not given), taken away while pressed; hover bg lightened by 0.08; disabled a fixed dark
// slate. radius, depth and the paddings count in whole pixels (3.5 draws 3).
RaisedStyles create_3d_button_style(Color bg, std::optional<Color> bottom = std::nullopt, float radius = 14,
                                    float depth = 4, float pad_x = 20, float pad_y = 10);

// Builds that set and puts it on the button; a later call replaces all five looks.
void apply_3d_style_to_button(Button& button, Color bg, std::optional<Color> bottom = std::nullopt, float radius = 14,
                              float depth = 4, float pad_x = 20, float pad_y = 10);

}  // namespace zf
