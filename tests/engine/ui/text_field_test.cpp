// Text fields: typed UTF-8 text with a maximum length, editing keys, signals only for the
// player's edits, focus and the on-screen keyboard, the clear button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_scene.h"

namespace zf {
namespace {

struct FieldScene : UiScene {
    TextField* field;
    Button* elsewhere;
    std::vector<std::string> changes;

    FieldScene() {
        field = add<TextField>("Name");
        field->set_position({20, 20});
        field->set_size({400, 60});
        field->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
        elsewhere = add<Button>("OK");
        elsewhere->set_position({20, 300});
        frame();
    }
};

TEST(TextField, TypingTurkishLettersStopsAtTheMaximumLength) {
    FieldScene s;
    s.field->set_max_length(5);
    s.tap(UiScene::centre(s.field));
    ASSERT_TRUE(s.field->has_focus());
    s.type("ığ");
    s.type("üşöç");  // one letter too many: the last is refused
    s.frame();
    EXPECT_EQ(s.field->text(), "ığüşö");
    s.type("x");
    s.frame();
    EXPECT_EQ(s.field->text(), "ığüşö");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"ığ", "ığüşö"}));

    s.key(Key::Backspace);  // removes a whole two-byte letter
    s.key(Key::Left);
    s.key(Key::Left, true);
    s.type("Ç");
    s.frame();
    EXPECT_EQ(s.field->text(), "ığÇüş");
    EXPECT_EQ(s.field->caret(), 3);
    EXPECT_EQ(s.changes.back(), "ığÇüş");
}

TEST(TextField, EditingKeysMoveAndDelete) {
    FieldScene s;
    s.field->set_text("KAPTAN");
    s.tap(UiScene::centre(s.field));
    s.key(Key::Home);
    s.key(Key::Delete);
    s.key(Key::End);
    s.key(Key::Backspace, true);
    s.key(Key::Left);
    s.type("\n\t");  // control characters are not text
    s.frame();
    EXPECT_EQ(s.field->text(), "APTA");
    EXPECT_EQ(s.field->caret(), 3);
    EXPECT_EQ(s.changes, (std::vector<std::string>{"APTAN", "APTA"}));
}

TEST(TextField, TextSetByCodeSendsNothingAndKeepsTheLimit) {
    FieldScene s;
    s.field->set_max_length(3);
    s.field->set_text("10");
    s.field->set_text("1234");
    EXPECT_EQ(s.field->text(), "123");
    EXPECT_EQ(s.field->caret(), 3);
    EXPECT_TRUE(s.changes.empty());
}

TEST(TextField, OnlyTextFieldsTakeFocusAndKeysGoToTheFocusedOne) {
    FieldScene s;
    s.tap(UiScene::centre(s.elsewhere));
    s.type("a");
    s.frame();
    EXPECT_EQ(gui_focused(), nullptr);
    EXPECT_EQ(s.field->text(), "");

    s.tap(UiScene::centre(s.field));
    EXPECT_EQ(gui_focused(), s.field);
    s.tap(UiScene::centre(s.elsewhere));  // a press elsewhere takes the focus away
    EXPECT_FALSE(s.field->has_focus());

    s.field->grab_focus();
    s.field->hide();
    EXPECT_FALSE(s.field->has_focus());  // hidden fields lose it
}

TEST(TextField, OnScreenKeyboardFollowsFocusAfterATouch) {
    FieldScene s;
    std::vector<bool> keyboard;
    gui_set_virtual_keyboard_hook([&](bool shown) { keyboard.push_back(shown); });
    s.click(UiScene::centre(s.field));  // a mouse: no on-screen keyboard
    s.click(UiScene::centre(s.elsewhere));
    EXPECT_TRUE(keyboard.empty());
    s.tap(UiScene::centre(s.field));
    s.tap(UiScene::centre(s.field));  // asks again: the player may have closed it meanwhile
    s.tap(UiScene::centre(s.elsewhere));
    EXPECT_EQ(keyboard, (std::vector<bool>{true, true, false}));
    gui_set_virtual_keyboard_hook(nullptr);
}

TEST(TextField, ClearButtonEmptiesTheFieldAsAnEdit) {
    FieldScene s;
    s.field->set_clear_button(true);
    s.field->set_text("FENER");
    s.frame();
    const Rect r = s.field->global_rect();
    s.tap({r.x + r.w - 20, r.y + r.h / 2});
    EXPECT_EQ(s.field->text(), "");
    EXPECT_EQ(s.changes, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace zf

namespace zf {
namespace {

// A filled focus look lies under the typed text, not over it.
TEST(TextField, TypedTextShowsAboveAFilledFocusLook) {
    FieldScene s;
    const Color focus_fill{1, 0, 0, 1}, text{0, 1, 0, 1};
    auto filled = std::make_shared<StyleBoxFlat>();
    filled->bg_color = focus_fill;
    s.field->add_theme_style_override("focus", filled);
    s.field->add_theme_color_override("font_color", text);
    s.tap(UiScene::centre(s.field));
    s.type("FK");
    s.frame();
    const DrawList& drawn = s.field->recorded();
    size_t last_fill = 0, first_text = drawn.vertices.size();
    for (size_t i = 0; i < drawn.vertices.size(); ++i) {
        const uint32_t colour = drawn.vertices[i].color;
        if (colour == focus_fill.packed()) last_fill = i;
        if (colour == text.packed()) first_text = std::min(first_text, i);
    }
    ASSERT_LT(first_text, drawn.vertices.size()) << "no text drawn";
    EXPECT_LT(last_fill, first_text);
}

}  // namespace
}  // namespace zf
