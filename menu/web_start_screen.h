// The web start screen: where the browser build opens. The game's title, one play button
// and the studio's address on the theme's background. The play button is the player's first
// gesture on the page, which browsers require before they play sound: it starts the menu
// music and opens the main menu at once, without the loading card and without a click sound.
// It loads nothing and offers no sign-in: the shared state read the saves when it was made.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/control.h"

namespace zf {

class Button;
class Label;

class WebStartScreen : public Control {
public:
    static constexpr const char* DISPLAY_FONT = "IMPACT.TTF";
    static constexpr const char* PLAY_TEXT = "OYNA";  // the same in every language
    static constexpr const char* MAIN_MENU_PATH = "main_menu";

    WebStartScreen();

    std::string studio_web_url;  // the studio's address (a build setting)
    Button* play_btn = nullptr;
    Label* title_lbl = nullptr;
    Label* address_lbl = nullptr;

    void _on_start_pressed();
    void ready() override;
};

std::unique_ptr<Node> make_web_start_screen();

}  // namespace zf
