// The squad editor's team picker: every team of the table in two columns, narrowed by a
// search, over a dimmer that covers the whole editor. Picking a team loads its squad and
// throws away the rows on screen.
#include <algorithm>

#include "engine/data/text.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "menu/squad_editor.h"
#include "menu/squad_editor_look.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr Color PICKER_DIMMER = Color::rgba8(0, 0, 0, 217);  // 0.85
constexpr float PICKER_WIDTH = 660;
// The panel takes this share of the screen height up to the maximum: 656 on a screen 800 high, and
// 760 from about 927 upwards. The grid's share and maximum work the same way.
constexpr float PICKER_HEIGHT_SHARE = 0.82f;
constexpr float PICKER_MAX_HEIGHT = 760;
constexpr Vec2 SEARCH_SIZE{580, 54};
constexpr float GRID_WIDTH = 600;
constexpr float GRID_HEIGHT_SHARE = 0.55f;
constexpr float GRID_MAX_HEIGHT = 520;
// Two buttons and the gap of 10 between them make 285 + 10 + 285 = 580, which is the search
// field's width and fits the grid's 600. Change these sizes together.
constexpr Vec2 TEAM_BUTTON_SIZE{285, 58};
constexpr Vec2 CLOSE_SIZE{200, 56};
constexpr Color CLOSE_RED = Color::rgba8(220, 50, 50);
constexpr Color DARK_TEXT = Color::rgba8(20, 15, 0);

}  // namespace

void SquadEditor::open_team_picker() {
    global().play_click();
    // A picker from an earlier opening is dropped before the handle is pointed at the new one, so
    // two are not left stacked.
    if (picker_) picker_->queue_free();
    const float screen_h = gui_viewport_size().y;
    auto* dimmer = make_child<ColorRect>(PICKER_DIMMER, "TeamPicker");
    dimmer->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    picker_ = dimmer;
    VBoxContainer* column = menu_.add_dialog_column(*dimmer, squad_picker_box(*menu_.active_theme), PICKER_WIDTH, 14);
    // The column's parent is the dialog's panel, and that is what gets the height. The cast is
    // unchecked, so add_dialog_column must keep a Control as the direct parent.
    static_cast<Control*>(column->parent())->set_custom_minimum_size(
        {PICKER_WIDTH, std::min(PICKER_HEIGHT_SHARE * screen_h, PICKER_MAX_HEIGHT)});
    add_squad_text(menu_, *column, "Title", menu_.LANG("SELECT_TEAM"), 36, menu_.white, 3)
        ->set_h_align(HorizontalAlign::Center);

    auto* search = column->make_child<TextField>("Search");
    search->set_custom_minimum_size(SEARCH_SIZE);
    search->set_h_size_flags(SIZE_SHRINK_CENTER);
    search->set_placeholder(menu_.LANG("SEARCH_TEAM"));
    style_squad_field(menu_, *search, squad_name_box(*menu_.active_theme, menu_.active_theme->accent), 26);
    // Each edit of the text refills the whole grid.
    search->text_changed.connect(this, [this](const std::string& text) { populate_team_buttons(text); });

    auto* scroll = column->make_child<ScrollArea>("Teams");
    scroll->set_custom_minimum_size({GRID_WIDTH, std::min(GRID_HEIGHT_SHARE * screen_h, GRID_MAX_HEIGHT)});
    scroll->set_h_size_flags(SIZE_SHRINK_CENTER);
    scroll->set_v_size_flags(SIZE_EXPAND_FILL);
    scroll->set_h_mode(ScrollMode::Disabled);
    scroll->set_v_mode(ScrollMode::NeverShow);
    auto* grid = scroll->make_child<GridContainer>(2, "Grid");
    grid->add_theme_constant_override("h_separation", 10);
    grid->add_theme_constant_override("v_separation", 10);
    // Set before the first fill below, because populate_team_buttons returns at once without a
    // grid.
    picker_grid_ = grid;

    auto* close_btn = column->make_child<Button>(menu_.LANG("CLOSE"), "CloseButton");
    close_btn->set_custom_minimum_size(CLOSE_SIZE);
    close_btn->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_squad_raised_look(menu_, *close_btn, CLOSE_RED, 12, 4, 26);
    close_btn->pressed.connect(this, [this] {
        global().play_click();
        // Queued instead of freed on the spot, since the button whose signal is running sits
        // inside the picker.
        if (picker_) picker_->queue_free();
    });
    populate_team_buttons();
}

void SquadEditor::populate_team_buttons(const std::string& search) {
    if (!picker_grid_) return;
    // Queuing also leaves the list of children intact while the loop walks it.
    for (Node* old : picker_grid_->children()) old->queue_free();
    const ThemeRecord& theme = *menu_.active_theme;
    // Trimmed and lower-cased like the names it is compared with, so " Ab " finds any name
    // containing "ab". A blank search lists every team.
    const std::string query = text_to_lower(text_trim(search));
    const std::string target = target_team();
    // Dark text on a bright accent, white on a dim one, so the edited team's name stays readable.
    const Color target_text = theme.accent.luminance() > 0.5f ? DARK_TEXT : menu_.white;
    for (const TeamRecord& team : teams()) {
        if (!query.empty() && !text_contains(text_to_lower(team.name), query)) continue;
        const bool is_target = team.name == target;
        Button* button = menu_.add_flat_button(*picker_grid_.get(), team.name, TEAM_BUTTON_SIZE, 26,
                                               is_target ? theme.accent : theme.bg_bottom.darkened(0.28f),
                                               is_target ? target_text : menu_.white);
        // The handler keeps its own copy of the name for use after the loop has ended. Picking the
        // team already being edited takes the same path and loads it again.
        button->pressed.connect(this, [this, name = team.name] {
            global().play_click();
            load_team_players(name);
            if (picker_) picker_->queue_free();
        });
    }
}

}  // namespace zf
