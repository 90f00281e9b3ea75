// Buttons: the raised look's content moving with the pressed style, shared state styles,
// icons and the room a button asks for.
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "ui_scene.h"

namespace zf {

namespace {

// Both faces leave the same room for content. With padding 12 and depth 6 the raised one has 12
// above and 12 below, the pressed one 18 and 6. If depth exceeds pad_y the lower margin stops at
// 0, so the pressed face then needs more height than the raised one.
std::shared_ptr<StyleBoxFlat> raised_face(Color face, float depth, float pad_x, float pad_y, bool pressed) {
    if (pressed) return flat_box(face, 14, {pad_x, pad_y + depth, pad_x, std::max(0.0f, pad_y - depth)});
    return flat_box(face, face.darkened(0.32f), {0, 0, 0, depth}, 14, {pad_x, pad_y, pad_x, pad_y});
}

TEST(Button, PressedStyleMovesARaisedButtonsContentDownByItsDepth) {
    UiScene scene;
    auto* button = scene.add<Button>(std::string(), "StartMatchButton");
    button->set_position({100, 100});
    button->set_custom_minimum_size({400, 76});
    const Color face = Color::rgba8(40, 180, 120);
    auto normal = raised_face(face, 6, 20, 12, false);
    button->add_theme_style_override("normal", normal);
    // Hover and focus share the normal box, so whichever state the button is in after the release,
    // the label must return to exactly the same place.
    button->add_theme_style_override("hover", normal);
    button->add_theme_style_override("focus", normal);
    button->add_theme_style_override("pressed", raised_face(face, 6, 20, 12, true));
    auto* label = button->make_child<Label>("START", "ButtonLabel");
    label->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    label->set_h_align(HorizontalAlign::Center);
    label->set_v_align(VerticalAlign::Center);
    // Layout is read after a frame has run, here and after each touch below.
    scene.frame();
    const Rect up = scene.find<Label>("StartMatchButton/ButtonLabel")->global_rect();
    // The button's rectangle less its margins: 100 + 20 and 100 + 12 for the corner, 400 - 40 and
    // 76 - 24 for the size. The 6 of depth takes no room from the content.
    EXPECT_EQ(up, (Rect{120, 112, 360, 52}));

    scene.touch_down(UiScene::centre(button));
    scene.frame();
    EXPECT_EQ(button->state(), ButtonState::Pressed);
    const Rect down = label->global_rect();
    // The top margin grows from 12 to 18, so the label's y goes from 112 to 118.
    EXPECT_FLOAT_EQ(down.y - up.y, 6);
    EXPECT_FLOAT_EQ(down.h, up.h);  // 12 + 6 above, 6 below: the same room, lower
    EXPECT_EQ(button->size(), (Vec2{400, 76}));

    scene.touch_up(UiScene::centre(button));
    scene.frame();
    EXPECT_EQ(label->global_rect(), up);
}

TEST(Button, AsksForItsTextIconAndStyleMargins) {
    UiScene scene;
    Image image;
    image.width = 64;
    image.height = 32;
    image.rgba.assign(64 * 32 * 4, 255);
    const TextureId icon = texture_create(image);
    auto* button = scene.add<Button>("Daily Quests");
    auto face = std::make_shared<StyleBoxFlat>();
    face->content_margins = {10, 6, 10, 6};
    button->add_theme_style_override("normal", face);
    button->add_theme_font_size_override("font_size", 24);
    // Measured with the button's own font, so the expected sizes hold whatever the font's metrics
    // are.
    const Vec2 text = button->theme_font().measure("Daily Quests", 24);
    scene.frame();
    // The margins add 10 + 10 to the width and 6 + 6 to the height.
    EXPECT_EQ(button->size(), (Vec2{text.x + 20, text.y + 12}));

    button->set_icon(icon);
    button->add_theme_constant_override("icon_max_width", 28);  // 64 x 32 shown at 28 x 14
    button->add_theme_constant_override("h_separation", 6);
    scene.frame();
    // Widths add up as icon, gap, text and margins, while the height takes the taller of icon and
    // text. The icon keeps its proportions: 28 * 32 / 64 = 14.
    EXPECT_EQ(button->size(), (Vec2{28 + 6 + text.x + 20, std::max(14.0f, text.y) + 12}));

    button->set_icon_placement(IconPlacement::Centered);
    button->set_text("");
    // Brings the button down to its new minimum at once, with no frame in between. Without text
    // the gap of 6 goes too, leaving 48 x 26.
    button->reset_size();
    EXPECT_EQ(button->size(), (Vec2{28 + 20, 14 + 12}));
    // The test created this texture, so it destroys it itself once the button's last check is
    // done.
    texture_destroy(icon);
}

TEST(Button, ChildControlsWidenTheButton) {
    UiScene scene;
    auto* button = scene.add<Button>();
    auto* row = button->make_child<HBoxContainer>("GPHBox");
    row->set_anchors_and_offsets_preset(LayoutPreset::Center);
    auto* part = row->make_child<Control>();
    part->set_custom_minimum_size({150, 40});
    scene.frame();
    // No style is overridden here, so the expected size reads the margins from the theme's own
    // box.
    const StyleBox* normal = button->theme_style("normal");
    EXPECT_EQ(button->size(), (Vec2{150 + normal->minimum_size().x, 40 + normal->minimum_size().y}));
    EXPECT_EQ(row->global_rect().center(), button->global_rect().center());
}

// A row of fixed width holding a caption too long for it: a shrinking button and label keep
// the row's width, the others widen it.
TEST(Button, ShrinkingCaptionsKeepTheirRowsWidth) {
    const std::string caption = "GUARDA VIDEO (+50 Monete)";
    for (bool shrink : {false, true}) {
        SCOPED_TRACE(shrink);
        UiScene scene;
        auto* row = scene.add<HBoxContainer>();
        // With no gap, the row's 200 divides into exactly 100 for the button and 100 for the
        // label, as both expand equally.
        row->add_theme_constant_override("separation", 0);
        auto* button = row->make_child<Button>(caption);
        button->add_theme_font_size_override("font_size", 30);
        button->set_h_size_flags(SIZE_EXPAND_FILL);
        button->set_shrink_to_fit(shrink);
        auto* label = row->make_child<Label>(caption);
        label->add_theme_font_size_override("font_size", 30);
        label->set_h_size_flags(SIZE_EXPAND_FILL);
        label->set_shrink_to_fit(shrink);
        // This is a minimum and not a cap, so children that refuse to shrink can still push the
        // row wider.
        row->set_custom_minimum_size({200, 0});
        scene.frame();
        const float text = button->theme_font().width(caption, 30);
        // A caption of 100 or less would fit its half anyway, and neither branch below would then
        // show anything about shrinking.
        ASSERT_GT(text, 100);
        if (shrink) {
            EXPECT_EQ(row->size().x, 200);
            EXPECT_EQ(button->size().x, 100);
            EXPECT_EQ(label->size().x, 100);
            EXPECT_LE(label->text_layout().size.x, 100);
            // Together with the width check, this shows that the text fits because its font got
            // smaller than the 30 asked for.
            EXPECT_LT(label->text_layout().font_size, 30);
        } else {
            // Each caption needs more than 100, so the two side by side must exceed the minimum of
            // 200.
            EXPECT_GT(row->size().x, 200);
            EXPECT_GE(label->size().x, text);
        }
    }
}

}  // namespace
}  // namespace zf
