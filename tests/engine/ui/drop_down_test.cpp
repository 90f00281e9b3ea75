// Drop-downs and popup lists: selection from code and by the player, the list drawn and
// picked above everything, closing on an outside press or the back request.
#include <gtest/gtest.h>

#include <vector>

#include "ui_scene.h"

namespace zf {
namespace {

struct LeagueScene : UiScene {
    DropDown* filter;
    ColorRect* cover;  // a full-screen overlay added after the drop-down, with a hole for it
    Button* behind;
    std::vector<int> selections;

    LeagueScene() {
        behind = add<Button>("BEHIND");
        behind->set_position({0, 900});
        behind->set_size({720, 300});
        filter = add<DropDown>("LeagueFilter");
        filter->set_position({100, 100});
        filter->set_custom_minimum_size({320, 56});
        for (const char* league : {"Select League...", "Turkish League", "National Teams", "English League"})
            filter->add_item(league);
        filter->item_selected.connect([this](int i) { selections.push_back(i); });
        cover = add<ColorRect>(Color{0, 0, 0, 0.4f}, "Dimmer");
        cover->set_position({0, 200});
        cover->set_size({720, 500});
        frame();
    }
    Vec2 item_centre(int index) const { return filter->popup()->item_rect(index).center(); }
};

TEST(DropDown, SelectingInCodeSendsNothing) {
    LeagueScene s;
    s.filter->select(1);
    s.frame();
    EXPECT_EQ(s.filter->selected(), 1);
    EXPECT_EQ(s.filter->text(), "Turkish League");
    s.filter->select(99);
    EXPECT_EQ(s.filter->selected(), -1);
    EXPECT_TRUE(s.selections.empty());
}

// The drop-down is as wide as its widest item needs, whichever item is shown.
TEST(DropDown, WidestItemSetsTheWidthWhateverIsSelected) {
    UiScene s;
    auto* plain = s.add<DropDown>("Plain");
    for (const char* text : {"A", "A much longer entry", "BB", "CCC"}) plain->add_item(text);
    auto* widest = s.add<DropDown>("Widest");
    widest->add_item("A much longer entry");
    widest->select(0);
    const float wanted = widest->combined_minimum_size().x;
    for (int shown = -1; shown < plain->item_count(); ++shown) {
        SCOPED_TRACE(shown);
        plain->select(shown);
        EXPECT_FLOAT_EQ(plain->combined_minimum_size().x, wanted);
    }
}

TEST(DropDown, ChoosingFromTheListSelectsAndSignalsAboveEverything) {
    LeagueScene s;
    s.filter->select(1);
    s.tap(UiScene::centre(s.filter));
    s.frame();
    PopupList* list = s.filter->popup();
    ASSERT_TRUE(list->is_open());
    EXPECT_GE(list->panel_rect().w, 320);
    EXPECT_FLOAT_EQ(list->panel_rect().y, 156);  // right under the button
    // Item 3 lies over the dimmer, which was added later: the list's layer still wins.
    ASSERT_TRUE(s.cover->global_rect().contains(s.item_centre(3)));
    EXPECT_EQ(gui_pick(s.item_centre(3)), list);

    s.tap(s.item_centre(3));
    EXPECT_FALSE(list->is_open());
    EXPECT_EQ(s.filter->selected(), 3);
    EXPECT_EQ(s.filter->text(), "English League");
    EXPECT_EQ(s.selections, (std::vector<int>{3}));
}

TEST(DropDown, OutsidePressClosesTheListAndGoesNoFurther) {
    LeagueScene s;
    int behind_presses = 0;
    s.behind->pressed.connect([&] { ++behind_presses; });
    s.tap(UiScene::centre(s.filter));
    ASSERT_TRUE(s.filter->popup()->is_open());
    s.tap({360, 1100});
    EXPECT_FALSE(s.filter->popup()->is_open());
    EXPECT_EQ(behind_presses, 0);
    EXPECT_TRUE(s.selections.empty());
    s.tap({360, 1100});  // closed: the button beneath works again
    EXPECT_EQ(behind_presses, 1);
}

// Keeps the back requests that reach the screen.
struct BackHook : Node {
    int backs = 0;
    BackHook() : Node("Hook") { set_unhandled_input(true); }
    bool unhandled_input(const InputEvent& e) override {
        backs += e.type == InputType::Back;
        return true;
    }
};

TEST(DropDown, TheBackRequestClosesAnOpenListAndDoesNothingMore) {
    LeagueScene s;
    auto* hook = s.engine.root().make_child<BackHook>();
    auto* layer = s.screen->make_child<CanvasLayer>(POPUP_LAYER);
    auto* other = layer->make_child<PopupList>("Languages");
    other->add_item("English");
    s.frame();
    s.tap(UiScene::centre(s.filter));
    other->popup_at({400, 400});
    s.frame();
    ASSERT_TRUE(s.filter->popup()->is_open());
    s.engine.push_event(InputEvent::back());
    s.frame();
    EXPECT_FALSE(s.filter->popup()->is_open());
    EXPECT_FALSE(other->is_open());  // every open list goes
    EXPECT_EQ(hook->backs, 0);
    EXPECT_TRUE(s.selections.empty());
    s.engine.push_event(InputEvent::back());  // nothing open: the screen's as before
    s.frame();
    EXPECT_EQ(hook->backs, 1);
    // A list whose screen part is hidden is not on screen: the request goes past it.
    s.tap(UiScene::centre(s.filter));
    s.screen->hide();
    s.engine.push_event(InputEvent::back());
    s.frame();
    EXPECT_EQ(hook->backs, 2);
}

TEST(PopupList, OpensAtAPositionKeptOnScreenAndSendsIds) {
    UiScene scene;
    auto* layer = scene.screen->make_child<CanvasLayer>(POPUP_LAYER);
    auto* list = layer->make_child<PopupList>("Languages");
    list->add_item(" Türkçe (TR)", 0);
    list->add_item(" English (ENG)", 1);
    list->add_item(" Italiano (ITA)", 4);
    std::vector<int> ids;
    list->id_pressed.connect([&](int id) { ids.push_back(id); });
    list->popup_at({700, 60});
    scene.frame();
    const Rect panel = list->panel_rect();
    EXPECT_FLOAT_EQ(panel.x + panel.w, 720);  // pushed back inside the right edge
    EXPECT_FLOAT_EQ(panel.y, 60);
    scene.mouse_move(list->item_rect(2).center());
    scene.frame();
    EXPECT_EQ(list->highlighted(), 2);
    scene.click(list->item_rect(2).center());
    EXPECT_EQ(ids, (std::vector<int>{4}));
}

}  // namespace
}  // namespace zf
