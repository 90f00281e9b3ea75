// The prompt that invites a guest to connect to the game-services platform after every third
// completed match. It is the only way from the menu back to the title screen, where the
// sign-in itself happens.
#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "menu/sign_in_texts.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr const char* TITLE_SCREEN = "title";
constexpr Vec2 BUTTON_SIZE{200, 65};
constexpr Color LATER_FACE = Color::rgba8(60, 60, 80, 220);

// The text of a row in the current language.
std::string prompt_text(std::string_view key) {
    return std::string(sign_in_prompt_texts().text(global().current_lang, key).value_or(key));
}

constexpr std::string_view TR_TITLE = "Google Play Bağlantısı";
constexpr std::string_view TR_QUESTION =
    "Maç istatistiklerinizi kaydetmek ve liderlik tablolarına katılmak için Google Play hesabınızı bağlamak ister "
    "misiniz?";
constexpr std::string_view TR_CONNECT = "BAĞLAN";
constexpr std::string_view TR_LATER = "DAHA SONRA";

constexpr TextRow PROMPT_ROWS[] = {
    {"TITLE", {{TR_TITLE, "Google Play Connection", "Conexión a Google Play", "Conexão Google Play", TR_TITLE}}},
    {"QUESTION",
     {{TR_QUESTION, "Would you like to connect your Google Play account to save stats and join leaderboards?",
       "¿Te gustaría conectar tu cuenta de Google Play para guardar estadísticas y unirte a las tablas de "
       "clasificación?",
       "Gostaria de ligar a sua conta Google Play para guardar estatísticas e juntar-se às tabelas de classificação?",
       TR_QUESTION}}},
    {"CONNECT", {{TR_CONNECT, "CONNECT", "CONECTAR", "CONECTAR", TR_CONNECT}}},
    {"LATER", {{TR_LATER, "LATER", "MÁS TARDE", "MAIS TARDE", TR_LATER}}},
};

constexpr TextTable PROMPT_TEXTS{PROMPT_ROWS, LanguageFallback::Turkish};

}  // namespace

const TextTable& sign_in_prompt_texts() { return PROMPT_TEXTS; }

void MainMenu::show_google_play_prompt() {
    ColorRect* layer = add_dimmer(180.0f / 255.0f, "SignInPrompt");
    auto look = flat_box(active_theme->bg_bottom, active_theme->accent, BoxSides::all(3), 20, {40, 35, 40, 35});
    look->shadow_color = Color{0, 0, 0, 0.6f};
    look->shadow_size = 30;
    VBoxContainer* column = add_dialog_column(*layer, look, 600, 25);
    add_dialog_text(*column, prompt_text("TITLE"), 40, active_theme->accent);
    add_dialog_text(*column, prompt_text("QUESTION"), 26, white);
    auto* row = column->make_child<HBoxContainer>("Buttons");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 20);
    Button* later = add_flat_button(*row, prompt_text("LATER"), BUTTON_SIZE, 28, LATER_FACE, white);
    Button* connect = add_flat_button(*row, prompt_text("CONNECT"), BUTTON_SIZE, 28, active_theme->accent, white);

    // Both answers put the next prompt three completed matches away.
    Handle<ColorRect> prompt(layer);
    auto answer = [prompt] {
        Global& g = global();
        g.play_click();
        g.matches_played_since_prompt = 0;
        g.save_progression();
        if (prompt) prompt->queue_free();
    };
    later->pressed.connect(this, answer);
    connect->pressed.connect(this, [this, answer] {
        answer();
        // Only in memory: the title screen reloads the saved "guest" and offers the sign-in.
        global().login_method = "google";
        engine()->change_screen(TITLE_SCREEN);
    });
}

}  // namespace zf
