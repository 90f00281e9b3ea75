// The raised looks: the menus' 3D style as its arguments define it, and the match's own looks
// built by the same construction.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "kit/raised_button.h"

namespace zf {

namespace {

// Styles plain buttons and reads the resulting boxes back state by state, so the checks see what
// the button itself would draw with. look_of fetches one state's box and throws if there is none
// or it is not a flat one, which ends the test instead of reading through a null pointer.
// expect_box then compares fill, widths, margins and corners. Border colours are left out of it,
// so the tests compare those separately where they matter.
const StyleBoxFlat& look_of(const Button& button, const char* state) {
    const auto* style = dynamic_cast<const StyleBoxFlat*>(button.theme_style(state));
    if (!style) throw std::runtime_error(std::string("no flat style for ") + state);
    return *style;
}

// The sides are given in the order left, top, right, bottom. Two opposite corners stand for the
// four, and a mismatch does not stop the remaining comparisons.
void expect_box(const StyleBoxFlat& box, Color fill, BoxSides border, BoxSides margins, float corner) {
    EXPECT_EQ(box.bg_color, fill);
    EXPECT_FLOAT_EQ(box.border_width.left, border.left);
    EXPECT_FLOAT_EQ(box.border_width.top, border.top);
    EXPECT_FLOAT_EQ(box.border_width.right, border.right);
    EXPECT_FLOAT_EQ(box.border_width.bottom, border.bottom);
    for (Side side : {Side::Left, Side::Top, Side::Right, Side::Bottom})
        EXPECT_FLOAT_EQ(box.content_margin(side), margins[side]) << int(side);
    EXPECT_FLOAT_EQ(box.corner_radius.top_left, corner);
    EXPECT_FLOAT_EQ(box.corner_radius.bottom_right, corner);
}

// One call and its outcome: the first fields are the arguments, and those from edge on are what
// the boxes must then hold.
struct ThreeDCase {
    const char* what;
    // Without a value the edge colour is derived from the face, which the defaults row expects to
    // be the face darkened by 0.32.
    std::optional<Color> bottom;
    float radius, depth, pad_x, pad_y;
    Color edge;          // the bottom edge's colour
    // The pressed bottom margin is the padding less the depth, but not below zero: 10 - 4 = 6,
    // while 5 - 8 gives 0. Fractions are cut off before the sum, so 10.2 and 3.5 give 10 - 3 = 7.
    float whole_depth, whole_radius, whole_pad_x, whole_pad_y, pressed_bottom_margin;
};

TEST(ThreeDButtonStyle, GivesTheFiveLooksItsArgumentsDefine) {
    const Color bg = Color::rgba8(150, 170, 200);
    const Color edge = Color::rgba8(20, 40, 60);
    const ThreeDCase cases[] = {
        {"defaults", std::nullopt, 14, 4, 20, 10, bg.darkened(0.32f), 4, 14, 20, 10, 6},
        {"start button", edge, 20, 6, 20, 12, edge, 6, 20, 20, 12, 6},
        {"depth above the padding", edge, 14, 8, 20, 5, edge, 8, 14, 20, 5, 0},
        {"fractions count whole", edge, 12.9f, 3.5f, 20.7f, 10.2f, edge, 3, 12, 20, 10, 7},
    };
    for (const ThreeDCase& c : cases) {
        SCOPED_TRACE(c.what);
        Button button;
        apply_3d_style_to_button(button, bg, c.bottom, c.radius, c.depth, c.pad_x, c.pad_y);
        const BoxSides up{c.whole_pad_x, c.whole_pad_y, c.whole_pad_x, c.whole_pad_y};
        const BoxSides edge_only{0, 0, 0, c.whole_depth};
        expect_box(look_of(button, "normal"), bg, edge_only, up, c.whole_radius);
        EXPECT_EQ(look_of(button, "normal").border_color, c.edge);
        expect_box(look_of(button, "hover"), bg.lightened(0.08f), edge_only, up, c.whole_radius);
        // Pressed, the edge is gone and its depth moves into the top margin, so the text sinks. By
        // default the margins go from 10 and 10 to 14 and 6, the same total.
        expect_box(look_of(button, "pressed"), bg, {},
                   {c.whole_pad_x, c.whole_pad_y + c.whole_depth, c.whole_pad_x, c.pressed_bottom_margin},
                   c.whole_radius);
        // The disabled colours are fixed and ignore the face and edge arguments; the shape still
        // follows them.
        expect_box(look_of(button, "disabled"), Color::rgba8(35, 45, 60, 200), edge_only, up, c.whole_radius);
        EXPECT_EQ(look_of(button, "disabled").border_color, Color::rgba8(20, 25, 35, 200));
        // These are pointers: focus shares the very box of normal, not an equal copy.
        EXPECT_EQ(button.theme_style("focus"), button.theme_style("normal"));
    }
}

TEST(ThreeDButtonStyle, ALaterCallReplacesAllFiveLooks) {
    Button button;
    apply_3d_style_to_button(button, Color::rgba8(255, 0, 0));
    apply_3d_style_to_button(button, Color::rgba8(0, 0, 255), std::nullopt, 20, 6);
    for (const char* state : {"normal", "pressed", "focus"})
        EXPECT_EQ(look_of(button, state).bg_color, Color::rgba8(0, 0, 255));
    EXPECT_EQ(look_of(button, "hover").bg_color, Color::rgba8(0, 0, 255).lightened(0.08f));
    // The disabled colours do not depend on the face, so the new depth has to show that this box
    // was replaced too.
    EXPECT_FLOAT_EQ(look_of(button, "disabled").border_width.bottom, 6);
}

// The match's side buttons keep thin sides and half their bottom edge while pressed; a
// disabled one fades its face and text.
TEST(RaisedLook, PressedKeepsTheSidesAndSinksByWhatTheBottomLoses) {
    RaisedLook look;
    look.face = Color::rgba8(10, 20, 40);
    look.hover_face = Color::rgba8(30, 40, 60);
    look.border = Color::rgba8(255, 100, 0);
    look.side_border = 2;
    look.bottom = 4;
    look.pressed_bottom = 2;
    look.corner = 18;
    look.margins = {14, 10, 14, 10};
    Button button;
    const Color text = Color::rgba8(255, 230, 120);  // not the theme's white, so each override shows
    apply_raised_look(button, look, text, nullptr);
    expect_box(look_of(button, "normal"), look.face, {2, 2, 2, 4}, {14, 10, 14, 10}, 18);
    expect_box(look_of(button, "hover"), look.hover_face, {2, 2, 2, 4}, {14, 10, 14, 10}, 18);
    // The bottom edge goes from 4 to 2, so the text sinks by 2: the top margin becomes 10 + 2 = 12
    // and the bottom one 10 - 2 = 8.
    expect_box(look_of(button, "pressed"), look.face, {2, 2, 2, 2}, {14, 12, 14, 8}, 18);
    expect_box(look_of(button, "disabled"), look.face.with_alpha(0.6f), {2, 2, 2, 4}, {14, 10, 14, 10}, 18);
    // The border keeps its full colour while the face behind it fades.
    EXPECT_EQ(look_of(button, "disabled").border_color, look.border);
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color"})
        EXPECT_EQ(button.theme_color(state), text) << state;
    EXPECT_EQ(button.theme_color("font_disabled_color"), text.with_alpha(0.6f));
}

}  // namespace

}  // namespace zf
