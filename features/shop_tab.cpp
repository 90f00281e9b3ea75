// The shop page (tab 2): the coin balance, the three ways to earn coins, the skins and hats
// and the day's quests; its rebuild after every change it shows; and the red dot on the shop's
// navigation button.
#include "features/shop_tab.h"

#include "engine/core/timer.h"
#include "engine/ui/ui.h"
#include "features/shop_rules.h"
#include "features/tab_page.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float SIDE_MARGIN = 16;
constexpr float BOTTOM_ROOM = 140;
constexpr float RIGHT_ROOM = 130;
constexpr Vec2 COIN_BUTTON{130, 58};
constexpr float REWARD_BUTTON_HEIGHT = 48;
constexpr float REWARD_ICON_WIDTH = 28;
constexpr Color COIN_GOLD = Color::rgba8(255, 225, 60);
constexpr Color VIDEO_FACE = Color::rgba8(245, 155, 20);
constexpr Color VIDEO_EDGE = Color::rgba8(175, 90, 10);
constexpr Color COOLDOWN_TINT{0.85f, 0.85f, 0.85f, 0.88f};
constexpr const char* SHOP_PLACEHOLDER = "Shop_Placeholder";
constexpr int SHOP_PAGE_INDEX = 2;

// The coin balance in the header: the coin and the number, pressed for a video.
void add_coin_button(HBoxContainer& header, MainMenu& menu) {
    auto* button = header.make_child<Button>("", "CoinButton");
    button->set_custom_minimum_size(COIN_BUTTON);
    button->set_v_size_flags(SIZE_SHRINK_CENTER);
    const ThemeRecord& theme = *menu.active_theme;
    apply_3d_style_to_button(*button, theme.bg_bottom.darkened(0.2f), theme.accent, 16, 4, 10, 6);
    auto* content = button->make_child<HBoxContainer>("Content");
    content->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    content->set_alignment(BoxAlignment::Center);
    content->add_theme_constant_override("separation", 6);
    content->set_mouse_filter(MouseFilter::Ignore);
    add_icon(*content, game_image("jeton_icon.svg"), {34, 34}, "Coin");
    Label* balance = add_menu_label(*content, menu, std::to_string(global().ad_credits), 34, COIN_GOLD, "Balance");
    balance->set_v_align(VerticalAlign::Center);
    menu.register_label(*balance, "CURRENCY_VAL", LabelKind::currency_val);
    button->pressed.connect(&menu, [&menu] { menu._show_admob_rewarded(); });
}

void build_header(MainMenu& menu, HBoxContainer& header) {
    auto* left = header.make_child<HBoxContainer>("LeftRoom");
    left->set_custom_minimum_size({RIGHT_ROOM, 0});
    add_coin_button(*left, menu);
    Label* title = header.add_child(menu.create_label_node("SHOP_TITLE", menu.white, menu.is_tablet ? 48 : 55));
    title->set_h_size_flags(SIZE_EXPAND_FILL);
    title->set_h_align(HorizontalAlign::Center);
    title->set_shrink_to_fit(true);
    header.make_child<Control>("RightRoom")->set_custom_minimum_size({RIGHT_ROOM, 0});
}

// The row never grows with its captions: each button's share of it follows the room its full
// caption and icon take, so the captions keep their size where the row has room and shrink
// alike where it has not (Italian). The video button's share stays when its countdown shows.
Button* add_reward_button(HBoxContainer& row, MainMenu& menu, const std::string& key, const std::string& name,
                          TextureId icon = 0) {
    Button* button = add_menu_button(row, menu, menu.LANG(key), 22, Color{1, 1, 1, 1}, {0, REWARD_BUTTON_HEIGHT}, name);
    button->set_h_size_flags(SIZE_EXPAND_FILL);
    button->set_shrink_to_fit(true);
    float caption = button->theme_font().width(button->text(), button->theme_font_size());
    if (icon) {
        button->set_icon(icon);
        button->add_theme_constant_override("icon_max_width", REWARD_ICON_WIDTH);
        caption += REWARD_ICON_WIDTH + button->theme_constant("h_separation");
    }
    button->set_stretch_ratio(caption);
    return button;
}

// During the cooldown the button counts down, dimmed, and stays pressable. It is left out of
// the labelled controls, whose text refresh would put the plain caption over the countdown.
void show_video_state(Button& button, MainMenu& menu) {
    const Global& g = global();
    if (g.is_rewarded_ad_ready()) {
        button.set_text(menu.LANG("SHOP_WATCH_AD"));
        button.set_modulate(Color{1, 1, 1, 1});
    } else {
        button.set_text(video_cooldown_text(g.get_rewarded_ad_cooldown_left()));
        button.set_modulate(COOLDOWN_TINT);
    }
}

void add_rewards_row(VBoxContainer& column, MainMenu& menu) {
    auto* row = column.make_child<HBoxContainer>("Rewards");
    row->add_theme_constant_override("separation", 10);
    const ThemeRecord& theme = *menu.active_theme;

    Button* video = add_reward_button(*row, menu, "SHOP_WATCH_AD", "WatchVideoButton", game_image("video.svg"));
    apply_3d_style_to_button(*video, VIDEO_FACE, VIDEO_EDGE, 14, 4, 8, 6);
    video->pressed.connect(&menu, [&menu] { menu._show_admob_rewarded(); });
    show_video_state(*video, menu);
    auto* ticker = video->make_child<Timer>(1.0, false, true);
    ticker->timeout.connect(video, [video, &menu] { show_video_state(*video, menu); });

    Button* wheel = add_reward_button(*row, menu, "LUCKY_WHEEL_BTN", "LuckyWheelButton");
    apply_3d_style_to_button(*wheel, theme.accent, std::nullopt, 14, 4, 8, 6);
    wheel->pressed.connect(&menu, [&menu] { menu._open_lucky_wheel(); });

    Button* quests = add_reward_button(*row, menu, "DAILY_QUESTS_BTN", "DailyQuestsButton");
    const Color quests_face = theme.bg_top.lightened(0.18f);
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color"})
        quests->add_theme_color_override(state, menu.text_on_face(quests_face));
    apply_3d_style_to_button(*quests, quests_face, std::nullopt, 14, 4, 8, 6);
    quests->pressed.connect(&menu, [&menu] { menu._open_daily_quests(); });
}

// The coin texts of the registry: the balance alone, or with the coin word.
void retext_coin_labels(MainMenu& menu) {
    const std::string credits = std::to_string(global().ad_credits);
    for (const LabelEntry& entry : menu.ui_labels) {
        auto* label = dynamic_cast<Label*>(entry.node.get());
        if (!label) continue;
        if (entry.type == LabelKind::currency_val) label->set_text(credits);
        if (entry.type == LabelKind::currency) label->set_text(credits + " " + menu.LANG("CURRENCY"));
    }
}

}  // namespace

VBoxContainer* add_shop_panel(Node& parent, MainMenu& menu, Color face, Color border, const std::string& title_key,
                              const std::string& name) {
    VBoxContainer* column = add_page_card(parent, name, page_card_look(face, border, 4, 18, {14, 12, 14, 14}), 10);
    if (!title_key.empty()) {
        Label* title = add_menu_label(*column, menu, menu.LANG(title_key), 32, Color{1, 1, 1, 1}, "Title");
        menu.register_label(*title, title_key);
    }
    return column;
}

std::unique_ptr<Control> MainMenu::_build_shop_tab() {
    TabPageFrame frame = build_tab_page_frame(*this, "ShopPage", SIDE_MARGIN, is_tablet ? 10 : 14);
    build_header(*this, *frame.header);
    shop_scroll_node = frame.scroll;
    VBoxContainer& column = *frame.column;
    add_rewards_row(column, *this);
    add_skin_panel(column, *this);
    add_hat_panel(column, *this);
    add_quest_panel(column, *this);
    add_blank_strip(column, BOTTOM_ROOM);
    return std::move(frame.page);
}

void MainMenu::_refresh_shop_tab() {
    _update_shop_notification();
    retext_coin_labels(*this);
    if (!tabs_hbox || tabs_hbox->child_count() <= SHOP_PAGE_INDEX) return;
    if (tabs_hbox->child(SHOP_PAGE_INDEX)->name() == SHOP_PLACEHOLDER) return;
    restyle_texts(place_page(SHOP_PAGE_INDEX, _build_shop_tab()));
    tabs_hbox->set_position({-static_cast<float>(current_tab) * gui_viewport_size().x, tabs_hbox->position().y});
}

void MainMenu::_update_shop_notification() {
    if (!shop_notification_dot) return;
    Global& g = global();
    g.check_daily_reset();
    shop_notification_dot->set_visible(shop_has_something_waiting(g));
}

}  // namespace zf
