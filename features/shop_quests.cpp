// The shop's quest panel: the day's quests with their progress and claim buttons.
#include <algorithm>

#include "engine/data/text.h"
#include "engine/ui/ui.h"
#include "features/quest_cards.h"
#include "features/shop_tab.h"
#include "features/tab_page.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "state/daily_quests.h"
#include "state/global.h"

namespace zf {

namespace {

// Shows the day's quests in one panel and pays out the finished ones. Each map in Global's
// daily_quests becomes a card with its text and progress on the left and one of three buttons on
// the right: claimed, in progress or claimable. Only the claimable button is connected, and its
// press passes the quest's id to claim. A payout rebuilds the whole shop page, so a card reads its
// quest once and is not updated in place.
constexpr Vec2 BAR_SIZE{160, 14};
constexpr Vec2 CLAIM_SIZE{140, 48};
constexpr Color BAR_BACK = Color::rgba8(15, 25, 45, 220);
constexpr Color DONE_GREEN = Color::rgba8(34, 197, 94);
constexpr Color CLAIMED_TEXT = Color::rgba8(100, 255, 120);
constexpr Color WAITING_TEXT = Color::rgba8(150, 160, 180);
constexpr Color DARK_FACE = Color::rgba8(30, 40, 58);
constexpr Color QUEST_TEXT = Color::rgba8(235, 240, 250);

void add_panel_header(VBoxContainer& panel, MainMenu& menu) {
    auto* header = panel.make_child<HBoxContainer>("Header");
    header->add_theme_constant_override("separation", 10);
    const Color accent = menu.active_theme->accent;
    // The icon is optional: when none is added, the header simply starts with the title.
    if (Control* icon = add_icon(*header, optional_game_image("quest_icon.svg"), {36, 36}, "Icon"))
        icon->set_self_modulate(accent);
    Label* title = add_menu_label(*header, menu, menu.LANG("DAILY_QUESTS_TITLE"), 32, Color{1, 1, 1, 1}, "Title");
    // The title takes the spare width, which pushes the date to the right end of the header.
    title->set_h_size_flags(SIZE_EXPAND_FILL);
    title->set_v_align(VerticalAlign::Center);
    Label* day = add_menu_label(*header, menu, global().daily_date, 26, accent, "Day");
    day->set_v_align(VerticalAlign::Center);
}

// The caller must pass a target of at least 1, since the bar runs from 0 to it.
void add_progress(VBoxContainer& text_column, MainMenu& menu, int64_t progress, int64_t target, int64_t reward) {
    auto* row = text_column.make_child<HBoxContainer>("Progress");
    row->add_theme_constant_override("separation", 10);
    auto* bar = row->make_child<ProgressBar>("Bar");
    bar->set_custom_minimum_size(BAR_SIZE);
    bar->set_v_size_flags(SIZE_SHRINK_CENTER);
    bar->set_range(0, static_cast<double>(target));
    bar->set_value(static_cast<double>(progress));
    // The bar turns green on reaching the target: 2 of 3 has the accent colour, 3 of 3 is green.
    const Color fill = progress >= target ? DONE_GREEN : menu.active_theme->accent;
    bar->add_theme_style_override("background", flat_box(BAR_BACK, 7, {0, 0, 0, 0}));
    bar->add_theme_style_override("fill", flat_box(fill, 7, {0, 0, 0, 0}));
    // Progress 2, target 5 and reward 50 give "2/5  •  +50" and the currency word. Progress is
    // printed as stored, not capped at the target.
    const std::string line = text_format("%d/%d  •  +%d %s", progress, target, reward, menu.LANG("CURRENCY"));
    Label* label = add_menu_label(*row, menu, line, 22, SHOP_GOLD, "Line");
    label->set_v_align(VerticalAlign::Center);
}

// Claims the quest; only a claim that paid shows its toast and rebuilds the page.
void claim(MainMenu& menu, const std::string& quest_id) {
    Global& g = global();
    g.play_click();
    const int64_t coins = g.claim_quest_reward(quest_id);
    if (coins <= 0) return;
    // Both values go in as text, the amount before the currency word, so every translation of
    // EARNED_REWARD needs two text slots in that order.
    menu._show_toast(text_format(menu.LANG("EARNED_REWARD"), std::to_string(coins), menu.LANG("CURRENCY")));
    // Stays last: quest_id refers to the string held by the pressed button's handler, and the
    // rebuild replaces that button.
    menu._refresh_shop_tab();
}

void add_claim_button(HBoxContainer& card, MainMenu& menu, const Value& quest) {
    // Tested before the progress, because a claimed quest can still have reached its target and
    // would otherwise be offered for claiming again.
    if (quest_claimed(quest)) {
        Button* button = add_menu_button(card, menu, " " + menu.LANG("QUEST_CLAIMED"), 24, CLAIMED_TEXT, CLAIM_SIZE,
                                         "ClaimedButton");
        button->set_icon(optional_game_image("checkmark_icon.svg"));
        button->add_theme_constant_override("icon_max_width", 24);
        apply_3d_style_to_button(*button, DARK_FACE, std::nullopt, 12, 4, 8, 4);
        button->set_disabled(true);
        button->set_v_size_flags(SIZE_SHRINK_CENTER);
        return;
    }
    if (!quest_reached(quest)) {
        Button* button =
            add_menu_button(card, menu, menu.LANG("QUEST_IN_PROGRESS"), 22, WAITING_TEXT, CLAIM_SIZE, "WaitingButton");
        apply_3d_style_to_button(*button, DARK_FACE, std::nullopt, 12, 4, 8, 4);
        // Disabled and left unconnected, so the button only tells the state until the target is
        // reached.
        button->set_disabled(true);
        button->set_v_size_flags(SIZE_SHRINK_CENTER);
        return;
    }
    Button* button =
        add_menu_button(card, menu, menu.LANG("QUEST_CLAIM"), 26, Color{1, 1, 1, 1}, CLAIM_SIZE, "ClaimButton");
    apply_3d_style_to_button(*button, menu.active_theme->accent, std::nullopt, 12, 4, 8, 4);
    button->set_v_size_flags(SIZE_SHRINK_CENTER);
    // The id is copied because quest refers to an entry of Global's list, which may have changed
    // by the time of the press.
    button->pressed.connect(&menu, [&menu, id = quest_id(quest)] { claim(menu, id); });
}

// The index only names the node ("Quest0", "Quest1"); claiming goes by the quest's id.
void add_quest_card(VBoxContainer& panel, MainMenu& menu, const Value& quest, int index) {
    auto* card = panel.make_child<PanelContainer>("Quest" + std::to_string(index));
    card->add_theme_style_override(
        "panel", flat_box(menu.active_theme->bg_bottom.darkened(0.35f).with_alpha(0.9f), 14, {14, 10, 12, 10}));
    card->set_mouse_filter(MouseFilter::Pass);
    auto* row = card->make_child<HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 12);
    auto* text_column = row->make_child<VBoxContainer>("Text");
    // The text column takes the width the button leaves free.
    text_column->set_h_size_flags(SIZE_EXPAND_FILL);
    text_column->add_theme_constant_override("separation", 6);
    Label* text = add_menu_label(*text_column, menu, quest_card_text(quest, global().current_lang), 24, QUEST_TEXT, "Description");
    // A long description wraps and makes the card taller instead of pushing the button out.
    text->set_wrap(TextWrap::Word);
    // A stored target of 0 or less becomes 1, so the bar has a range to fill. Only the progress
    // line uses this value; the button asks quest_reached about the quest itself.
    const int64_t target = std::max<int64_t>(1, quest_target(quest));
    add_progress(*text_column, menu, quest_progress(quest), target, quest_reward(quest));
    add_claim_button(*row, menu, quest);
}

}  // namespace

void add_quest_panel(VBoxContainer& column, MainMenu& menu) {
    const ThemeRecord& theme = *menu.active_theme;
    // The title key is empty, so add_shop_panel adds no title and the header below supplies one
    // with icon and date.
    VBoxContainer* panel =
        add_shop_panel(column, menu, theme.bg_bottom.darkened(0.12f), theme.accent, {}, "QuestPanel");
    add_panel_header(*panel, menu);
    int index = 0;
    for (const Value& quest : global().daily_quests) {
        // Entries that are not maps are skipped without using up a number: a map, a number and a
        // map give Quest0 and Quest1. An empty list leaves just the header.
        if (quest.is_map()) add_quest_card(*panel, menu, quest, index++);
    }
}

}  // namespace zf
