// The squad editor: a full-screen overlay of the main menu where the player numbers and
// names the players of one team at a time, the first row being the captain. A team picker
// with a search switches to any other team. Edits stay in the rows until SAVE, which stores
// the team's squad names (rules in squad_rules.h) and writes the progression file; CLOSE and
// the system back request only hide the editor, and the next opening builds it afresh.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/data/value.h"
#include "engine/ui/color_rect.h"
#include "menu/squad_rules.h"

namespace zf {

class Button;
class GridContainer;
class HBoxContainer;
class Label;
class MainMenu;
class PanelContainer;
class ScrollArea;
class TextField;
class VBoxContainer;

// The parts of one row of the editor.
struct PlayerRowEntry {
    Handle<HBoxContainer> row;
    Handle<PanelContainer> num_panel;  // the box around the number
    Handle<Label> hash_lbl;            // the "#" sign
    Handle<TextField> num_edit;
    Handle<PanelContainer> badge_panel;  // the captain badge
    Handle<TextField> name_edit;
    Handle<Button> del_btn;
};

class SquadEditor : public ColorRect {
public:
    // Builds the editor for the menu's home team (or the first team when that is unknown).
    explicit SquadEditor(MainMenu& menu);

    ValueMap squad_state;                   // "target_team": the team being edited
    std::vector<PlayerRowEntry> player_rows;  // display order; index 0 is the captain

    PlayerRowEntry& create_player_row(const std::string& number, const std::string& name = {});
    void update_all_row_roles();
    void load_team_players(const std::string& team);
    void open_team_picker();
    void populate_team_buttons(const std::string& search = {});
    // The message line above the rows, for 2.5 s from the latest message.
    void show_message(const std::string& text);

    // The rows' texts as they stand.
    std::vector<SquadRow> row_texts() const;
    std::string target_team() const;

private:
    MainMenu& menu_;
    Handle<Label> title_lbl_;
    Handle<Button> team_name_btn_;
    Handle<Control> ball_preview_;
    Handle<Label> message_lbl_;
    uint64_t message_serial_ = 0;  // the message a hiding timer belongs to
    Handle<ScrollArea> rows_scroll_;
    Handle<VBoxContainer> rows_box_;
    Handle<Control> picker_;
    Handle<GridContainer> picker_grid_;

    void build_panel();
    void build_header(VBoxContainer& column);
    void build_footer(VBoxContainer& column);
    void add_player();
    void delete_row(const HBoxContainer* row);
    void save();
    void close();
};

}  // namespace zf
