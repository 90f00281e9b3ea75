// The daily-quests overlay: the day's three quests with their progress and reward, and a
// claim button for each finished one. A claim pays through the shared state (saved at
// once), shows a toast and opens the overlay anew, which then shows the quest as claimed.
#include <string>

#include "engine/data/text.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "features/overlay_frame.h"
#include "features/quest_cards.h"
#include "kit/game_images.h"
#include "kit/labels.h"
#include "menu/main_menu.h"
#include "state/daily_quests.h"
#include "state/global.h"

namespace zf {

namespace {

// Builds the overlay from scratch at each opening: MainMenu::_open_daily_quests runs the daily
// reset, lays out the dialog and passes each quest in Global::daily_quests to add_quest_card,
// which reads the quest's state and has add_claim_button dress the button for it. No card is
// updated in place. A claim changes the shared state first, then replaces the whole overlay, so
// the new cards are drawn from the changed quests. The buttons reach their overlay only through a
// Handle, which is tested before use.
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD = Color::rgba8(255, 215, 0);
constexpr Color IN_PROGRESS_TEXT = Color::rgba8(160, 180, 200);
// On the light faces most themes give the in-progress button, the grey-blue text would all
// but vanish; a dark slate of the same hue stays readable there.
constexpr Color IN_PROGRESS_TEXT_ON_LIGHT = Color::rgba8(45, 60, 80);

// With progress 3, target 5 and reward 50 this gives "<QUEST_PROGRESS>: 3 / 5  •  <QUEST_REWARD>:
// +50 <CURRENCY>", the bracketed words being the menu's texts for those keys.
std::string progress_line(const MainMenu& menu, const Value& quest) {
    return menu.LANG("QUEST_PROGRESS") + ": " + std::to_string(quest_progress(quest)) + " / " +
           std::to_string(quest_target(quest)) + "  •  " + menu.LANG("QUEST_REWARD") + ": +" +
           std::to_string(quest_reward(quest)) + " " + menu.LANG("CURRENCY");
}

// The claim button in the look and the text of its state.
Button* add_claim_button(MainMenu& menu, Node& row, QuestButtonState state) {
    const ThemeRecord& theme = *menu.active_theme;
    // Two of the three states end up disabled below, and their colours carry meaning, so the look
    // asks to be kept while disabled.
    OverlayButtonLook look{
        .min_size = {130, 48}, .font_size = 20, .radius = 10, .depth = 2, .disabled_keeps_look = true};
    std::string text;
    TextureId icon = 0;
    switch (state) {
        case QuestButtonState::Claimed: {
            text = " " + menu.LANG("QUEST_CLAIMED");  // the blank stays without the checkmark too
            look.text = Color::rgba8(100, 255, 120);
            look.face = Color::rgba8(30, 80, 40, 200);
            look.bottom = Color::rgba8(15, 50, 25);
            // The image is optional: with an id of 0 the icon block further down is skipped and
            // the button shows its text alone.
            icon = optional_game_image("checkmark_icon.svg");
            break;
        }
        case QuestButtonState::Claimable:
            text = menu.LANG("QUEST_CLAIM");
            look.face = theme.accent;
            look.bottom = theme.accent.darkened(0.35f);
            look.depth = 3;
            break;
        case QuestButtonState::InProgress:
            text = menu.LANG("QUEST_IN_PROGRESS");
            look.face = theme.bg_top.lightened(0.1f);
            // The face comes from the theme, so the text colour is chosen by its brightness: a
            // luminance of 0.7 takes the dark slate, 0.3 the grey-blue. The face must be set
            // before this line.
            look.text = look.face.luminance() > 0.5f ? IN_PROGRESS_TEXT_ON_LIGHT : IN_PROGRESS_TEXT;
            look.bottom = theme.bg_bottom.darkened(0.3f);
            break;
    }
    Button* button = add_overlay_button(row, "ClaimButton", text, look, menu.custom_font);
    button->set_v_size_flags(SIZE_SHRINK_CENTER);
    button->set_disabled(state != QuestButtonState::Claimable);
    if (icon) {
        button->set_icon(icon);
        button->add_theme_constant_override("icon_max_width", 18);
        button->add_theme_constant_override("h_separation", 6);
    }
    return button;
}

// Pays one quest and replaces the overlay. The quest is named by its id, and the amount comes from
// the shared state, not from the card.
void claim(MainMenu& menu, const Handle<Control>& overlay, const std::string& quest_id) {
    Global& g = global();
    g.play_click();
    const int64_t coins = g.claim_quest_reward(quest_id);  // saved at once
    // Zero or less means nothing was paid: the overlay stays as it is, with no toast.
    if (coins <= 0) return;
    menu._show_toast(text_format(menu.LANG("EARNED_REWARD"), std::to_string(coins), menu.LANG("CURRENCY")));
    // This runs inside the pressed signal of a button within that overlay, so the overlay is
    // queued for freeing instead of being destroyed under its own handler.
    if (overlay) overlay->queue_free();
    menu._refresh_shop_tab();
    menu._open_daily_quests();
}

void add_quest_card(MainMenu& menu, Node& list, const Value& quest, const Handle<Control>& overlay) {
    const ThemeRecord& theme = *menu.active_theme;
    auto* card = list.make_child<PanelContainer>("QuestCard");
    card->add_theme_style_override("panel", flat_box(theme.bg_top.darkened(0.12f), theme.bg_bottom.darkened(0.3f),
                                                     {0, 0, 0, 3}, 14, {16, 12, 16, 12}));
    auto* row = card->make_child<HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 12);
    auto* texts = row->make_child<VBoxContainer>("Texts");
    texts->add_theme_constant_override("separation", 4);
    // The texts take all the width the button leaves, which keeps the buttons aligned at the right
    // edge whatever the length of the description.
    texts->set_h_size_flags(SIZE_EXPAND_FILL);
    texts->set_alignment(BoxAlignment::Center);
    add_label(*texts, "Description", quest_card_text(quest, global().current_lang), {22, WHITE}, menu.custom_font)
        ->set_wrap(TextWrap::Word);
    add_label(*texts, "Progress", progress_line(menu, quest), {18, GOLD}, menu.custom_font);

    const QuestButtonState state = quest_button_state(quest);
    Button* button = add_claim_button(menu, *row, state);
    // Only a claimable quest gets a handler. It holds the quest's id, not the reference into
    // daily_quests, which need not stay valid until the press.
    if (state == QuestButtonState::Claimable)
        button->pressed.connect(&menu, [&menu, overlay, id = quest_id(quest)] { claim(menu, overlay, id); });
}

}  // namespace

void MainMenu::_open_daily_quests() {
    Global& g = global();
    g.play_click();
    g.check_daily_reset();  // the list shown is today's
    const ThemeRecord& theme = *active_theme;

    ColorRect* dimmer = add_dimmer(0.85f, "DailyQuests");
    const Handle<Control> overlay(dimmer);
    VBoxContainer* column = add_dialog_column(*dimmer, accent_panel_look(theme, {.margins = {26, 24, 26, 24}}),
                                              overlay_width(0.94f, 650), 16);
    add_label(*column, "Title", LANG("DAILY_QUESTS_TITLE"), {38, WHITE}, custom_font)
        ->set_h_align(HorizontalAlign::Center);
    add_label(*column, "Date", g.daily_date, {20, theme.accent}, custom_font)->set_h_align(HorizontalAlign::Center);

    auto* scroll = column->make_child<ScrollArea>("QuestScroll");
    // Only the height is fixed: more cards than fit in 320 scroll inside the dialog instead of
    // making it taller, so the close button below stays in place.
    scroll->set_custom_minimum_size({0, 320});
    scroll->set_h_mode(ScrollMode::Disabled);
    scroll->set_v_mode(ScrollMode::NeverShow);
    auto* list = scroll->make_child<VBoxContainer>("Quests");
    list->set_h_size_flags(SIZE_EXPAND_FILL);
    list->add_theme_constant_override("separation", 14);
    // The handle is passed on to each card so that a claim can remove this very overlay. An empty
    // quest list simply leaves the scroll area blank.
    for (const Value& quest : g.daily_quests) add_quest_card(*this, *list, quest, overlay);

    const OverlayButtonLook close_look{
        .min_size = {160, 52}, .face = theme.accent, .bottom = theme.accent.darkened(0.35f)};
    Button* close = add_overlay_button(*column, "CloseButton", LANG("CLOSE"), close_look, custom_font);
    close->pressed.connect(this, [overlay] {
        global().play_click();
        if (overlay) overlay->queue_free();
    });
}

}  // namespace zf
