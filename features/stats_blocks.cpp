// The statistics page's building blocks.
#include "features/stats_blocks.h"

#include <algorithm>
#include <array>

#include "engine/ui/ui.h"
#include "features/tab_page.h"
#include "menu/main_menu.h"
#include "state/content/languages.h"

namespace zf {

namespace {

// Supplies the cells, cards, labels and badges a statistics page is put together from, each added
// under the parent the caller passes. Stat tiles and figure cells run through the same add_tile
// and differ only in the TileLook handed to it, while plain cells and result boxes start from the
// same add_cell and fill the column themselves. Theme colours are read once, when a block is
// built. Captions are registered with the menu under their text key, and value labels join a
// shared group.
constexpr Color TILE_SUB = Color::rgba8(255, 255, 255);
constexpr Color FIGURE_SUB = Color::rgba8(170, 195, 225);
constexpr Color BIGGEST_WIN_BORDER = Color::rgba8(50, 225, 110);
constexpr Color BIGGEST_LOSS_BORDER = Color::rgba8(255, 85, 95);
constexpr Color BIGGEST_WIN_SCORE = Color::rgba8(50, 235, 115);
constexpr Color BIGGEST_LOSS_SCORE = Color::rgba8(255, 95, 105);
constexpr Color TITLE_SHADOW = Color::rgba8(0, 0, 0, 170);
constexpr Color BAR_BACK = Color::rgba8(15, 25, 45, 220);
constexpr Color BAR_GREEN = Color::rgba8(34, 197, 94);
constexpr Vec2 BAR_SIZE{80, 6};
// Narrowest fill for a rate above zero. One percent of the 80 wide bar would be 0.8, so it is
// drawn as 4; from 5 percent on the true width is at least that.
constexpr float BAR_LEAST_FILL = 4;

// Letters by result, per language column: "TR", "ENG", then the three others.
struct ResultLook {
    // A letter alone does not tell the result: "D" is a draw in the eng column and a loss in the
    // other one, so the badge colour has to go with it.
    std::string_view tr, eng, other;
    Color badge;
};
// The rows must keep the order of MatchOutcome's values, since result_look uses the value as the
// index.
constexpr std::array<ResultLook, 3> RESULT_LOOKS = {{
    {"G", "W", "V", Color::rgba8(34, 160, 75)},   // win
    {"B", "D", "E", Color::rgba8(210, 150, 20)},  // draw
    {"M", "L", "D", Color::rgba8(200, 45, 50)},   // loss
}};

// There is no range check: outcome must convert to 0, 1 or 2.
const ResultLook& result_look(MatchOutcome outcome) { return RESULT_LOOKS[static_cast<size_t>(outcome)]; }

// Sizes and colours of the two kinds of tile.
struct TileLook {
    Color caption;
    float caption_size;
    float value_size;
    // Used only when the tile's content brings no sub_colour of its own.
    Color sub;
};
// The values follow TileLook's field order: caption colour, caption size, value size, sub-line
// colour. Swapping the two sizes would still compile.
constexpr TileLook STAT_TILE{Color{1, 1, 1, 1}, 20, 34, TILE_SUB};
constexpr TileLook FIGURE_CELL{CAPTION_BLUE, 18, 40, FIGURE_SUB};

std::shared_ptr<StyleBoxFlat> cell_box(const ThemeRecord& theme, Color border) {
    auto box =
        flat_box(theme.bg_bottom.darkened(0.38f).with_alpha(0.94f), border, BoxSides::all(2), 14, {10, 10, 10, 10});
    return box;
}

// The name goes to the outer panel, while the returned node is the column inside it, so content
// added by callers stays within the border and padding.
VBoxContainer* add_cell(Node& parent, const MainMenu& menu, Color border, const std::string& name) {
    auto* cell = parent.make_child<PanelContainer>(name);
    cell->add_theme_style_override("panel", cell_box(*menu.active_theme, border));
    // Lets neighbouring cells share the width of their row.
    cell->set_h_size_flags(SIZE_EXPAND_FILL);
    cell->set_mouse_filter(MouseFilter::Pass);
    auto* column = cell->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 2);
    column->set_alignment(BoxAlignment::Center);
    return column;
}

// Wraps by default, so long text makes the cell taller; a caller that needs a single line has to
// turn wrapping off afterwards.
Label* add_centred(Node& parent, const MainMenu& menu, const std::string& text, float size, Color color,
                   const std::string& name) {
    Label* label = add_menu_label(parent, menu, text, size, color, name);
    label->set_h_align(HorizontalAlign::Center);
    label->set_wrap(TextWrap::Word);
    return label;
}

Label* add_caption(Node& parent, MainMenu& menu, const std::string& key, Color color, float size) {
    Label* caption = add_centred(parent, menu, menu.LANG(key, key), size, color, "Caption");
    // Registering the key lets the menu's text refresh replace the caption. Values and sub-lines
    // are not registered, as they hold finished text.
    menu.register_label(*caption, key);
    return caption;
}

// Stacks caption, value and optional sub-line in a new cell and returns its column, so a caller
// can add more below them.
VBoxContainer* add_tile(Node& parent, MainMenu& menu, const TileContent& content, const TileLook& look,
                        const std::string& name) {
    VBoxContainer* column = add_cell(parent, menu, menu.active_theme->accent.darkened(0.5f).with_alpha(0.6f), name);
    add_caption(*column, menu, content.caption_key, look.caption, look.caption_size);
    Label* value = add_value_label(*column, menu, content.value, look.value_size);
    // Centred here because add_value_label leaves the alignment to its caller.
    value->set_h_align(HorizontalAlign::Center);
    // An empty sub-line adds no label at all, so it takes no height in the tile.
    if (!content.sub_line.empty())
        add_centred(*column, menu, content.sub_line, 18, content.sub_colour.value_or(look.sub), "SubLine");
    return column;
}

}  // namespace

VBoxContainer* add_stats_card(Node& parent, const MainMenu& menu, const std::string& name) {
    const ThemeRecord& theme = *menu.active_theme;
    return add_page_card(parent, name,
                         page_card_look(theme.bg_bottom.darkened(0.18f).with_alpha(0.95f), theme.accent.darkened(0.25f),
                                        5, 18, {18, 16, 18, 18}),
                         12);
}

// Takes finished text, not a key, and registers nothing with the menu, so a change of language
// does not reach this title through the registry.
Label* add_card_title(Node& card, const MainMenu& menu, const std::string& text) {
    LabelLook look;
    look.size = 34;
    look.shadow = TITLE_SHADOW;
    look.shadow_drop = 3;
    Label* title = add_label(card, "Title", text, look, menu.custom_font);
    title->set_h_align(HorizontalAlign::Center);
    title->set_wrap(TextWrap::Word);
    return title;
}

// Two columns, filled row by row in the order the children are added: the third child starts the
// second row.
GridContainer* add_two_column_grid(Node& parent, const std::string& name) {
    auto* grid = parent.make_child<GridContainer>(2, name);
    grid->add_theme_constant_override("h_separation", 10);
    grid->add_theme_constant_override("v_separation", 10);
    grid->set_mouse_filter(MouseFilter::Pass);
    return grid;
}

VBoxContainer* add_stat_tile(Node& parent, MainMenu& menu, const TileContent& content, const std::string& name) {
    return add_tile(parent, menu, content, STAT_TILE, name);
}

VBoxContainer* add_figure_cell(Node& parent, MainMenu& menu, const TileContent& content, const std::string& name) {
    return add_tile(parent, menu, content, FIGURE_CELL, name);
}

// Has the frame and caption of a stat tile but no value; the caller puts its own content into the
// returned column.
VBoxContainer* add_plain_cell(Node& parent, MainMenu& menu, const std::string& caption_key, const std::string& name) {
    VBoxContainer* column = add_cell(parent, menu, menu.active_theme->accent.darkened(0.5f).with_alpha(0.6f), name);
    add_caption(*column, menu, caption_key, STAT_TILE.caption, STAT_TILE.caption_size);
    return column;
}

Label* add_value_label(Node& parent, const MainMenu& menu, const std::string& text, float size) {
    const Color accent = menu.active_theme->accent;
    LabelLook look;
    look.size = size;
    look.color = accent;
    // The shadow is the accent at half brightness, so it follows the theme together with the text.
    look.shadow = accent.darkened(0.5f);
    look.shadow_drop = 2;
    Label* value = add_label(parent, "Value", text, look, menu.custom_font);
    // Membership lets other code find the value labels by group, without knowing the tiles they
    // sit in.
    value->add_to_group(STAT_VALUE_GROUP);
    return value;
}

void add_result_box(Node& parent, MainMenu& menu, const std::string& caption_key, const ResultRecord& result, bool won,
                    const std::string& name) {
    const Color border = (won ? BIGGEST_WIN_BORDER : BIGGEST_LOSS_BORDER).darkened(0.3f);
    VBoxContainer* column = add_cell(parent, menu, border, name);
    add_caption(*column, menu, caption_key, STAT_TILE.caption, STAT_TILE.caption_size);
    // A score of "-" means there is no such match yet: the score is then white, while the border
    // still follows won.
    const bool none = result.score == "-";
    const Color score = none ? Color{1, 1, 1, 1} : (won ? BIGGEST_WIN_SCORE : BIGGEST_LOSS_SCORE);
    add_centred(*column, menu, result.score, 34, score, "Score");
    if (!result.opponent_line.empty()) {
        Label* opponent = add_centred(*column, menu, result.opponent_line, 18, Color{1, 1, 1, 1}, "Opponent");
        // Undoes the wrapping set by add_centred, so a long opponent line is cut with an ellipsis
        // on one line instead of making the box taller.
        opponent->set_wrap(TextWrap::Off);
        opponent->set_ellipsis(true);
    }
}

// The codes are compared exactly: any lang but "TR" and "ENG", even "tr", gets the third column. A
// loss is thus "M", "L" or "D".
std::string_view result_letter(MatchOutcome outcome, std::string_view lang) {
    const ResultLook& look = result_look(outcome);
    if (lang == "TR") return look.tr;
    if (lang == "ENG") return look.eng;
    return look.other;
}

void add_result_badge(Node& parent, const MainMenu& menu, MatchOutcome outcome, std::string_view lang) {
    auto* badge = parent.make_child<PanelContainer>("Badge");
    // Colour and letter come from the same row of RESULT_LOOKS, so they cannot disagree.
    badge->add_theme_style_override("panel", flat_box(result_look(outcome).badge, 6, {0, 0, 0, 0}));
    badge->set_custom_minimum_size({32, 32});
    badge->set_v_size_flags(SIZE_SHRINK_CENTER);
    badge->set_mouse_filter(MouseFilter::Pass);
    Label* letter =
        add_menu_label(*badge, menu, std::string(result_letter(outcome, lang)), 24, Color{1, 1, 1, 1}, "Letter");
    letter->set_h_align(HorizontalAlign::Center);
    letter->set_v_align(VerticalAlign::Center);
}

void add_win_rate_bar(Node& parent, const MainMenu& menu, int64_t rate) {
    auto* bar = parent.make_child<Control>("RateBar");
    bar->set_custom_minimum_size(BAR_SIZE);
    bar->set_h_size_flags(SIZE_SHRINK_CENTER);
    bar->set_mouse_filter(MouseFilter::Ignore);
    // 50 already counts as green; 49 has the accent colour.
    const Color fill = rate >= 50 ? BAR_GREEN : menu.active_theme->accent;
    // Rate and colour are copied into the handler, so later painting needs neither the menu nor
    // the theme.
    bar->on_draw.connect(bar, [rate, fill](DrawList& list) {
        flat_box(BAR_BACK, 3)->draw(list, {0, 0, BAR_SIZE.x, BAR_SIZE.y});
        // Must come before the minimum width is applied, or a rate of 0 would still show a fill 4
        // wide.
        if (rate <= 0) return;
        // The rate is capped at 100 so the fill cannot run past the bar: 150 gives 80, 50 gives 40
        // and 1 gives the minimum of 4.
        const float width =
            std::max(BAR_SIZE.x * static_cast<float>(std::min<int64_t>(rate, 100)) / 100.0f, BAR_LEAST_FILL);
        flat_box(fill, 3)->draw(list, {0, 0, width, BAR_SIZE.y});
    });
}

}  // namespace zf
