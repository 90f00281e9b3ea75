// The squad editor: its panel, the rows, adding and deleting players, SAVE and CLOSE.
// The team picker is in squad_team_picker.cpp.
#include "menu/squad_editor.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/engine.h"
#include "engine/data/text.h"
#include "engine/data/utf8.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "menu/squad_editor_look.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float PANEL_MIN_WIDTH = 700;
constexpr float PANEL_DROP = 15;
constexpr float ROWS_WIDTH = 650;
constexpr float ROWS_MAX_HEIGHT = 450;
constexpr float ROWS_HEIGHT_SHARE = 0.46f;
constexpr Vec2 PREVIEW_SIZE{90, 90};
constexpr Vec2 ADD_BUTTON_SIZE{650, 54};
constexpr Vec2 FOOTER_BUTTON_SIZE{250, 65};
constexpr Vec2 NUMBER_BOX_SIZE{76, 52};
constexpr Vec2 NUMBER_FIELD_SIZE{40, 48};
constexpr Vec2 BADGE_SIZE{100, 52};
constexpr Vec2 NAME_FIELD_SIZE{250, 52};
constexpr Vec2 DELETE_SIZE{52, 52};
constexpr double MESSAGE_SECONDS = 2.5;
constexpr double FOCUS_DELAY = 0.05;
constexpr Color SAVE_GREEN = Color::rgba8(34, 197, 94);
constexpr Color DELETE_RED = Color::rgba8(220, 50, 50);
constexpr Color BADGE_TEXT = Color::rgba8(255, 225, 60);
constexpr Color HINT_COLOR = Color::rgba8(220, 220, 230, 160);
constexpr const char* ROW_LIMIT_MESSAGE = "Maksimum 23 oyuncu ekleyebilirsiniz!";  // the same in every language

// The ball preview of the edited team, drawn by the menu's preview routine.
class SquadBallPreview : public Control {
public:
    SquadBallPreview(MainMenu& menu, const SquadEditor& editor) : Control("BallPreview"), menu_(menu), editor_(editor) {}
    void draw(DrawList& list) override { menu_.draw_ball_preview(*this, list, true, editor_.target_team()); }

private:
    MainMenu& menu_;
    const SquadEditor& editor_;
};

std::string starting_team() {
    const std::string& home = global().home_team_name;
    if (find_team(home)) return home;
    return teams().empty() ? std::string() : teams().front().name;
}

}  // namespace

SquadEditor::SquadEditor(MainMenu& menu) : ColorRect(SQUAD_DIMMER, "PlayerListOverlay"), menu_(menu) {
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);  // takes every press behind the panel
    build_panel();
    load_team_players(starting_team());
}

void SquadEditor::build_panel() {
    VBoxContainer* column = menu_.add_dialog_column(*this, squad_panel_box(*menu_.active_theme), PANEL_MIN_WIDTH, 14);
    column->set_alignment(BoxAlignment::Begin);
    // The centring box starts twice the drop lower, so the panel's centre moves down by the drop.
    get_node_as<Control>("Centre")->set_offset(Side::Top, 2 * PANEL_DROP);
    build_header(*column);

    Label* message = add_squad_text(menu_, *column, "Message", {}, 24, SQUAD_MESSAGE_COLOR);
    message->set_h_align(HorizontalAlign::Center);
    message->hide();
    message_lbl_ = message;

    auto* scroll = column->make_child<ScrollArea>("Rows");
    const float height = std::min(gui_viewport_size().y * ROWS_HEIGHT_SHARE, ROWS_MAX_HEIGHT);
    scroll->set_custom_minimum_size({ROWS_WIDTH, height});
    scroll->set_h_size_flags(SIZE_SHRINK_CENTER);
    scroll->set_h_mode(ScrollMode::Disabled);
    scroll->set_v_mode(ScrollMode::NeverShow);
    scroll->set_follow_focus(true);
    rows_scroll_ = scroll;
    auto* rows = scroll->make_child<VBoxContainer>("RowList");
    rows->set_h_size_flags(SIZE_EXPAND_FILL);
    rows->add_theme_constant_override("separation", 10);
    rows_box_ = rows;
    build_footer(*column);
}

void SquadEditor::build_header(VBoxContainer& column) {
    Label* title = add_squad_text(menu_, column, "Title", {}, 38, menu_.white, 3);
    title->set_h_align(HorizontalAlign::Center);
    title_lbl_ = title;

    auto* ball = column.make_child<Button>("", "BallButton");
    ball->set_custom_minimum_size(PREVIEW_SIZE);
    ball->set_h_size_flags(SIZE_SHRINK_CENTER);
    set_no_look(*ball);
    auto* preview = ball->add_child(std::make_unique<SquadBallPreview>(menu_, *this));
    preview->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    preview->set_mouse_filter(MouseFilter::Ignore);
    ball_preview_ = preview;
    ball->pressed.connect(this, [this] { open_team_picker(); });

    auto* name = column.make_child<Button>("", "TeamNameButton");
    set_no_look(*name);
    menu_.use_menu_font(*name, 32);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        name->add_theme_color_override(colour, SQUAD_GOLD);
    name->set_h_size_flags(SIZE_SHRINK_CENTER);
    name->pressed.connect(this, [this] { open_team_picker(); });
    team_name_btn_ = name;

    Label* hint = add_squad_text(menu_, column, "Hint", menu_.LANG("TAP_TO_SWITCH_TEAM"), 18, menu_.white, 2);
    hint->set_h_align(HorizontalAlign::Center);
}

void SquadEditor::build_footer(VBoxContainer& column) {
    const ThemeRecord& theme = *menu_.active_theme;
    const SquadTexts& texts = squad_texts(global().current_lang);
    auto* add = column.make_child<Button>(std::string(texts.add_player), "AddPlayerButton");
    add->set_custom_minimum_size(ADD_BUTTON_SIZE);
    add->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_squad_raised_look(menu_, *add, theme.accent.darkened(0.15f), 14, 4, 28);
    add->pressed.connect(this, [this] { add_player(); });

    auto* row = column.make_child<HBoxContainer>("Footer");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 20);
    auto* close_btn = row->make_child<Button>(menu_.LANG("CLOSE"), "CloseButton");
    auto* save_btn = row->make_child<Button>(menu_.LANG("SAVE"), "SaveButton");
    close_btn->set_custom_minimum_size(FOOTER_BUTTON_SIZE);
    save_btn->set_custom_minimum_size(FOOTER_BUTTON_SIZE);
    apply_squad_raised_look(menu_, *close_btn, theme.bg_bottom.lightened(0.12f), 14, 4, 30);
    apply_squad_raised_look(menu_, *save_btn, SAVE_GREEN, 14, 4, 30);
    close_btn->pressed.connect(this, [this] { close(); });
    save_btn->pressed.connect(this, [this] { save(); });

    menu_.register_label(*add, "ADD_PLAYER", LabelKind::button);
    menu_.register_label(*close_btn, "CLOSE", LabelKind::button);
    menu_.register_label(*save_btn, "SAVE", LabelKind::button);
}

PlayerRowEntry& SquadEditor::create_player_row(const std::string& number, const std::string& name) {
    const ThemeRecord& theme = *menu_.active_theme;
    const SquadTexts& texts = squad_texts(global().current_lang);
    PlayerRowEntry entry;
    auto* row = rows_box_->make_child<HBoxContainer>("PlayerRow");
    row->add_theme_constant_override("separation", 8);
    entry.row = row;

    auto* num_panel = row->make_child<PanelContainer>("NumberBox");
    num_panel->set_custom_minimum_size(NUMBER_BOX_SIZE);
    auto* num_row = num_panel->make_child<HBoxContainer>("Number");
    num_row->set_alignment(BoxAlignment::Center);
    num_row->add_theme_constant_override("separation", 0);
    entry.num_panel = num_panel;
    Label* hash = add_squad_text(menu_, *num_row, "Hash", "#", 24, theme.accent);
    hash->set_v_align(VerticalAlign::Center);
    hash->set_v_size_flags(SIZE_FILL);
    entry.hash_lbl = hash;
    auto* num_edit = num_row->make_child<TextField>("NumberEdit");
    num_edit->set_custom_minimum_size(NUMBER_FIELD_SIZE);
    num_edit->set_max_length(SQUAD_NUMBER_MAX_CHARS);
    num_edit->set_h_align(HorizontalAlign::Center);
    style_squad_field(menu_, *num_edit, nullptr, 26);
    num_edit->set_text(number);
    entry.num_edit = num_edit;

    auto* badge = row->make_child<PanelContainer>("CaptainBadge");
    badge->set_custom_minimum_size(BADGE_SIZE);
    badge->add_theme_style_override("panel", squad_badge_box());
    Label* badge_text = add_squad_text(menu_, *badge, "Text", std::string(texts.captain_badge), 22, BADGE_TEXT);
    badge_text->set_h_align(HorizontalAlign::Center);
    badge_text->set_v_align(VerticalAlign::Center);
    badge->hide();
    entry.badge_panel = badge;

    auto* name_edit = row->make_child<TextField>("NameEdit");
    name_edit->set_custom_minimum_size(NAME_FIELD_SIZE);
    name_edit->set_h_size_flags(SIZE_EXPAND_FILL);
    name_edit->set_max_length(SQUAD_NAME_MAX_CHARS);
    style_squad_field(menu_, *name_edit, nullptr, 26);
    name_edit->add_theme_color_override("font_placeholder_color", HINT_COLOR);
    name_edit->set_text(name);
    name_edit->text_changed.connect(this, [this](const std::string& text) {
        if (utf8_length(text) >= static_cast<size_t>(SQUAD_NAME_MAX_CHARS)) show_message(menu_.LANG("MAX_CHAR_WARN"));
    });
    entry.name_edit = name_edit;

    auto* del = row->make_child<Button>("\u2715", "DeleteButton");
    del->set_custom_minimum_size(DELETE_SIZE);
    apply_squad_raised_look(menu_, *del, DELETE_RED, 10, 3, 24);
    del->pressed.connect(this, [this, row] { delete_row(row); });
    entry.del_btn = del;

    player_rows.push_back(entry);
    return player_rows.back();
}

void SquadEditor::update_all_row_roles() {
    const ThemeRecord& theme = *menu_.active_theme;
    const SquadTexts& texts = squad_texts(global().current_lang);
    for (size_t i = 0; i < player_rows.size(); ++i) {
        PlayerRowEntry& entry = player_rows[i];
        const bool captain = i == 0;
        const Color edge = captain ? SQUAD_GOLD : theme.accent;
        if (entry.badge_panel) entry.badge_panel->set_visible(captain);
        if (entry.hash_lbl) entry.hash_lbl->add_theme_color_override("font_color", edge);
        if (entry.num_panel) entry.num_panel->add_theme_style_override("panel", squad_number_box(theme, edge));
        if (entry.name_edit) {
            const Color name_edge = captain ? SQUAD_GOLD.with_alpha(220 / 255.0f) : theme.accent.darkened(0.3f);
            style_squad_field(menu_, *entry.name_edit.get(), squad_name_box(theme, name_edge), 26);
            entry.name_edit->set_placeholder(std::string(captain ? texts.captain_hint : texts.player_hint));
        }
    }
}

void SquadEditor::load_team_players(const std::string& team) {
    squad_state.set("target_team", team);
    if (title_lbl_) {
        const std::string suffix = menu_.LANG("SQUAD_SUFFIX");
        title_lbl_->set_text(text_to_upper(team + " " + suffix));
    }
    if (team_name_btn_) team_name_btn_->set_text(team + " \u25BE");
    if (ball_preview_) ball_preview_->queue_redraw();

    for (const PlayerRowEntry& entry : player_rows)
        if (entry.row) entry.row->queue_free();
    player_rows.clear();
    const Value* stored = global().custom_player_names.find(team);
    for (const SquadRow& row : squad_rows_from_stored(stored ? *stored : Value())) create_player_row(row.number, row.name);
    update_all_row_roles();
}

void SquadEditor::show_message(const std::string& text) {
    if (!message_lbl_) return;
    message_lbl_->set_text(text);
    message_lbl_->show();
    // Only the latest message's timer hides the line, so every message stays its full time.
    const uint64_t serial = ++message_serial_;
    engine()->create_timer(this, MESSAGE_SECONDS, [this, serial] {
        if (serial == message_serial_ && message_lbl_) message_lbl_->hide();
    });
}

std::vector<SquadRow> SquadEditor::row_texts() const {
    std::vector<SquadRow> rows;
    for (const PlayerRowEntry& entry : player_rows) {
        rows.push_back({entry.num_edit ? entry.num_edit->text() : std::string(),
                        entry.name_edit ? entry.name_edit->text() : std::string()});
    }
    return rows;
}

std::string SquadEditor::target_team() const {
    const Value* team = squad_state.find("target_team");
    return team ? team->as_string() : std::string();
}

void SquadEditor::add_player() {
    global().play_click();
    if (player_rows.size() >= SQUAD_MAX_ROWS) {
        show_message(ROW_LIMIT_MESSAGE);
        return;
    }
    std::vector<std::string> numbers;
    for (const SquadRow& row : row_texts()) numbers.push_back(text_trim(row.number));
    PlayerRowEntry& entry = create_player_row(next_shirt_number(numbers));
    update_all_row_roles();
    Handle<TextField> name_edit = entry.name_edit;
    engine()->create_timer(this, FOCUS_DELAY, [this, name_edit] {
        if (!name_edit || !rows_scroll_) return;
        rows_scroll_->layout_now();
        rows_scroll_->set_v_scroll(rows_scroll_->v_scroll_max());
        name_edit->grab_focus();
    });
}

void SquadEditor::delete_row(const HBoxContainer* row) {
    global().play_click();
    auto it = std::find_if(player_rows.begin(), player_rows.end(),
                           [row](const PlayerRowEntry& entry) { return entry.row.get() == row; });
    if (it == player_rows.end()) return;
    if (player_rows.size() == 1) {
        if (it->name_edit) it->name_edit->set_text({});  // the last row stays, with its number
        return;
    }
    if (it->row) it->row->queue_free();
    player_rows.erase(it);
    update_all_row_roles();
}

void SquadEditor::save() {
    const std::string team = target_team();
    if (!team.empty()) {
        Global& g = global();
        g.custom_player_names.set(team, squad_from_rows(row_texts()));
        g.save_progression();
    }
    close();
}

void SquadEditor::close() {
    global().play_click();
    hide();
}

void MainMenu::setup_player_list_overlay() {
    auto* editor = add_child(std::make_unique<SquadEditor>(*this));
    editor->hide();
    player_list_overlay = editor;
}

void MainMenu::_open_player_list() {
    if (player_list_overlay) player_list_overlay->queue_free();
    setup_player_list_overlay();
    player_list_overlay->show();
}

}  // namespace zf
