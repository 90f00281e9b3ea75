// Page 1, team selection: the top row (language pill, title, burger button), the two team
// columns (header, ball preview, favourite button, league filter, search field, RANDOM), the
// box of both team lists and the start button. The theme refresh that ends the start-up gives
// most of these their final colours; what is built here is their shape.
#include <array>

#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "menu/page_sizes.h"
#include "state/content/languages.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr int TEAM_PAGE_INDEX = 1;  // in the row of pages
constexpr float SIDE_MARGIN = 20;
constexpr float PAGE_SPACING = 10;
constexpr float COLUMN_WIDTH = 320;
constexpr float COLUMN_GAP = 20;
// 320 * 2 + 20 = 660, shared by the top row and the team columns, so their outer edges line up.
constexpr float ROW_WIDTH = COLUMN_WIDTH * 2 + COLUMN_GAP;
constexpr float TOP_ROW_HEIGHT = 60;
constexpr float CORNER_BOX_WIDTH = 125;
constexpr Vec2 LANG_PILL_SIZE{120, 56};
constexpr Vec2 BURGER_SIZE{60, 56};
constexpr float PILL_TEXT_SIZE = 30;
// The pill's minimum height is 56, so at that height the list opens 4 px below its bottom edge.
constexpr float LANG_LIST_DROP = 60;  // below the pill's top
constexpr float RANDOM_TEXT_SIZE = 28;
constexpr float FAV_TEXT_SIZE = 24;
constexpr float SCROLL_BAR_WIDTH = 6;

constexpr Color RANDOM_FACE = Color::rgba8(10, 18, 32, 230);
constexpr Color RANDOM_HOVER = Color::rgba8(18, 30, 52, 240);
constexpr Color DARK_SHADOW{0, 0, 0, 0.6f};
constexpr Color LIST_DARK_PANEL = Color::rgba8(12, 16, 24, 240);

// The language list's entries, by id: the order of LANGUAGE_CODES.
constexpr std::array<const char*, 5> LANGUAGE_ENTRIES = {" Türkçe (TR)", " English (ENG)", " Español (ESP)",
                                                         " Português (POR)", " Italiano (ITA)"};

// The start button's text fills the button without asking it for room: the button keeps
// the height its layout gives it.
class FillingLabel : public Label {
public:
    using Label::Label;

protected:
    // Reporting no minimum size keeps a long translation from stretching the start button.
    Vec2 minimum_size() const override { return {0, 0}; }
};

// A blank row of a given height.
void add_gap(Node& parent, float height) {
    auto* gap = parent.make_child<Control>("Gap");
    gap->set_custom_minimum_size({0, height});
    // The blank row takes no mouse input of its own.
    gap->set_mouse_filter(MouseFilter::Ignore);
}

// A box of a fixed width at one end of the top row, holding one button at its edge.
HBoxContainer* corner_box(HBoxContainer& row, BoxAlignment alignment) {
    // Both ends of the top row use the same width, although the pill (120) and the burger button
    // (60) differ. That is what keeps the title between them centred on the row.
    auto* box = row.make_child<HBoxContainer>();
    box->set_custom_minimum_size({CORNER_BOX_WIDTH, 0});
    box->set_h_size_flags(SIZE_FILL);
    box->set_alignment(alignment);
    return box;
}

// The pill both corner buttons wear: bottom edge thicker than the others, sinking 2 px.
std::shared_ptr<StyleBoxFlat> pill_box(Color face, Color border, float bottom, float sink) {
    // The sink is added above the text and taken away below it, so the two margins still total 12
    // and the height they take does not change. A sink of 2 gives 8 above and 4 below.
    auto box = flat_box(face, border, {1.5f, 1.5f, 1.5f, bottom}, 16, {14, 6 + sink, 14, 6 - sink});
    box->shadow_color = Color{0, 0, 0, 0.35f};
    box->shadow_size = 6;
    box->shadow_offset = {0, 3};
    return box;
}

void style_pill(Button& button, const ThemeRecord& theme) {
    const Color face = theme.bg_bottom.darkened(0.2f);
    // One box serves both the normal and the focus state, so a focused pill looks no different
    // from an idle one.
    auto normal = pill_box(face, theme.accent, 4, 0);
    button.add_theme_style_override("normal", normal);
    button.add_theme_style_override("focus", normal);
    button.add_theme_style_override("hover", pill_box(theme.bg_bottom.darkened(0.1f), theme.accent.lightened(0.2f), 4, 0));
    // The bottom edge drops from 4 to 2 while the text sinks by the same 2 px, which reads as the
    // pill being pushed in.
    button.add_theme_style_override("pressed", pill_box(face, theme.accent, 2, 2));
}

// The drop-down's arrow is hidden behind an empty 1 x 1 image.
TextureId no_arrow_image() {
    // Created on the first call and kept in a static, so both drop-downs and every rebuilt page
    // share one texture.
    static const TextureId empty = [] {
        Image image;
        image.width = image.height = 1;
        // One pixel of four bytes, alpha included, all zero: fully transparent.
        image.rgba.assign(4, 0);
        return texture_create(std::move(image));
    }();
    return empty;
}

TextureId icon_texture(const char* name) { return texture_load_cached(files_game_root() + name); }

}  // namespace

// Builds the page from top to bottom and hands it over unplaced; the caller owns it and puts it in
// the row of pages. The order is more than visual: build_team_scroll ends by filling the lists,
// which reads the filters, search fields and headers that build_team_columns has made.
std::unique_ptr<Control> MainMenu::build_team_page() {
    const TeamPageSizes& sizes = team_page_sizes(is_tablet);
    auto page = std::make_unique<MarginContainer>("TeamPage");
    page->add_theme_constant_override("margin_left", SIDE_MARGIN);
    page->add_theme_constant_override("margin_right", SIDE_MARGIN);
    page->add_theme_constant_override("margin_top", sizes.margin_top);
    page->add_theme_constant_override("margin_bottom", sizes.margin_bottom);
    auto* column = page->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", PAGE_SPACING);
    build_top_row(*column);
    auto* separator = column->make_child<HSeparator>();
    ui_separators.emplace_back(separator);
    build_team_columns(*column);
    build_team_scroll(*column);
    build_start_button(*column);
    return page;
}

// The page built again with the sizes now in force, keeping the player's choices: the teams
// and both league filters live in the shared state, the search texts are carried over.
void MainMenu::rebuild_team_page() {
    // The page can be replaced only once it has a place: index 1 needs at least two children in
    // the row.
    if (!tabs_hbox || tabs_hbox->child_count() <= TEAM_PAGE_INDEX) return;
    // Copied before the build, because build_team_column points the search members at new, empty
    // fields.
    const std::string home_search = search_bar_home ? search_bar_home->text() : std::string();
    const std::string away_search = search_bar_away ? search_bar_away->text() : std::string();
    // The new page is fully built, with its members reassigned, before place_page is entered.
    place_page(TEAM_PAGE_INDEX, build_team_page());
    // Used without a null check because the build just above has set both fields.
    search_bar_home->set_text(home_search);
    search_bar_away->set_text(away_search);
    // As at start-up: the page's final looks, its lists under the searches, and the
    // statistics and shop pages built again for the new shape.
    update_theme_visuals();
}

void MainMenu::build_top_row(VBoxContainer& page) {
    auto* row = page.make_child<HBoxContainer>("TopRow");
    row->set_custom_minimum_size({ROW_WIDTH, TOP_ROW_HEIGHT});
    row->set_h_size_flags(SIZE_SHRINK_CENTER);

    // The pill shows the current language code as its text, so it reads the shared state at each
    // build.
    auto* pill = corner_box(*row, BoxAlignment::Begin)->make_child<Button>(" " + global().current_lang, "LangButton");
    pill->set_custom_minimum_size(LANG_PILL_SIZE);
    pill->set_v_size_flags(SIZE_SHRINK_CENTER);
    pill->set_icon(icon_texture("languageicon.svg"));
    pill->add_theme_constant_override("icon_max_width", 30);
    use_menu_font(*pill, PILL_TEXT_SIZE);
    style_pill(*pill, *active_theme);
    register_label(*pill, "LANG_BTN", LabelKind::button_lang);
    lang_btn = pill;
    // A rebuilt page finds the list already there and only makes a new pill for it.
    if (!lang_popup) build_language_list();
    // The position is worked out at the press, when the layout has settled. The handler goes
    // through lang_btn, which each build points at its own pill.
    pill->pressed.connect(this, [this] {
        const Rect at = lang_btn->global_rect();
        lang_popup->popup_at({at.x, at.y + LANG_LIST_DROP});
    });

    // The title takes the room between the corner boxes, centred there; a title too long
    // for it (Spanish) is drawn smaller rather than pushing the burger button off the page.
    Label* title = row->add_child(create_label_node("TEAM_SELECTION", white, 55));
    // Expanding takes the width that the two fixed corner boxes leave over.
    title->set_h_size_flags(SIZE_EXPAND_FILL);
    title->set_h_align(HorizontalAlign::Center);
    title->set_v_align(VerticalAlign::Center);
    title->set_v_size_flags(SIZE_SHRINK_CENTER);
    title->set_shrink_to_fit(true);

    auto* burger = corner_box(*row, BoxAlignment::End)->make_child<Button>("", "BurgerButton");
    burger->set_custom_minimum_size(BURGER_SIZE);
    burger->set_v_size_flags(SIZE_SHRINK_CENTER);
    burger->set_icon(icon_texture("menuburgericon.svg"));
    // The button has no text, so its icon is placed in the middle.
    burger->set_icon_placement(IconPlacement::Centered);
    burger->add_theme_constant_override("icon_max_width", 32);
    style_pill(*burger, *active_theme);
    burger->pressed.connect(this, [this] { _toggle_burger_menu(); });
    burger_btn = burger;
}

// The language list lies over the whole menu in a layer of its own: built once a visit, it
// outlives a rebuilt page.
void MainMenu::build_language_list() {
    auto* layer = make_child<CanvasLayer>(POPUP_LAYER, "LanguageLayer");
    auto* list = layer->make_child<PopupList>("LanguageList");
    // The id of an entry is its position, and the handler below uses it as an index into
    // LANGUAGE_CODES. A language added to one table must be added to the other at the same place.
    for (int id = 0; id < int(LANGUAGE_ENTRIES.size()); ++id) list->add_item(LANGUAGE_ENTRIES[size_t(id)], id);
    list->add_theme_style_override("panel", flat_box(LIST_DARK_PANEL, active_theme->accent, BoxSides::all(2), 12,
                                                      {12, 8, 12, 8}));
    list->add_theme_style_override("hover", flat_box(active_theme->accent, 8, {12, 4, 12, 4}));
    list->add_theme_color_override("font_color", white);
    list->add_theme_color_override("font_hover_color", Color{0, 0, 0, 1});
    use_menu_font(*list, PILL_TEXT_SIZE);
    list->id_pressed.connect(this, [this](int id) {
        // The id is checked against the table of codes, the one about to be indexed. An id outside
        // it selects the default language.
        const bool known = id >= 0 && id < int(LANGUAGE_CODES.size());
        _change_language(std::string(known ? LANGUAGE_CODES[size_t(id)] : DEFAULT_LANGUAGE));
    });
    lang_popup = list;
}

// Lays the two columns side by side in a panel that draws no background.
void MainMenu::build_team_columns(VBoxContainer& page) {
    auto* panel = page.make_child<PanelContainer>("TeamColumns");
    panel->add_theme_style_override("panel", std::make_shared<StyleBoxEmpty>());
    panel->set_custom_minimum_size({ROW_WIDTH, 0});
    panel->set_h_size_flags(SIZE_SHRINK_CENTER);
    panel->set_mouse_filter(MouseFilter::Ignore);
    auto* row = panel->make_child<HBoxContainer>();
    row->add_theme_constant_override("separation", COLUMN_GAP);
    build_team_column(*row, true);
    build_team_column(*row, false);
    // Runs after both columns, since it fills the drop-downs and search fields through the members
    // those calls have set. The lists do not need to exist yet, as selecting a row sends nothing.
    setup_filters();
}

// One builder for both sides: is_home picks the node names, the members that receive the controls,
// and the side each handler acts on. Those members are what the other methods use to find the
// controls, so each must be set here on every build.
void MainMenu::build_team_column(HBoxContainer& row, bool is_home) {
    const TeamPageSizes& sizes = team_page_sizes(is_tablet);
    const Vec2 control_size{COLUMN_WIDTH, sizes.control_height};
    auto* column = row.make_child<VBoxContainer>(is_home ? "HomeColumn" : "AwayColumn");
    column->set_custom_minimum_size({COLUMN_WIDTH, 0});
    // No automatic spacing: each gap in the column is an explicit blank row, most of them taken
    // from the page sizes, so tablets and phones can differ gap by gap.
    column->add_theme_constant_override("separation", 0);
    add_gap(*column, 6);

    // Left empty here. populate_teams puts the team's name into it, and replaces it on each
    // change.
    auto* header = column->make_child<CenterContainer>(is_home ? "HomeHeader" : "AwayHeader");
    (is_home ? home_lbl : away_lbl) = header;
    add_gap(*column, sizes.header_gap);

    auto* box = column->make_child<CenterContainer>("PreviewBox");
    box->set_custom_minimum_size({COLUMN_WIDTH, sizes.preview_box});
    auto* preview = box->make_child<Control>(is_home ? "HomePreview" : "AwayPreview");
    preview->set_custom_minimum_size({sizes.preview, sizes.preview});
    preview->set_mouse_filter(MouseFilter::Ignore);
    // The captured preview is the very control whose draw signal calls the handler, so the pointer
    // lasts as long as the connection does.
    preview->on_draw.connect(this, [this, preview, is_home](DrawList& list) { draw_ball_preview(*preview, list, is_home); });
    (is_home ? home_preview : away_preview) = preview;
    add_gap(*column, sizes.fav_gap_above);

    auto* fav = column->make_child<Button>("", is_home ? "FavHomeButton" : "FavAwayButton");
    fav->set_custom_minimum_size(sizes.fav_button);
    fav->set_h_size_flags(SIZE_SHRINK_CENTER);
    // Five empty boxes leave the button without a frame in every one of these states.
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
        fav->add_theme_style_override(state, std::make_shared<StyleBoxEmpty>());
    use_menu_font(*fav, FAV_TEXT_SIZE);
    fav->pressed.connect(this, [this, is_home] { _set_favorite_team(is_home); });
    (is_home ? fav_h_btn : fav_a_btn) = fav;
    add_gap(*column, sizes.fav_gap_below);

    auto* filter = column->make_child<DropDown>(is_home ? "LeagueHome" : "LeagueAway");
    filter->set_custom_minimum_size(control_size);
    filter->set_h_align(HorizontalAlign::Center);
    filter->add_theme_icon_override("arrow", no_arrow_image());
    filter->add_theme_color_override("font_color", white);
    filter->add_theme_color_override("font_hover_color", white);
    filter->add_theme_color_override("font_pressed_color", white);
    // The row sent along is ignored, because the handler reads both drop-downs itself.
    filter->item_selected.connect(this, [this](int) { _on_filter_changed(); });
    (is_home ? league_dropdown_home : league_dropdown_away) = filter;
    add_gap(*column, sizes.control_gap);

    auto* search = column->make_child<TextField>(is_home ? "SearchHome" : "SearchAway");
    search->set_custom_minimum_size(control_size);
    search->set_h_align(HorizontalAlign::Center);
    search->set_clear_button(true);
    search->add_theme_color_override("font_color", white);
    search->add_theme_color_override("font_placeholder_color", Color{1, 1, 1, 0.55f});
    search->add_theme_color_override("caret_color", active_theme->accent);
    search->add_theme_color_override("clear_button_color", Color{1, 1, 1, 0.7f});
    // Runs on each change of the text, so the lists narrow while the player types, with no
    // separate confirm step.
    search->text_changed.connect(this, [this](const std::string&) { _on_filter_changed(); });
    register_label(*search, "SEARCH", LabelKind::placeholder);
    (is_home ? search_bar_home : search_bar_away) = search;
    add_gap(*column, sizes.control_gap);

    auto* random = column->make_child<Button>(LANG("RANDOM"), is_home ? "RandomHome" : "RandomAway");
    random->set_custom_minimum_size(control_size);
    use_menu_font(*random, RANDOM_TEXT_SIZE);
    random->add_theme_color_override("font_shadow_color", DARK_SHADOW);
    random->add_theme_constant_override("shadow_offset_y", 2);
    const BoxSides margins{12, 3, 12, 3};
    auto face = flat_box(RANDOM_FACE, active_theme->accent, {0, 0, 0, 3}, 12, margins);
    face->shadow_color = Color{0, 0, 0, 0.35f};
    face->shadow_size = 5;
    face->shadow_offset = {0, 2};
    // Cloned after the shadow is set, so hover and pressed keep the shadow, corners and margins of
    // the face and change only what follows.
    auto hover = std::static_pointer_cast<StyleBoxFlat>(face->clone());
    hover->bg_color = RANDOM_HOVER;
    hover->border_color = active_theme->accent.lightened(0.2f);
    auto pressed = std::static_pointer_cast<StyleBoxFlat>(face->clone());
    pressed->border_width.bottom = 0;
    // The margins go from 3 and 3 to 6 and 0: the total stays 6, and the text drops by the 3 px
    // that the bottom edge loses.
    pressed->content_margins = {12, 6, 12, 0};
    random->add_theme_style_override("normal", face);
    random->add_theme_style_override("focus", face);
    random->add_theme_style_override("hover", hover);
    random->add_theme_style_override("pressed", pressed);
    random->pressed.connect(this, [this, is_home] { _on_random_team_pressed(is_home); });
    register_label(*random, "RANDOM", LabelKind::button);
    (is_home ? rand_h_btn : rand_a_btn) = random;
}

// Builds the one scroll area holding both lists, then loads the team names and fills the lists. It
// needs the columns from build_team_columns, whose filters, search fields and headers
// populate_teams uses.
void MainMenu::build_team_scroll(VBoxContainer& page) {
    const TeamPageSizes& sizes = team_page_sizes(is_tablet);
    auto* scroll = page.make_child<ScrollArea>("ScrollContainer");
    scroll->set_custom_minimum_size({content_width, sizes.scroll_min_height});
    scroll->set_h_size_flags(SIZE_SHRINK_CENTER);
    // Expanding gives the lists the height the rest of the page leaves free, and scroll_min_height
    // is the least they get.
    scroll->set_v_size_flags(SIZE_EXPAND_FILL);
    scroll->set_h_mode(ScrollMode::Disabled);
    // Always shown, so the bar does not come and go as a filter shortens or lengthens the lists.
    scroll->set_v_mode(ScrollMode::AlwaysShow);
    ScrollBar& bar = *scroll->v_bar();
    bar.add_theme_constant_override("thickness", SCROLL_BAR_WIDTH);
    bar.add_theme_style_override("scroll", flat_box(Color{1, 1, 1, 0.08f}, 3));
    bar.add_theme_style_override("grabber", flat_box(active_theme->accent, 3));
    main_scroll = scroll;

    auto* lists = scroll->make_child<HBoxContainer>("Lists");
    lists->add_theme_constant_override("separation", COLUMN_GAP);
    // Like the team buttons, the lists pass the mouse on, so a drag that starts between buttons
    // can still scroll.
    lists->set_mouse_filter(MouseFilter::Pass);
    // The lists share one scroll area and so move together. When the filters leave them of unequal
    // length, the shorter one ends in blank space.
    for (bool home : {true, false}) {
        auto* list = lists->make_child<VBoxContainer>(home ? "HomeList" : "AwayList");
        list->set_custom_minimum_size({COLUMN_WIDTH, 0});
        list->add_theme_constant_override("separation", sizes.list_spacing);
        list->set_mouse_filter(MouseFilter::Pass);
        (home ? home_list : away_list) = list;
    }
    // Cleared first because this runs again with each rebuilt page, and the names would otherwise
    // pile up. They must be in place before populate_teams, which picks from them.
    TEAM_NAMES.clear();
    for (const TeamRecord& team : teams()) TEAM_NAMES.push_back(team.name);
    // Copied before the lists are filled, since away_selected decides whether the away header may
    // turn gold.
    home_selected = global().home_selected;
    away_selected = global().away_selected;
    populate_teams();
}

void MainMenu::build_start_button(VBoxContainer& page) {
    const TeamPageSizes& sizes = team_page_sizes(is_tablet);
    // The page's own spacing of 10 applies on both sides of this blank row. A gap of 5 would
    // therefore put 25 px between the lists and the button.
    add_gap(page, sizes.start_gap_above);
    auto* start = page.make_child<Button>("", "StartMatchButton");
    start->set_custom_minimum_size({content_width, sizes.start_height});
    start->set_h_size_flags(SIZE_SHRINK_CENTER);
    start->set_v_size_flags(SIZE_SHRINK_END);
    // The caption is a child label instead of the button's own text, which lets it fill the button
    // and carry its own size and shadow.
    auto* text = start->make_child<FillingLabel>(LANG("START_MATCH"), "ButtonLabel");
    text->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    text->set_h_align(HorizontalAlign::Center);
    text->set_v_align(VerticalAlign::Center);
    use_menu_font(*text, sizes.start_text_size);
    text->add_theme_color_override("font_shadow_color", DARK_SHADOW);
    text->add_theme_constant_override("shadow_offset_y", 4);
    register_label(*text, "START_MATCH");
    // The lower colour is derived from the face, so the button stays a matching pair under any
    // theme.
    apply_3d_style_to_button(*start, active_theme->bg_top, active_theme->bg_top.darkened(0.35f));
    start->pressed.connect(this, [this] { _on_start_match(); });
    start_match_btn = start;
    add_gap(page, sizes.start_gap_below);
}

}  // namespace zf
