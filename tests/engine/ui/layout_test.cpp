// Layout: boxes, grids and single-child containers, anchors and presets, wrapped labels, and
// minimum sizes on demand.
#include <gtest/gtest.h>

#include <vector>

#include "ui_scene.h"

namespace zf {
namespace {

// Checks where containers and anchored controls end up. A test builds a small tree in its own
// UiScene, runs frame() so that the layout is done, then compares positions and sizes, which are
// relative to the parent unless global_rect() is asked for. Row placement and anchor presets are
// driven by tables: a case struct goes through GetParam() into one test body, and its name is
// printed when a check fails. Several other tests change something after a first frame, to cover
// relayout too.
struct Child {
    float min_width;
    // Fill without expand, so a case that gives just a width, such as {100}, is a fixed child that
    // keeps its minimum along the row.
    uint32_t flags = SIZE_FILL;
    float ratio = 1;
};
// Along the row and relative to it: the row sits at x 10, yet a first child is expected at 0.
struct Placed {
    float x, w;
};
struct RowCase {
    const char* name;
    float separation;
    BoxAlignment alignment;
    std::vector<Child> children;
    // Read by the index of the child, so it needs at least as many entries as children; a shorter
    // list would be read past its end.
    std::vector<Placed> expected;
};

class RowLayout : public testing::TestWithParam<RowCase> {};

TEST_P(RowLayout, PlacesChildrenAlongTheRow) {
    const RowCase& c = GetParam();
    UiScene scene;
    auto* row = scene.add<HBoxContainer>("Row");
    row->set_position({10, 10});
    row->set_size({600, 40});
    row->add_theme_constant_override("separation", c.separation);
    row->set_alignment(c.alignment);
    std::vector<Control*> kids;
    for (const Child& wanted : c.children) {
        auto* kid = row->make_child<Control>();
        kid->set_custom_minimum_size({wanted.min_width, 20});
        kid->set_h_size_flags(wanted.flags);
        kid->set_stretch_ratio(wanted.ratio);
        kids.push_back(kid);
    }
    scene.frame();
    for (size_t i = 0; i < kids.size(); ++i) {
        EXPECT_FLOAT_EQ(kids[i]->position().x, c.expected[i].x) << c.name << " child " << i;
        EXPECT_FLOAT_EQ(kids[i]->size().x, c.expected[i].w) << c.name << " child " << i;
    }
}

// The row is 600 wide. With two fixed children of 100 and two gaps of 10, the expander gets 600 -
// 200 - 20 = 380. An equal share does not cut into a minimum: 500 is more than 300, so that child
// keeps 500 and the other gets the last 100. Without an expander the children move as a block:
// centred, 100 + 10 + 100 leaves 390, half of it in front, hence 195. A gap of -8 puts the second
// child at 100 - 8 = 92.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowLayout,
    testing::Values(
        RowCase{"expanding children share equally whatever they hold", 0, BoxAlignment::Begin,
                {{50, SIZE_EXPAND_FILL}, {150, SIZE_EXPAND_FILL}}, {{0, 300}, {300, 300}}},
        RowCase{"a minimum larger than its share is kept", 0, BoxAlignment::Begin,
                {{500, SIZE_EXPAND_FILL}, {10, SIZE_EXPAND_FILL}}, {{0, 500}, {500, 100}}},
        RowCase{"stretch ratios split the room", 0, BoxAlignment::Begin,
                {{0, SIZE_EXPAND_FILL, 2}, {0, SIZE_EXPAND_FILL, 1}}, {{0, 400}, {400, 200}}},
        RowCase{"fixed children keep their minimum, the expander takes the rest", 10, BoxAlignment::Begin,
                {{100}, {0, SIZE_EXPAND_FILL}, {100}}, {{0, 100}, {110, 380}, {500, 100}}},
        RowCase{"an expanding child without fill is centred in its cell", 0, BoxAlignment::Begin,
                {{100, SIZE_EXPAND | SIZE_SHRINK_CENTER}, {100, SIZE_EXPAND_FILL}}, {{100, 100}, {300, 300}}},
        RowCase{"shrink to end puts it at the end of its cell", 0, BoxAlignment::Begin,
                {{100, SIZE_EXPAND | SIZE_SHRINK_END}}, {{500, 100}}},
        RowCase{"centre alignment when nothing expands", 10, BoxAlignment::Center,
                {{100}, {100}}, {{195, 100}, {305, 100}}},
        RowCase{"end alignment when nothing expands", 0, BoxAlignment::End, {{100}, {100}}, {{400, 100}, {500, 100}}},
        RowCase{"negative separation overlaps neighbours", -8, BoxAlignment::Begin,
                {{100}, {100}}, {{0, 100}, {92, 100}}},
        RowCase{"a child of minimum size zero takes no room", 0, BoxAlignment::Begin,
                {{100}, {0}, {100}}, {{0, 100}, {100, 0}, {100, 100}}}));

TEST(Layout, CrossAxisFollowsTheVerticalFlags) {
    UiScene scene;
    auto* row = scene.add<HBoxContainer>();
    row->set_size({300, 100});
    auto* filled = row->make_child<Control>();
    auto* centred = row->make_child<Control>();
    auto* bottom = row->make_child<Control>();
    for (Control* c : {filled, centred, bottom}) c->set_custom_minimum_size({50, 20});
    // The row is 100 high and the children ask for 20: centred leaves (100 - 20) / 2 = 40 above,
    // shrink to end leaves 80, and the child with default flags is stretched to 100.
    centred->set_v_size_flags(SIZE_SHRINK_CENTER);
    bottom->set_v_size_flags(SIZE_SHRINK_END);
    scene.frame();
    EXPECT_EQ(filled->rect(), (Rect{0, 0, 50, 100}));
    EXPECT_EQ(centred->rect(), (Rect{54, 40, 50, 20}));  // default separation 4
    EXPECT_EQ(bottom->rect(), (Rect{108, 80, 50, 20}));
}

TEST(Layout, HiddenChildrenTakeNoRoomAndReturnWhenShown) {
    UiScene scene;
    auto* column = scene.add<VBoxContainer>();
    column->add_theme_constant_override("separation", 10);
    auto* a = column->make_child<Control>();
    auto* b = column->make_child<Control>();
    auto* c = column->make_child<Control>();
    for (Control* k : {a, b, c}) k->set_custom_minimum_size({10, 30});
    b->hide();
    scene.frame();
    // The hidden child costs neither its 30 nor a separation: 30 + 10 = 40 for the third child,
    // and 30 + 10 + 30 = 70 for the column, which was given no size and so takes its minimum.
    EXPECT_FLOAT_EQ(c->position().y, 40);
    EXPECT_FLOAT_EQ(column->size().y, 70);
    b->show();
    scene.frame();
    EXPECT_FLOAT_EQ(c->position().y, 80);
}

TEST(Layout, WrappedLabelTakesItsHeightFromTheWidthItIsGiven) {
    UiScene scene;
    auto* column = scene.add<VBoxContainer>("Column");
    column->set_custom_minimum_size({400, 0});
    auto* label = column->make_child<Label>("Every screen of the game is built in code from controls and containers");
    label->set_wrap(TextWrap::Word);
    label->add_theme_font_size_override("font_size", 40);
    auto* below = column->make_child<Button>("OK");
    scene.frame();

    const float line = label->theme_font().line_height(40);
    EXPECT_FLOAT_EQ(label->size().x, 400);
    const float wide_height = label->size().y;
    EXPECT_GT(wide_height, line * 1.5f);  // it wrapped
    // Lays the same text out again with the label's own options, so that the expected height comes
    // from the text code and not from a number tied to the font.
    const TextLayout at_400 = layout_text(label->theme_font(), label->text(), 400, label->text_layout().options);
    EXPECT_FLOAT_EQ(wide_height, at_400.size.y);
    EXPECT_FLOAT_EQ(below->position().y, wide_height + 4);  // placed under the wrapped text in the same frame

    // Narrower, so the text needs more lines; the button must follow the new height within this
    // one frame too.
    column->set_custom_minimum_size({200, 0});
    scene.frame();
    EXPECT_GT(label->size().y, wide_height);
    EXPECT_FLOAT_EQ(below->position().y, label->size().y + 4);
}

TEST(Layout, NestedBoxesExpandInsideExpandingCells) {
    UiScene scene;
    auto* column = scene.add<VBoxContainer>();
    column->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    column->add_theme_constant_override("separation", 0);
    auto* header = column->make_child<Control>();
    header->set_custom_minimum_size({0, 100});
    auto* body = column->make_child<HBoxContainer>();
    body->set_v_size_flags(SIZE_EXPAND_FILL);
    body->add_theme_constant_override("separation", 20);
    auto* left = body->make_child<VBoxContainer>();
    auto* right = body->make_child<VBoxContainer>();
    left->set_h_size_flags(SIZE_EXPAND_FILL);
    right->set_h_size_flags(SIZE_EXPAND_FILL);
    auto* start = right->make_child<Button>("START");
    start->set_v_size_flags(SIZE_EXPAND | SIZE_SHRINK_END);
    scene.frame();

    // The header takes 100 of 1280, which leaves 1180 for the body. Its two cells share 720 - 20 =
    // 700, so the right one starts at 350 + 20 = 370; the left one gets its half although it is
    // empty.
    EXPECT_EQ(body->rect(), (Rect{0, 100, 720, 1180}));
    EXPECT_EQ(left->rect(), (Rect{0, 0, 350, 1180}));
    EXPECT_EQ(right->rect(), (Rect{370, 0, 350, 1180}));
    EXPECT_FLOAT_EQ(start->global_rect().y + start->size().y, 1280);  // pushed to the bottom
}

TEST(Layout, GridColumnsAndSeparations) {
    UiScene scene;
    auto* grid = scene.add<GridContainer>(2);
    grid->add_theme_constant_override("h_separation", 10);
    grid->add_theme_constant_override("v_separation", 6);
    // Filled row by row: {80, 20} and {50, 40}, then {120, 30} and {10, 10}, then {60, 25} alone.
    // A column is as wide as its widest cell (120 and 50), a row as high as its highest (40, 30
    // and 25).
    const Vec2 mins[] = {{80, 20}, {50, 40}, {120, 30}, {10, 10}, {60, 25}};
    std::vector<Control*> cells;
    for (Vec2 m : mins) {
        cells.push_back(grid->make_child<Control>());
        cells.back()->set_custom_minimum_size(m);
    }
    scene.frame();
    EXPECT_EQ(grid->size(), (Vec2{120 + 10 + 50, 40 + 30 + 25 + 2 * 6}));
    EXPECT_EQ(cells[1]->rect(), (Rect{130, 0, 50, 40}));
    EXPECT_EQ(cells[2]->rect(), (Rect{0, 46, 120, 30}));
    EXPECT_EQ(cells[4]->rect(), (Rect{0, 82, 120, 25}));

    cells[1]->set_h_size_flags(SIZE_EXPAND_FILL);  // the second column takes the free width
    grid->set_size({400, grid->size().y});
    scene.frame();
    // The flag was set on a cell of the first row, but the check is on the one below it: the whole
    // column widens to 400 - 120 - 10 = 270.
    EXPECT_EQ(cells[3]->rect(), (Rect{130, 46, 270, 30}));
}

TEST(Layout, SingleChildContainersInsetOrCentreTheirChild) {
    UiScene scene;
    auto* margin = scene.add<MarginContainer>();
    margin->add_theme_constant_override("margin_left", 20);
    margin->add_theme_constant_override("margin_top", 5);
    margin->add_theme_constant_override("margin_right", 10);
    margin->add_theme_constant_override("margin_bottom", 15);
    auto* inside_margin = margin->make_child<Control>();
    inside_margin->set_custom_minimum_size({100, 50});

    auto* centre = scene.add<CenterContainer>();
    centre->set_position({0, 200});
    centre->set_size({300, 300});
    auto* centred = centre->make_child<Control>();
    centred->set_custom_minimum_size({100, 50});

    auto* panel = scene.add<PanelContainer>();
    panel->set_position({0, 600});
    auto style = std::make_shared<StyleBoxFlat>();
    style->content_margins = {12, 8, 12, 8};
    panel->add_theme_style_override("panel", style);
    auto* in_panel = panel->make_child<Control>();
    in_panel->set_custom_minimum_size({100, 50});
    scene.frame();

    // The margins add to the child's minimum: 100 + 20 + 10 by 50 + 5 + 15. The panel does the
    // same with its style's content margins, 100 + 24 by 50 + 16.
    EXPECT_EQ(margin->size(), (Vec2{130, 70}));
    EXPECT_EQ(inside_margin->rect(), (Rect{20, 5, 100, 50}));
    EXPECT_EQ(centred->rect(), (Rect{100, 125, 100, 50}));
    EXPECT_EQ(panel->size(), (Vec2{124, 66}));
    EXPECT_EQ(in_panel->rect(), (Rect{12, 8, 100, 50}));
}

struct PresetCase {
    const char* name;
    LayoutPreset preset;
    // An inset from the edges the preset holds on to, but a shift on a centred axis: TopRight with
    // 18 gives x = 720 - 100 - 18 = 602, while Center with a y of 30 moves down from 615 to 645.
    Vec2 margin;
    Rect expected;  // in a 720 x 1280 viewport, for a control of minimum 100 x 50
};

class Presets : public testing::TestWithParam<PresetCase> {};

TEST_P(Presets, PlaceTheControlInTheViewport) {
    const PresetCase& c = GetParam();
    UiScene scene;
    auto* box = scene.add<Control>();
    box->set_custom_minimum_size({100, 50});
    box->set_anchors_and_offsets_preset(c.preset, c.margin);
    scene.frame();
    EXPECT_EQ(box->rect(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Presets,
    testing::Values(PresetCase{"full rect", LayoutPreset::FullRect, {}, {0, 0, 720, 1280}},
                    PresetCase{"top strip", LayoutPreset::TopWide, {}, {0, 0, 720, 50}},
                    PresetCase{"bottom strip", LayoutPreset::BottomWide, {}, {0, 1230, 720, 50}},
                    PresetCase{"centred", LayoutPreset::Center, {}, {310, 615, 100, 50}},
                    PresetCase{"centred, moved down", LayoutPreset::Center, {0, 30}, {310, 645, 100, 50}},
                    PresetCase{"top right with margins", LayoutPreset::TopRight, {18, 18}, {602, 18, 100, 50}},
                    PresetCase{"bottom left with margins", LayoutPreset::BottomLeft, {16, 12}, {16, 1218, 100, 50}},
                    PresetCase{"bottom centre, raised", LayoutPreset::CenterBottom, {0, 48}, {310, 1182, 100, 50}}));

TEST(Layout, BottomStripGrowsUpwardWhenItsContentGrows) {
    UiScene scene;
    auto* bar = scene.add<Control>();
    bar->set_custom_minimum_size({0, 80});
    bar->set_anchors_and_offsets_preset(LayoutPreset::BottomWide);
    scene.frame();
    // The bottom edge stays at 1280, so the new top is 1280 - 120 = 1160; growing downwards would
    // push 40 pixels out of the viewport.
    bar->set_custom_minimum_size({0, 120});
    scene.frame();
    EXPECT_EQ(bar->rect(), (Rect{0, 1160, 720, 120}));
}

TEST(Layout, ChildOfAPlainControlKeepsItsAnchorsWhenTheParentResizes) {
    UiScene scene;
    auto* parent = scene.add<Control>();
    parent->set_size({400, 300});
    auto* filler = parent->make_child<Control>();
    filler->set_anchors_and_offsets_preset(LayoutPreset::FullRect, {10, 10});
    auto* chip = parent->make_child<Control>();
    chip->set_position({16, 8});
    chip->set_size({20, 20});
    scene.frame();
    // The filler keeps 10 from the parent's edges, so it becomes 200 - 20 by 100 - 20; the chip
    // keeps its position and size, as a plain Control does not arrange its children.
    parent->set_size({200, 100});
    scene.frame();
    EXPECT_EQ(filler->rect(), (Rect{10, 10, 180, 80}));
    EXPECT_EQ(chip->rect(), (Rect{16, 8, 20, 20}));
}

TEST(Layout, LabelResizedToItsTextAtOnce) {
    UiScene scene;
    auto* label = scene.add<Label>("GOL!");
    label->add_theme_font_size_override("font_size", 100);
    label->set_size({600, 400});
    scene.frame();
    label->set_text("GOOOL!");
    label->reset_size();  // no frame in between
    const Vec2 text = label->theme_font().measure("GOOOL!", 100);
    EXPECT_FLOAT_EQ(label->size().x, text.x);
    EXPECT_FLOAT_EQ(label->size().y, text.y);
    label->set_size({10, 10});  // never below its own minimum
    EXPECT_FLOAT_EQ(label->size().x, text.x);
}

TEST(Layout, ScaleChangesTheGlobalRectButNotTheLayout) {
    UiScene scene;
    auto* row = scene.add<HBoxContainer>();
    auto* grown = row->make_child<Control>();
    auto* next = row->make_child<Control>();
    grown->set_custom_minimum_size({100, 100});
    next->set_custom_minimum_size({100, 100});
    scene.frame();
    grown->set_pivot({50, 50});
    grown->set_scale({2, 2});
    scene.frame();
    EXPECT_FLOAT_EQ(next->position().x, 104);
    // Scaled about the pivot: the left edge goes to 50 - 50 * 2 = -50 and the width to 200. The
    // neighbour stays at 100 + 4, as the row still counts the unscaled 100.
    EXPECT_EQ(grown->global_rect(), (Rect{-50, -50, 200, 200}));
}

}  // namespace
}  // namespace zf
