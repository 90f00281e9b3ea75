// The title screen's look: its pill buttons, the title panel, and labels in the game font.
// Colours come from the screen's theme record (its accent) or are the title's own greens.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace zf {

class Button;
class Label;
class Node;
class PanelContainer;
struct ThemeRecord;

inline const Color SIGN_IN_IDLE_TEXT = Color::rgba8(220, 230, 245);
inline const Color SIGN_IN_CONNECTED_TEXT = Color::rgba8(100, 255, 140);

// A label in the game font.
Label* add_title_label(Node& parent, const std::string& name, const std::string& text, float size, Color color);

// The glass card that holds the logo, the title and the buttons.
void apply_title_panel_look(PanelContainer& panel, const ThemeRecord& theme);

// PLAY NOW: a green pill with a darker bottom edge and a glow in the accent; lighter when
// hovered; the edge sinks away when pressed.
void apply_play_now_look(Button& button, const ThemeRecord& theme);
// The language button: a dark green pill with an accent border and a bottom edge that
// vanishes when pressed.
void apply_language_look(Button& button, const ThemeRecord& theme);
// The privacy button: a faint white pill, its border in the accent when hovered.
void apply_privacy_look(Button& button, const ThemeRecord& theme);
// The sign-in button, idle or connecting: a faint white pill with a thin border and a
// bottom edge.
void apply_sign_in_idle_look(Button& button);
// The sign-in button once connected: dark green with a green bottom edge, the same in every
// state.
void apply_sign_in_connected_look(Button& button);

}  // namespace zf
