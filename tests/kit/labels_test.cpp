// Labels in the game's look: what a label draws with is the look it was given.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/font.h"
#include "engine/ui/label.h"
#include "kit/labels.h"

namespace zf {
namespace {

const std::string TEKO = std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";

TEST(GameLabels, DrawWithEveryValueOfTheirLook) {
    const std::shared_ptr<Font> font = font_load({TEKO});
    ASSERT_TRUE(font);
    // Every value away from the theme's own, so a value left unapplied shows.
    const LabelLook look{38, Color::rgba8(250, 200, 40), 3, Color::rgba8(20, 60, 140), Color{0, 0, 0, 0.6f}, 4};
    Control parent;
    Label* label = add_label(parent, "Header", "GALATA FK", look, font);
    ASSERT_EQ(label->parent(), &parent);
    EXPECT_EQ(label->name(), "Header");
    EXPECT_EQ(label->text(), "GALATA FK");
    EXPECT_EQ(&label->theme_font(), font.get());
    EXPECT_FLOAT_EQ(label->theme_font_size(), 38);
    const TextStyle style = label->text_style();
    EXPECT_EQ(style.color, look.color);
    EXPECT_EQ(style.outline_size, 3);
    EXPECT_EQ(style.outline_color, look.outline_color);
    EXPECT_EQ(style.shadow_color, look.shadow);
    EXPECT_FLOAT_EQ(style.shadow_offset.y, 4) << "the shadow drops 4 px";
}

TEST(GameLabels, WithoutOutlineOrShadowDrawTheTextAlone) {
    Control parent;
    Label* label = add_label(parent, "Plain", "vs", {20, Color::rgba8(200, 210, 220)}, nullptr);
    EXPECT_FLOAT_EQ(label->theme_font_size(), 20);
    const TextStyle style = label->text_style();
    EXPECT_EQ(style.color, Color::rgba8(200, 210, 220));
    EXPECT_EQ(style.outline_size, 0);
    EXPECT_EQ(style.shadow_color.a, 0) << "no shadow is drawn";
}

}  // namespace
}  // namespace zf
