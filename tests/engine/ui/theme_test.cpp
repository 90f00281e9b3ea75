// Theme lookups: overrides win over the default theme and can be removed again; one style
// object can serve several states.
#include <gtest/gtest.h>

#include "ui_scene.h"

namespace zf {
namespace {

TEST(Theme, RemovedOverridesFallBackToTheDefaultTheme) {
    UiScene scene;
    auto* label = scene.add<Label>("HOME");
    // Taken before any override, so it holds the default look to compare with later.
    const TextStyle plain = label->text_style();
    label->add_theme_constant_override("outline_size", 3);
    label->add_theme_color_override("font_shadow_color", Color{0, 0, 0, 0.8f});
    label->add_theme_font_size_override("font_size", 55);
    EXPECT_EQ(label->text_style().outline_size, 3);
    EXPECT_FLOAT_EQ(label->theme_font_size(), 55);
    label->reset_size();
    // The height at font size 55. The label is measured again after the removal, since reset_size
    // is what fits it to its current minimum.
    const float big = label->size().y;

    // Only two of the three overrides go; the shadow colour stays to show that removing one name
    // leaves the others alone.
    label->remove_theme_constant_override("outline_size");
    label->remove_theme_font_size_override("font_size");
    EXPECT_EQ(label->text_style().outline_size, plain.outline_size);
    EXPECT_FLOAT_EQ(label->text_style().shadow_color.a, 0.8f);  // the other override stays
    label->reset_size();
    EXPECT_LT(label->size().y, big);  // the minimum size followed the font size back
}

TEST(Theme, OneStyleServesSeveralStatesAndALaterCallReplacesThem) {
    UiScene scene;
    auto* button = scene.add<Button>("GO");
    auto first = std::make_shared<StyleBoxFlat>();
    // All five states share ownership of one style object, so the lookups below compare addresses,
    // not looks.
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
        button->add_theme_style_override(state, first);
    EXPECT_EQ(button->theme_style("hover"), first.get());
    EXPECT_EQ(button->theme_style("focus"), button->theme_style("normal"));
    auto second = std::make_shared<StyleBoxFlat>();
    // Set over the first style without removing it.
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
        button->add_theme_style_override(state, second);
    EXPECT_EQ(button->theme_style("pressed"), second.get());
    button->remove_theme_style_override("pressed");
    // Overrides do not stack: with the second style removed, the lookup reaches the default
    // theme's entry and not the first style.
    EXPECT_EQ(button->theme_style("pressed"), default_theme().styles.find("Button", "pressed")->get());
}

}  // namespace
}  // namespace zf
