// The row of the three tab pages, each as large as the screen, and the navigation bar along
// the bottom. The statistics and shop pages are built on their first visit; until then a
// pulsing skeleton page stands in for each (a page whose name ends in "_Placeholder").
// Switching slides the row sideways so that the page of the tab fills the screen.
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr double SLIDE_SECONDS = 0.28;
constexpr double FADE_IN_SECONDS = 0.15;
constexpr double PULSE_SECONDS = 0.7;
constexpr float FADED_TAB = 0.45f;
constexpr float NAV_BAR_HEIGHT = 90;
constexpr float NAV_ICON_MAX_WIDTH = 40;
constexpr Vec2 INDICATOR_SIZE{40, 3};
constexpr Color DOT_RED = Color::rgba8(245, 60, 60);
constexpr Color DOT_BORDER = Color::rgba8(10, 15, 25);
constexpr Color NAV_FACE_SHADOW{0, 0, 0, 0.18f};
constexpr float NAV_FACE_SHADOW_SIZE = 8;
constexpr Vec2 NAV_FACE_SHADOW_DROP{0, 3};
constexpr const char* NAV_ICONS[] = {"statsicon.svg", "homeicon.svg", "shoppingcarticon.svg"};

bool is_skeleton(const Node& page) { return page.name().ends_with("_Placeholder"); }

// One grey box of a skeleton page; a width of 0 stretches across the column.
Panel* add_skeleton_box(Control& parent, const ThemeRecord& theme, Vec2 size, float radius) {
    auto* box = parent.make_child<Panel>("Box");
    box->set_custom_minimum_size(size);
    box->set_h_size_flags(size.x == 0 ? SIZE_EXPAND_FILL : SIZE_SHRINK_CENTER);
    box->set_mouse_filter(MouseFilter::Ignore);
    box->add_theme_style_override("panel", flat_box(theme.bg_bottom.lightened(0.12f).with_alpha(0.55f),
                                                     theme.accent.darkened(0.3f).with_alpha(0.35f), BoxSides::all(1),
                                                     radius));
    return box;
}

// A skeleton shop row: a square, and beside it a long and a short line.
void add_skeleton_shop_row(VBoxContainer& column, const ThemeRecord& theme) {
    auto* row = column.make_child<HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 12);
    add_skeleton_box(*row, theme, {64, 64}, 16)->set_h_size_flags(SIZE_SHRINK_BEGIN);
    auto* lines = row->make_child<VBoxContainer>("Lines");
    lines->set_h_size_flags(SIZE_EXPAND_FILL);
    lines->set_alignment(BoxAlignment::Center);
    lines->add_theme_constant_override("separation", 8);
    add_skeleton_box(*lines, theme, {0, 20}, 6);
    add_skeleton_box(*lines, theme, {120, 16}, 6)->set_h_size_flags(SIZE_SHRINK_BEGIN);
}


}  // namespace

void MainMenu::size_page(Control& page) const {
    page.set_custom_minimum_size(gui_viewport_size());
    page.set_v_size_flags(SIZE_EXPAND_FILL);
}

void MainMenu::_init_tab_sizes() {
    if (!tabs_hbox) return;
    for (Node* page : tabs_hbox->children())
        if (auto* control = dynamic_cast<Control*>(page)) size_page(*control);
    // Anchored at the top-left, growing right: its position alone says which page is in view.
    // It shrinks to the pages first, so that a lower window leaves no row of the old height.
    tabs_hbox->set_size({0, 0});
    tabs_hbox->set_anchors_and_offsets_preset(LayoutPreset::TopLeft);
    sized_for_ = gui_viewport_size();
    show_tab_position(current_tab, true);
}

// A window resized on the desktop (or a phone turned) resizes the pages with it; a layout
// of another shape builds the team page again with the sizes made for it.
void MainMenu::process(double /*dt*/) {
    if (!tabs_hbox || sized_for_.x <= 0 || gui_viewport_size() == sized_for_) return;
    if (choose_page_sizes()) rebuild_team_page();
    _init_tab_sizes();
}

std::unique_ptr<Control> MainMenu::_create_skeleton_loader(const std::string& tab_type) {
    const ThemeRecord& theme = menu_theme(global().current_theme);
    auto page = std::make_unique<MarginContainer>("Skeleton");
    page->set_custom_minimum_size(gui_viewport_size());
    page->set_mouse_filter(MouseFilter::Ignore);
    page->add_theme_constant_override("margin_top", 145);
    page->add_theme_constant_override("margin_bottom", 95);
    page->add_theme_constant_override("margin_left", 20);
    page->add_theme_constant_override("margin_right", 20);
    auto* column = page->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 14);
    add_skeleton_box(*column, theme, {260, 48}, 14);
    if (tab_type == "stats") {
        add_skeleton_box(*column, theme, {0, 140}, 18);
        auto* pair = column->make_child<HBoxContainer>("Pair");
        pair->add_theme_constant_override("separation", 12);
        add_skeleton_box(*pair, theme, {0, 80}, 14);
        add_skeleton_box(*pair, theme, {0, 80}, 14);
        add_skeleton_box(*column, theme, {0, 68}, 14);
        add_skeleton_box(*column, theme, {0, 68}, 14);
    } else {
        add_skeleton_box(*column, theme, {0, 120}, 18);
        for (int row = 0; row < 3; ++row) add_skeleton_shop_row(*column, theme);
    }
    engine()->create_tween(page.get())
        ->tween_property<CanvasItem, float>(page.get(), &CanvasItem::opacity, &CanvasItem::set_opacity, 0.4f,
                                            PULSE_SECONDS)
        .set_trans(Trans::Sine)
        .set_ease(Ease::InOut)
        .tween_property<CanvasItem, float>(page.get(), &CanvasItem::opacity, &CanvasItem::set_opacity, 0.95f,
                                           PULSE_SECONDS)
        .set_trans(Trans::Sine)
        .set_ease(Ease::InOut)
        .set_loops(0);
    return page;
}

void MainMenu::_switch_tab(int idx, bool instant) {
    if (tabs_hbox && idx >= 0 && idx < tabs_hbox->child_count()) {
        Node* page = tabs_hbox->child(idx);
        if (is_skeleton(*page)) {
            replace_skeleton(idx);
        } else if (idx == 0) {
            _refresh_stats_tab();
        } else if (idx == 1) {
            _update_start_button_display();
        }
    }
    current_tab = idx;
    show_tab_position(idx, instant);
    for (int i = 0; i < int(nav_bar_btns.size()); ++i) {
        const NavBarButton& entry = nav_bar_btns[size_t(i)];
        if (entry.btn) entry.btn->set_opacity(i == idx ? 1.0f : FADED_TAB);
        if (entry.indicator) entry.indicator->set_visible(i == idx);
    }
}

// The first visit of a tab builds its page in place of the skeleton and fades it in. A page
// that cannot be built yet leaves the skeleton where it is.
Control* MainMenu::place_page(int idx, std::unique_ptr<Control> page) {
    size_page(*page);
    tabs_hbox->child(idx)->queue_free();
    Control* placed = tabs_hbox->add_child(std::move(page));
    tabs_hbox->move_child(placed, idx);
    _connect_all_buttons(*placed);
    return placed;
}

void MainMenu::replace_skeleton(int idx) {
    Control* page = place_page(idx, idx == 0 ? _build_stats_tab() : _build_shop_tab());
    bool& refreshing = idx == 0 ? is_refreshing_stats : is_refreshing_shop;
    refreshing = true;
    update_theme_visuals();
    refreshing = false;
    page->set_opacity(0);
    engine()->create_tween(page)->tween_property<CanvasItem, float>(page, &CanvasItem::opacity,
                                                                     &CanvasItem::set_opacity, 1.0f, FADE_IN_SECONDS);
}

void MainMenu::show_tab_position(int idx, bool instant) {
    if (!tabs_hbox) return;
    if (tab_slide_) tab_slide_->kill();
    tab_slide_.reset();
    const float target = -float(idx) * gui_viewport_size().x;
    if (instant) {
        tabs_hbox->set_position({target, 0});
        return;
    }
    tab_slide_ = engine()->create_tween(this);
    Handle<HBoxContainer> row = tabs_hbox;
    tab_slide_
        ->tween_value<float>([row] { return row ? row->position().x : 0.0f; },
                             [row](float x) { if (row) row->set_position({x, 0}); }, target, SLIDE_SECONDS)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
}

void MainMenu::_refresh_stats_tab() {
    if (!tabs_hbox || tabs_hbox->child_count() == 0) return;
    if (is_skeleton(*tabs_hbox->child(0))) return;
    restyle_texts(place_page(0, _build_stats_tab()));
}

void MainMenu::_build_bottom_nav() {
    auto* bar = make_child<PanelContainer>("NavBar");
    bar->set_custom_minimum_size({0, NAV_BAR_HEIGHT});
    bar->set_anchors_and_offsets_preset(LayoutPreset::BottomWide);
    bar->set_grow_vertical(GrowDirection::Begin);
    auto look = flat_box(active_theme->bg_top.with_alpha(0.97f), active_theme->accent.darkened(0.4f), {0, 2, 0, 0}, 0,
                         {0, 15, 0, 20});
    look->corner_radius = {22, 22, 0, 0};
    look->shadow_color = Color{0, 0, 0, 0.45f};
    look->shadow_size = 18;
    look->shadow_offset = {0, -4};
    bar->add_theme_style_override("panel", look);
    nav_bar_panel = bar;

    auto* row = bar->make_child<HBoxContainer>("Tabs");
    row->set_alignment(BoxAlignment::Center);
    for (int idx = 0; idx < 3; ++idx) {
        if (idx > 0) {
            auto* separator = row->make_child<VSeparator>();
            separator->set_custom_minimum_size({2, 50});
            separator->set_v_size_flags(SIZE_SHRINK_CENTER);
            auto line = std::make_shared<StyleBoxLine>();
            line->vertical = true;
            line->thickness = 2;
            line->color = active_theme->accent.darkened(0.55f);
            separator->add_theme_style_override("separator", line);
        }
        build_nav_column(*row, idx);
    }
    _update_shop_notification();
}

void MainMenu::build_nav_column(HBoxContainer& row, int idx) {
    auto* column = row.make_child<VBoxContainer>("Tab" + std::to_string(idx));
    column->set_h_size_flags(SIZE_EXPAND_FILL);
    column->add_theme_constant_override("separation", 2);
    auto* button = column->make_child<Button>("", "NavButton" + std::to_string(idx));
    button->set_custom_minimum_size({0, 56});
    button->set_icon(texture_load_cached(files_game_root() + NAV_ICONS[idx]));
    button->set_icon_placement(IconPlacement::Centered);
    button->add_theme_constant_override("icon_max_width", NAV_ICON_MAX_WIDTH);
    // No face of its own: only a soft shadow lifts the button off the bar.
    auto face = flat_box(Color{0, 0, 0, 0}, 10, BoxSides::all(0));
    face->shadow_color = NAV_FACE_SHADOW;
    face->shadow_size = NAV_FACE_SHADOW_SIZE;
    face->shadow_offset = NAV_FACE_SHADOW_DROP;
    button->add_theme_style_override("normal", face);
    button->add_theme_style_override("hover", face);
    button->add_theme_style_override("focus", face);
    button->add_theme_style_override("pressed",
                                     flat_box(active_theme->accent.darkened(0.6f).with_alpha(0.25f), 10, BoxSides::all(0)));
    button->pressed.connect(this, [this, idx] { _switch_tab(idx); });

    auto* indicator = column->make_child<Control>("Indicator");
    indicator->set_custom_minimum_size(INDICATOR_SIZE);
    indicator->set_h_size_flags(SIZE_SHRINK_CENTER);
    indicator->set_mouse_filter(MouseFilter::Ignore);
    indicator->on_draw.connect(this, [this, indicator](DrawList& list) {
        list.add_rect_filled({0, 0, indicator->size().x, indicator->size().y}, active_theme->accent);
    });
    indicator->hide();
    nav_bar_btns.push_back({button, indicator});

    if (idx == 2) {
        auto* dot = button->make_child<Panel>("NotificationDot");
        dot->set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
        dot->set_offsets(8, -22, 22, -8);
        dot->set_mouse_filter(MouseFilter::Ignore);
        dot->add_theme_style_override("panel", flat_box(DOT_RED, DOT_BORDER, BoxSides::all(2), 7));
        dot->hide();  // the shop's own rule shows it
        shop_notification_dot = dot;
    }
}

}  // namespace zf
