// The menu's small builders: the settings widgets write the settings' working copy as the
// player moves them, and the ball preview draws what the team's record and the favourite call for.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/texture.h"
#include "menu_world.h"
#include "state/content/teams.h"

namespace zf::test {
namespace {

class MenuWidgets : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = world.open_menu();
    VBoxContainer* box = nullptr;

    void SetUp() override {
        // A column over the menu, as the settings overlay gives its widgets.
        auto* panel = menu->make_child<ColorRect>(Color{0, 0, 0, 1}, "TestPanel");
        panel->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        box = panel->make_child<VBoxContainer>("Widgets");
        box->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        box->set_alignment(BoxAlignment::Center);
    }
    template <class T>
    T* find(const std::string& name) const { return dynamic_cast<T*>(find_in(*box, name)); }
    static Node* find_in(Node& node, const std::string& name) {
        if (node.name() == name) return &node;
        for (Node* child : node.children())
            if (Node* found = find_in(*child, name)) return found;
        return nullptr;
    }
    // Drags a slider's knob from its centre to a point along it.
    void drag_slider(HSlider& slider, float to_share) {
        const Rect r = slider.global_rect();
        const Vec2 from = r.center(), to{r.x + r.w * to_share, r.center().y};
        world.engine->push_event(InputEvent::pointer_down(from));
        world.frames();
        world.engine->push_event(InputEvent::pointer_move(to, to - from, 1u << MOUSE_LEFT));
        world.frames();
        world.engine->push_event(InputEvent::pointer_up(to));
        world.frames();
    }
};

TEST_F(MenuWidgets, TheDurationSliderStartsOnTheStoredStopAndOnlyEverWritesAWholeStop) {
    const struct {
        double stored;
        double stop;
    } starts[] = {{0, 0}, {1, 1}, {2, 2}, {0.85, 0}, {1.15, 2}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.stored);
        for (Node* old : box->children()) old->queue_free();
        menu->add_magnetic_slider_to_vbox(*box, "SPEED", "LBL_SPEED", start.stored);
        world.frames(2);
        EXPECT_EQ(find<HSlider>("SpeedSlider")->value(), start.stop);
    }
    HSlider& slider = *find<HSlider>("SpeedSlider");
    std::set<int64_t> written;
    for (float share : {0.1f, 0.4f, 0.62f, 0.95f, 0.3f}) {
        drag_slider(slider, share);
        const Value& stored = menu->temp_settings["match_duration"];
        ASSERT_TRUE(stored.is_int());
        written.insert(stored.as_int());
    }
    EXPECT_EQ(written, (std::set<int64_t>{0, 1, 2}));
}

TEST_F(MenuWidgets, VolumeSlidersMoveInStepsAndBuildingOneChangesNothing) {
    const double master_before = menu->temp_settings["master_vol"].as_real();
    menu->add_slider_to_grid(*box->make_child<GridContainer>(2, "Grid"), "stadium", "LBL_STADIUM", 0.55, 0, 1);
    world.frames(2);
    EXPECT_EQ(menu->temp_settings["vol_settings"]["stadium"].as_real(), 0.55);  // the copy, untouched
    HSlider& slider = *find<HSlider>("stadiumSlider");
    EXPECT_DOUBLE_EQ(slider.step(), 0.05);
    drag_slider(slider, 0.33f);
    const double moved = menu->temp_settings["vol_settings"]["stadium"].as_real();
    EXPECT_NEAR(moved / 0.05, std::round(moved / 0.05), 1e-9);
    EXPECT_NE(moved, 0.55);
    EXPECT_EQ(menu->temp_settings["master_vol"].as_real(), master_before);
    EXPECT_EQ(world.g->vol_settings.find("stadium")->as_real(), 0.55);  // nothing committed
}

TEST_F(MenuWidgets, TheVibrationToggleCountsAnAbsentValueAsOn) {
    menu->add_centered_toggle_to_vbox(*box, "VIBRATION", "LBL_VIBRATION", true);
    world.frames(2);
    menu->temp_settings.erase("vibration_enabled");
    Button* toggle = find<Button>("VIBRATIONButton");
    ASSERT_NE(toggle, nullptr);
    world.tap(toggle);
    EXPECT_FALSE(menu->temp_settings["vibration_enabled"].as_bool(true));
    EXPECT_EQ(toggle->text(), menu->LANG("OFF"));
    world.tap(toggle);
    EXPECT_TRUE(menu->temp_settings["vibration_enabled"].as_bool(false));
    EXPECT_EQ(toggle->text(), menu->LANG("ON"));
}

// The textures a preview draws, and the rectangle each one fills.
std::vector<std::pair<TextureId, Rect>> images_drawn(const DrawList& list) {
    std::vector<std::pair<TextureId, Rect>> images;
    for (const DrawCommand& command : list.commands) {
        if (command.texture && !texture_has_white_origin(command.texture) && command.index_count >= 6) {
            Rect bounds{1e9f, 1e9f, 0, 0};
            float right = -1e9f, bottom = -1e9f;
            for (uint32_t i = 0; i < command.index_count; ++i) {
                const Vec2 p = list.vertices[command.vertex_offset + list.indices[command.index_offset + i]].pos;
                bounds.x = std::min(bounds.x, p.x), bounds.y = std::min(bounds.y, p.y);
                right = std::max(right, p.x), bottom = std::max(bottom, p.y);
            }
            images.push_back({command.texture, {bounds.x, bounds.y, right - bounds.x, bottom - bounds.y}});
        }
    }
    return images;
}

TEST_F(MenuWidgets, APreviewDrawsFlagBallsBadgesAndTheFavouritesHat) {
    Control control;
    control.set_custom_minimum_size({108, 108});
    const auto draw = [&](const std::string& team) {
        DrawList list;
        menu->draw_ball_preview(control, list, true, team);
        return images_drawn(list);
    };
    const TeamRecord& national = *find_team("TÜRKİYE");
    if (!menu->get_badge_texture(national.short_code)) GTEST_SKIP() << "no badge images in this game root";
    // A national side with a badge is a flag ball: the badge over the whole ball, nothing else.
    auto images = draw("TÜRKİYE");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].second.w, 108, 1);
    // A club with a badge wears it at 78 px on its stripes.
    images = draw("GALATA FK");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].second.w, 78, 1);
    // The favourite and a team sharing its short code wear the hat; no hat with "none".
    world.g->favorite_team = "GALATA FK";
    world.g->equipped_hat = "magic_hat";
    EXPECT_EQ(draw("GALATA FK").size(), 2u);
    EXPECT_EQ(draw("FENER FK").size(), 1u);
    world.g->equipped_hat = "none";
    EXPECT_EQ(draw("GALATA FK").size(), 1u);
    // A name outside the table draws the empty slot.
    EXPECT_TRUE(draw("NOBODY").empty());
}

TEST_F(MenuWidgets, ATeamWithoutABadgeIsLookedUpOnce) {
    EXPECT_EQ(menu->get_badge_texture("QQQ"), 0u);
    ASSERT_TRUE(menu->badge_textures.contains("QQQ"));
    EXPECT_EQ(menu->badge_textures.at("QQQ"), 0u);
    EXPECT_EQ(menu->get_badge_texture("QQQ"), 0u);
}

}  // namespace
}  // namespace zf::test
