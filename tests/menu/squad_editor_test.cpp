// The squad editor as a player uses it: the rows a team opens with, adding and deleting rows
// up to the cap, the captain kept first through SAVE and a restart, the message line, and the
// team picker with its search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/text.h"
#include "menu/squad_editor.h"
#include "menu_world.h"
#include "state/content/teams.h"

namespace zf::test {
namespace {

class SquadEditorTest : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = world.open_menu();

    SquadEditor& open_editor() {
        menu->_open_player_list();
        world.frames();
        return *dynamic_cast<SquadEditor*>(menu->player_list_overlay.get());
    }
    SquadEditor& editor() const { return *dynamic_cast<SquadEditor*>(menu->player_list_overlay.get()); }
    Control* part(const std::string& path) const { return editor().get_node_as<Control>("Centre/Panel/Column/" + path); }
    std::vector<std::string> numbers() const {
        std::vector<std::string> out;
        for (const SquadRow& row : editor().row_texts()) out.push_back(row.number);
        return out;
    }
    // Scrolls the rows to a control of one of them and taps it.
    void tap_in_rows(Control* control) {
        part("Rows")->get_node_as<ScrollArea>(".")->ensure_visible(*control);
        world.frames();
        world.tap(control);
    }
    void type_name(size_t row, const std::string& text) {
        tap_in_rows(editor().player_rows[row].name_edit.get());
        world.type(text);
    }
    bool is_captain_row(size_t row) const {
        const PlayerRowEntry& entry = editor().player_rows[row];
        return entry.badge_panel->visible() && entry.name_edit->placeholder() == "Kaptan Ad\u0131...";
    }
    Label* message() const { return part("Message")->get_node_as<Label>("."); }
    void erase(int characters) {
        for (int i = 0; i < characters; ++i) world.engine->push_event(InputEvent::key_down(Key::Backspace));
        world.frames();
    }
};

TEST_F(SquadEditorTest, ATeamWithoutNamesOpensWithTwoRowsAndSaveStoresTheNamedOnes) {
    SquadEditor& squad = open_editor();
    EXPECT_EQ(squad.target_team(), "GALATA FK");
    EXPECT_EQ(part("Title")->get_node_as<Label>(".")->text(), "GALATA FK KADROSU");
    EXPECT_EQ(numbers(), (std::vector<std::string>{"10", "9"}));
    EXPECT_TRUE(is_captain_row(0));
    EXPECT_FALSE(is_captain_row(1));
    EXPECT_EQ(squad.player_rows[1].name_edit->placeholder(), "Oyuncu Ad\u0131...");

    type_name(0, " Arda ");
    type_name(1, "   ");
    world.tap(part("Footer/SaveButton"));
    EXPECT_FALSE(squad.visible());
    EXPECT_EQ(world.g->custom_player_names["GALATA FK"].to_text(), R"({"10": "Arda"})");
    EXPECT_EQ(world.saved_profile()["custom_player_names"]["GALATA FK"].to_text(), R"({"10": "Arda"})");
    // All names blank: an empty squad.
    open_editor();
    world.tap(editor().player_rows[0].name_edit.get());
    erase(4);
    world.tap(part("Footer/SaveButton"));
    EXPECT_EQ(world.g->custom_player_names["GALATA FK"].size(), 0u);
}

TEST_F(SquadEditorTest, TheCaptainTheRowsPutFirstStaysCaptainAfterARestart) {
    SquadEditor& squad = open_editor();
    squad.player_rows[0].num_edit->set_text("7");
    squad.player_rows[1].num_edit->set_text("10");
    type_name(0, "Ali");
    type_name(1, "Veli");
    world.tap(part("AddPlayerButton"));
    type_name(2, "Can");
    world.tap(part("Footer/SaveButton"));
    EXPECT_EQ(world.g->get_active_custom_player_name(), "Ali");

    // A restart reads the file again; the captain and the rows come back in their order.
    world.g->custom_player_names.clear();
    world.g->load_progression();
    EXPECT_EQ(world.g->get_active_custom_player_name(), "Ali");
    open_editor();
    EXPECT_EQ(editor().row_texts(), (std::vector<SquadRow>{{"7", "Ali"}, {"10", "Veli"}, {"9", "Can"}}));
    EXPECT_TRUE(is_captain_row(0));
}

TEST_F(SquadEditorTest, RowsAreAddedUpToTheCapAndDeletingTheCaptainPromotesTheNext) {
    world.g->current_lang = "ENG";
    SquadEditor& squad = open_editor();
    world.tap(part("AddPlayerButton"));
    world.seconds(0.1);
    EXPECT_TRUE(squad.player_rows[2].name_edit->has_focus());  // the new row is ready for its name
    while (squad.player_rows.size() < SQUAD_MAX_ROWS) world.tap(part("AddPlayerButton"));
    const std::vector<std::string> all = numbers();
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5), (std::vector<std::string>{"10", "9", "7", "11", "8"}));
    // Once the preferred numbers are all taken, the row count plus one (SAVE moves duplicates on).
    EXPECT_EQ(std::vector<std::string>(all.begin() + 18, all.end()),
              (std::vector<std::string>{"19", "20", "21", "22", "23"}));
    world.tap(part("AddPlayerButton"));
    EXPECT_EQ(squad.player_rows.size(), SQUAD_MAX_ROWS);
    EXPECT_TRUE(message()->visible());
    EXPECT_EQ(message()->text(), "Maksimum 23 oyuncu ekleyebilirsiniz!");  // Turkish in every language
    world.seconds(0.1);  // the last new row takes the focus

    type_name(1, "Kerem");
    tap_in_rows(squad.player_rows[0].del_btn.get());
    EXPECT_EQ(squad.player_rows.size(), SQUAD_MAX_ROWS - 1);
    EXPECT_EQ(squad.row_texts().front(), (SquadRow{"9", "Kerem"}));
    EXPECT_TRUE(squad.player_rows[0].badge_panel->visible());
    EXPECT_EQ(squad.player_rows[0].name_edit->placeholder(), "Captain Name...");
    while (squad.player_rows.size() > 1) tap_in_rows(squad.player_rows.back().del_btn.get());
    tap_in_rows(squad.player_rows[0].del_btn.get());  // the last row stays, emptied, with its number
    EXPECT_EQ(squad.row_texts(), (std::vector<SquadRow>{{"9", ""}}));
}

TEST_F(SquadEditorTest, ALongNameIsCappedAndEveryMessageStaysItsFullTime) {
    SquadEditor& squad = open_editor();
    type_name(0, "Abcdefghijklmnopqrs");
    EXPECT_FALSE(message()->visible());
    world.type("t");
    EXPECT_TRUE(message()->visible());
    EXPECT_EQ(message()->text(), menu->LANG("MAX_CHAR_WARN"));
    world.type("u");  // a 21st character is refused
    EXPECT_EQ(squad.player_rows[0].name_edit->text(), "Abcdefghijklmnopqrst");

    world.seconds(2.0);
    erase(1);
    world.type("v");  // the message again, 2 s after the first
    world.seconds(2.0);
    EXPECT_TRUE(message()->visible());  // the first message's time is up, not this one's
    world.seconds(0.6);
    EXPECT_FALSE(message()->visible());
}

TEST_F(SquadEditorTest, ThePickerSearchesEveryTeamAndLoadsTheOneChosen) {
    world.g->custom_player_names.set("FENER FK", ValueMap{{"9", "Emre"}});
    SquadEditor& squad = open_editor();
    type_name(0, "unsaved");
    world.tap(part("TeamNameButton"));
    auto* picker = squad.get_node_as<Control>("TeamPicker");
    ASSERT_NE(picker, nullptr);
    auto* grid = picker->get_node_as<Control>("Centre/Panel/Column/Teams/Grid");
    EXPECT_EQ(grid->child_count(), int(teams().size()));
    auto listed = [&] {
        std::vector<std::string> names;
        for (Node* child : grid->children()) names.push_back(child->name());
        return names;
    };
    std::vector<std::string> with_fk;
    for (const TeamRecord& team : teams())
        if (text_contains(text_to_lower(team.name), "fk")) with_fk.push_back(team.name);
    for (const char* search : {"fk", "FK", " Fk "}) {
        SCOPED_TRACE(search);
        world.tap(picker->get_node_as<Control>("Centre/Panel/Column/Search"));
        erase(20);
        world.type(search);
        EXPECT_EQ(listed(), with_fk);
    }

    world.tap(grid->get_node_as<Control>("FENER FK"));
    EXPECT_FALSE(squad.get_node("TeamPicker"));
    EXPECT_EQ(squad.target_team(), "FENER FK");
    EXPECT_EQ(part("TeamNameButton")->get_node_as<Button>(".")->text(), "FENER FK \u25BE");
    EXPECT_EQ(squad.row_texts(), (std::vector<SquadRow>{{"9", "Emre"}, {"10", ""}}));

    // The picker's CLOSE leaves the editor as it is.
    world.tap(part("BallButton"));
    world.tap(squad.get_node_as<Control>("TeamPicker/Centre/Panel/Column/CloseButton"));
    EXPECT_FALSE(squad.get_node("TeamPicker"));
    EXPECT_EQ(squad.target_team(), "FENER FK");
}

}  // namespace
}  // namespace zf::test
