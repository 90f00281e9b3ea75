// The prompt that invites a guest to connect to the game-services platform after every third
// completed match. It is the only way from the menu back to the title screen, where the
// sign-in itself happens. Its texts are its own; a language without a column shows Turkish.
#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr const char* TITLE_SCREEN = "title";
constexpr Vec2 BUTTON_SIZE{200, 65};
constexpr Color LATER_FACE = Color::rgba8(60, 60, 80, 220);

struct PromptTexts {
    const char* title;
    const char* question;
    const char* connect;
    const char* later;
};

PromptTexts prompt_texts(const std::string& lang) {
    if (lang == "ENG")
        return {"Google Play Connection",
                "Would you like to connect your Google Play account to save stats and join leaderboards?", "CONNECT",
                "LATER"};
    if (lang == "ESP")
        return {"Conexión a Google Play",
                "¿Te gustaría conectar tu cuenta de Google Play para guardar estadísticas y unirte a las tablas de "
                "clasificación?",
                "CONECTAR", "MÁS TARDE"};
    if (lang == "POR")
        return {"Conexão Google Play",
                "Gostaria de ligar a sua conta Google Play para guardar estatísticas e juntar-se às tabelas de "
                "classificação?",
                "CONECTAR", "MAIS TARDE"};
    return {"Google Play Bağlantısı",
            "Maç istatistiklerinizi kaydetmek ve liderlik tablolarına katılmak için Google Play hesabınızı bağlamak "
            "ister misiniz?",
            "BAĞLAN", "DAHA SONRA"};
}

}  // namespace

void MainMenu::show_google_play_prompt() {
    const PromptTexts texts = prompt_texts(global().current_lang);
    ColorRect* layer = add_dimmer(180.0f / 255.0f, "SignInPrompt");
    auto look = flat_box(active_theme->bg_bottom, active_theme->accent, BoxSides::all(3), 20, {40, 35, 40, 35});
    look->shadow_color = Color{0, 0, 0, 0.6f};
    look->shadow_size = 30;
    VBoxContainer* column = add_dialog_column(*layer, look, 600, 25);
    add_dialog_text(*column, texts.title, 40, active_theme->accent);
    add_dialog_text(*column, texts.question, 26, white);
    auto* row = column->make_child<HBoxContainer>("Buttons");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 20);
    Button* later = add_flat_button(*row, texts.later, BUTTON_SIZE, 28, LATER_FACE, white);
    Button* connect = add_flat_button(*row, texts.connect, BUTTON_SIZE, 28, active_theme->accent, white);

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
