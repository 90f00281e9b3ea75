// The UI gallery: everything it shows fits on a 720 x 1280 screen and every text has its
// glyphs in the game's font chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_gallery.h"
#include "ui_scene.h"

namespace zf {
namespace {

// Walks the tree depth first and fills two lists by different rules. Texts are gathered from
// labels, buttons and fields even when hidden or inside a scroll area, since they need glyphs as
// soon as they show. Controls count as on screen only when visible and not below a scroll area,
// whose content may run past the edges.
void collect(Node* node, bool inside_scroll_area, std::vector<Control*>& on_screen, std::vector<std::string>& texts) {
    if (auto* c = dynamic_cast<Control*>(node)) {
        // This test comes before the flag is updated below, so a scroll area itself must still fit
        // the screen and only its descendants are exempt.
        if (!inside_scroll_area && c->is_visible_in_tree()) on_screen.push_back(c);
        if (auto* label = dynamic_cast<Label*>(c)) texts.push_back(label->text());
        if (auto* button = dynamic_cast<Button*>(c)) texts.push_back(button->text());
        if (auto* field = dynamic_cast<TextField*>(c)) texts.push_back(field->text() + field->placeholder());
        inside_scroll_area = inside_scroll_area || dynamic_cast<ScrollArea*>(c) != nullptr;
    }
    for (Node* child : node->children(true)) collect(child, inside_scroll_area, on_screen, texts);
}

TEST(UiGallery, EverySampleFitsOnScreenWithAllItsGlyphs) {
    UiScene scene;
    scene.engine.change_screen_to(make_ui_gallery_screen(), "ui-gallery");
    scene.frame(4);
    std::vector<Control*> on_screen;
    std::vector<std::string> texts;
    collect(scene.engine.current_screen(), false, on_screen, texts);
    // Without this floor, a gallery that failed to build would leave the loops below with nothing
    // to check, and they would pass.
    ASSERT_GT(on_screen.size(), 50u);
    for (Control* c : on_screen) {
        const Rect r = c->global_rect();
        // The extra 0.01 allows for float rounding at the far edges.
        const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.w <= 720.01f && r.y + r.h <= 1280.01f;
        EXPECT_TRUE(inside) << c->name() << " " << c->theme_type() << " at " << r.x << "," << r.y << " " << r.w
                            << " x " << r.h;
    }
    const Font& font = *ui_default_font();
    for (const std::string& text : texts) EXPECT_TRUE(font.missing_glyphs(text).empty()) << text;

    // The cast gives null when anything but a popup list is picked here, so the assertion must
    // precede the use of the pointer.
    auto* open = dynamic_cast<PopupList*>(gui_pick({600, 1180}));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->highlighted(), 2);
}

}  // namespace
}  // namespace zf
