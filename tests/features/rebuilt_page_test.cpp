// A tab page built again in place (after an equip, a claim, or with fresh figures) wears the
// same looks as its first build: the same texts in the same colours, outlines and shadows.
#include <gtest/gtest.h>

#include <sstream>

#include "menu/menu_world.h"
#include "support/match_records.h"

namespace zf::test {
namespace {

std::string colour_text(Color c) {
    std::ostringstream out;
    out << c.r << "," << c.g << "," << c.b << "," << c.a;
    return out.str();
}

// How a label or a button draws its text, one line per control, in tree order.
void collect_text_looks(const Control& control, const std::string& path, std::vector<std::string>& out) {
    const auto* label = dynamic_cast<const Label*>(&control);
    const auto* button = dynamic_cast<const Button*>(&control);
    if (!label && !button) return;
    std::ostringstream line;
    line << path << " \"" << (label ? label->text() : button->text()) << "\" size " << control.theme_font_size();
    const std::vector<const char*> colours =
        label ? std::vector<const char*>{"font_color"}
              : std::vector<const char*>{"font_color", "font_hover_color", "font_pressed_color"};
    for (const char* name : colours) line << " " << name << " " << colour_text(control.theme_color(name));
    line << " outline " << control.theme_constant("outline_size") << " "
         << colour_text(control.theme_color("font_outline_color")) << " shadow "
         << colour_text(control.theme_color("font_shadow_color")) << " at " << control.theme_constant("shadow_offset_x")
         << "," << control.theme_constant("shadow_offset_y");
    out.push_back(line.str());
}

std::vector<std::string> text_looks(const Node& page) {
    std::vector<std::string> looks;
    const std::function<void(const Node&, const std::string&)> walk = [&](const Node& node, const std::string& path) {
        for (Node* child : node.children()) {
            const std::string here = path + "/" + child->name();
            if (const auto* control = dynamic_cast<const Control*>(child)) collect_text_looks(*control, here, looks);
            walk(*child, here);
        }
    };
    walk(page, page.name());
    return looks;
}

void expect_same_looks(const std::vector<std::string>& first, const std::vector<std::string>& rebuilt) {
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), rebuilt.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(rebuilt[i], first[i]);
}

class RebuiltPage : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = nullptr;

    void SetUp() override {
        Global& g = *world.g;
        g.current_lang = "ENG";
        g.favorite_team = "GALATA FK";
        g.match_history = {match_record("GALATA FK", "FENER FK", 3, 1, 2, 1), match_record("KARTAL SK", "GALATA FK", 2, 0)};
        g.save_progression();
        g.save_stats();
        menu = world.open_menu();
        ASSERT_NE(menu, nullptr);
    }
    const Node& page(int idx) const { return *menu->tabs_hbox->child(idx); }
    void show_tab(int idx) {
        menu->_switch_tab(idx, true);
        world.seconds(0.3);
    }
};

// An equip rebuilds the shop; equipping the first skin again brings back what was shown.
TEST_F(RebuiltPage, TheShopAfterAnEquipLooksAsItsFirstBuild) {
    show_tab(2);
    const std::vector<std::string> first = text_looks(page(2));
    const Handle<Node> first_page(menu->tabs_hbox->child(2));
    for (const char* card : {"Skin_gold", "Skin_default"}) {
        auto* equip = menu->shop_balls_scroll->get_node_as<Button>(std::string("Cards/") + card + "/Column/EquipButton");
        ASSERT_NE(equip, nullptr) << card;
        world.tap(equip);
        world.frames(2);
    }
    ASSERT_EQ(world.g->equipped_ball_skin, "default");
    ASSERT_FALSE(first_page) << "the shop was not rebuilt";
    expect_same_looks(first, text_looks(page(2)));
}

// Every visit of the statistics tab rebuilds it with fresh figures.
TEST_F(RebuiltPage, TheStatisticsAfterAnotherVisitLookAsTheirFirstBuild) {
    show_tab(0);
    const std::vector<std::string> first = text_looks(page(0));
    const Handle<Node> first_page(menu->tabs_hbox->child(0));
    show_tab(1);
    show_tab(0);
    ASSERT_FALSE(first_page) << "the statistics were not rebuilt";
    expect_same_looks(first, text_looks(page(0)));
}

}  // namespace
}  // namespace zf::test
