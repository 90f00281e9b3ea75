// The menu's start-up, its outside-service listeners and leaving the tree.
//
// The start-up runs once per visit, when the screen enters the tree, in two halves: the
// first reloads the saved state, hooks the menu to the advertising service and draws the
// background alone; one frame later the rest is built. Pages are sized to the screen at the
// end of that second frame, and the sign-in prompt, when due, opens after that.
#include "menu/main_menu.h"
#include "menu/settings_copy.h"

#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/advertising.h"
#include "engine/render/font.h"
#include "engine/ui/ui.h"
#include "state/global.h"
#include "state/loading_card.h"

namespace zf {

namespace {

constexpr float TABLET_RATIO = 1.9f;  // height / width below this is the wide layout
constexpr float CONTENT_MARGIN = 32;
constexpr float MAX_CONTENT_WIDTH = 660;
constexpr int PROMPT_AFTER_MATCHES = 3;

// Paints the full-screen background from the menu's gradient.
class MenuBackground : public Control {
public:
    explicit MenuBackground(const BackgroundGradient& gradient) : Control("Background"), gradient_(gradient) {
        set_mouse_filter(MouseFilter::Ignore);
    }
    void draw(DrawList& list) override { list.add_gradient_rect({0, 0, size().x, size().y}, gradient_.top, gradient_.bottom); }

private:
    const BackgroundGradient& gradient_;
};

}  // namespace

MainMenu::MainMenu() : Control("MainMenu") {
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    set_mouse_filter(MouseFilter::Ignore);
    set_unhandled_input(true);
}

MainMenu::~MainMenu() = default;

void MainMenu::ready() { start_up(); }

void MainMenu::start_up() {
    Engine* running = engine();
    Global& g = global();
    running->set_time_scale(1.0);
    log_line("READY IS RUNNING");
    g.load_progression();
    custom_font = g.custom_font;
    active_theme = &menu_theme(g.current_theme);
    connect_advertising();
    if (g.bg_music_player && !g.bg_music_player->is_playing()) g.bg_music_player->play();
    g.load_stats();
    badge_textures.clear();
    build_background();
    running->add_global_input_handler(this, [this](const InputEvent& event) { _input(event); });
    running->wait_frames(this, 1, [this] { build_after_first_frame(); });
}

// Steps 10 to 22 of the start-up: everything but the background.
void MainMenu::build_after_first_frame() {
    build_tab_strip();
    choose_page_sizes();
    tabs_hbox->add_child(build_team_page());
    fill_temp_settings();
    setup_settings_overlay();
    update_theme_visuals();
    auto shop = _create_skeleton_loader("shop");
    shop->set_name("Shop_Placeholder");
    tabs_hbox->add_child(std::move(shop));
    _build_bottom_nav();
    _switch_tab(1, true);
    _update_start_button_display();
    _setup_admob();
    _connect_all_buttons(*this);
    request_sign_in_prompt();
}

bool MainMenu::choose_page_sizes() {
    const Vec2 screen = gui_viewport_size();
    const bool wide = screen.y / screen.x < TABLET_RATIO;
    const float width = std::min(screen.x - CONTENT_MARGIN, MAX_CONTENT_WIDTH);
    if (wide == is_tablet && width == content_width) return false;
    is_tablet = wide;
    content_width = width;
    return true;
}

void MainMenu::connect_advertising() {
    Advertising* service = global().init_admob();
    if (!service) return;  // no videos on this build
    // Each listener lives as long as this visit; "unless already" keeps one per event.
    _connect_admob_signals(*service);
    AdListeners& on = ad_listeners_;
    if (!on.initialized.active())
        on.initialized =
            service->initialized.add_scoped([this](const std::string& status) { _on_admob_initialized(status); });
    _request_rewarded_ad();
}

void MainMenu::build_background() {
    bg_grad = {active_theme->bg_top, active_theme->bg_bottom};
    auto* painted = make_child<MenuBackground>(bg_grad);
    painted->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    background = painted;
}

// A clipped full-screen box holding the row of pages; the statistics skeleton is page 0.
void MainMenu::build_tab_strip() {
    auto* clip = make_child<Control>("TabContainer");
    clip->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    clip->set_clip_contents(true);
    clip->set_mouse_filter(MouseFilter::Ignore);
    tab_container = clip;
    auto* row = clip->make_child<HBoxContainer>("TabsHBox");
    row->add_theme_constant_override("separation", 0);
    tabs_hbox = row;
    engine()->call_deferred(this, [this] { _init_tab_sizes(); });
    auto stats = _create_skeleton_loader("stats");
    stats->set_name("Stats_Placeholder");
    row->add_child(std::move(stats));
}

void MainMenu::fill_temp_settings() { temp_settings = settings_working_copy(global()); }

// A guest back from a completed match is invited to sign in every third match.
void MainMenu::request_sign_in_prompt() {
    Global& g = global();
    if (g.came_from_completed_match && g.login_method == "guest" &&
        g.matches_played_since_prompt >= PROMPT_AFTER_MATCHES)
        engine()->call_deferred(this, [this] { show_google_play_prompt(); });
    g.came_from_completed_match = false;
}

void MainMenu::exit_tree() {
    Control::exit_tree();
    // A late event of the service must not reach a screen that is going away.
    ad_listeners_ = {};
}

bool MainMenu::unhandled_input(const InputEvent& event) {
    if (event.type != InputType::Back) return false;
    _on_back_request();
    return true;
}

std::unique_ptr<Node> make_main_menu() { return std::make_unique<MainMenu>(); }

}  // namespace zf
