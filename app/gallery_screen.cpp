// Developer gallery (--start gallery): every drawing primitive, style box and text feature
// of the engine side by side, for a person to look at in a screenshot.
#include "app/gallery_screen.h"

#include <cmath>
#include <memory>

#include "engine/render/canvas_item.h"
#include "engine/render/font.h"
#include "engine/render/style_box.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace zf {
namespace {

const Color INK{1, 1, 1, 1};
const Color ACCENT = Color::hex("#ffc83d");
const Color TEAL = Color::hex("#2ec4b6");
const Color RED = Color::hex("#e63946");

// A checkerboard built pixel by pixel, to show textured rects and modulate.
TextureId checker_texture() {
    // Made on the first call and then kept: 0 stands for not made yet, so draw can ask for the
    // texture every time without building another.
    static TextureId id = 0;
    if (id) return id;
    Image img;
    img.width = img.height = 32;
    img.rgba.resize(32 * 32 * 4);
    // Squares are 8 pixels wide: (0, 0) gives 0 + 0, even, the light colour, and (8, 0) gives 1 +
    // 0, odd, the dark one.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.set_pixel(x, y, ((x / 8 + y / 8) % 2) ? Color::hex("#1d3557") : Color::hex("#f1faee"));
    id = texture_create(std::move(img), false);
    return id;
}

// A box that clips its children to its own rectangle.
class ClipBox : public Node2D {
public:
    ClipBox(Vec2 pos, Vec2 size, Color fill) : size_(size), fill_(fill) { set_position(pos); }
    bool child_clip_rect(Rect& out) const override {
        out = {0, 0, size_.x, size_.y};
        return true;
    }
    void draw(DrawList& dl) override { dl.add_rect_filled({0, 0, size_.x, size_.y}, fill_); }

private:
    Vec2 size_;
    Color fill_;
};

// Stripes wider than their box: only the part inside every clipping ancestor shows.
class Stripes : public Node2D {
public:
    void draw(DrawList& dl) override {
        // Twelve bars on a pitch of 24, from x -60 to 216 and y -40 to 220. They overrun the 220
        // by 120 inner box at the left, top and bottom, and the outer box's edge, at x 160 here,
        // on the right.
        for (int i = 0; i < 12; ++i)
            dl.add_rect_filled({-60.f + i * 24.f, -40, 12, 260}, i % 2 ? RED : ACCENT);
    }
};

// Everything sits at fixed positions on a 720 by 1280 page, so a new item needs free space found
// by hand. Only the clipping demo uses child nodes; the rest is painted by draw and its helpers.
class Gallery : public Node2D {
public:
    // The font must not be null: the drawing helpers dereference it without a check.
    explicit Gallery(std::shared_ptr<Font> font) : font_(std::move(font)) { set_name("Gallery"); }

    void ready() override {
        // Nested clipping: the inner box clips to its rect intersected with the outer one.
        auto* outer = make_child<ClipBox>(Vec2{470, 1030}, Vec2{220, 200}, Color::hex("#264653"));
        // In the gallery's space the outer box spans x 470 to 690 and this one 530 to 750, so only
        // 530 to 690 of it and its stripes shows.
        auto* inner = outer->make_child<ClipBox>(Vec2{60, 40}, Vec2{220, 120}, Color::hex("#2a9d8f"));
        inner->make_child<Stripes>();
    }

    void draw(DrawList& dl) override {
        // The gradient is opaque and covers the whole page, so it has to come first; it would hide
        // anything drawn before it.
        dl.add_gradient_rect({0, 0, 720, 1280}, Color::hex("#16324f"), Color::hex("#0b1320"));
        heading(dl, {24, 52}, "ENGINE GALLERY");
        draw_shapes(dl);
        draw_strokes(dl);
        draw_style_boxes(dl);
        draw_texts(dl);
        heading(dl, {470, 1010}, "NESTED CLIP");
    }

private:
    std::shared_ptr<Font> font_;

    void heading(DrawList& dl, Vec2 at, const char* text) {
        // The half-transparent copy goes first, 2 pixels right and down, so that the accent text
        // lies over its own shadow.
        font_->draw(dl, at + Vec2{2, 2}, text, 34, {0, 0, 0, 0.5f});
        font_->draw(dl, at, text, 34, ACCENT);
    }

    void draw_shapes(DrawList& dl) {
        dl.add_disc({70, 120}, 34, TEAL);
        dl.add_disc({150, 120}, 4.8f, INK);
        dl.add_rect_filled({200, 90, 60, 60}, RED);
        dl.add_rect_outline({280, 90, 60, 60}, INK, 1);
        dl.add_rect_outline({360, 90, 60, 60}, ACCENT, 4.5f);
        // Tips and notches alternate, which makes the outline concave: a plain fan of triangles
        // from the first point would also fill the notch at (491, 110) between the tips (480, 86)
        // and (517, 112).
        const Vec2 star[] = {{480, 86}, {491, 110}, {517, 112}, {497, 128}, {504, 154},
                             {480, 140}, {456, 154}, {463, 128}, {443, 112}, {469, 110}};
        dl.add_polygon(star, ACCENT);
        const Vec2 ell[] = {{540, 90}, {600, 90}, {600, 110}, {560, 110}, {560, 150}, {540, 150}};
        dl.add_polygon(ell, TEAL);
        // The same texture twice, its 32 pixels stretched to 60: white leaves the colours alone,
        // while the second tint weakens green and blue and lets some background through.
        dl.add_textured_rect(checker_texture(), {620, 90, 60, 60}, {0, 0, 1, 1}, {1, 1, 1, 1});
        dl.add_textured_rect(checker_texture(), {620, 160, 60, 60}, {0, 0, 1, 1}, Color{1, 0.4f, 0.4f, 0.8f});
    }

    void draw_strokes(DrawList& dl) {
        // Rings with the point counts and widths the game uses, smoothed.
        const float widths[] = {0.8f, 1.2f, 2.2f, 3.5f, 5.5f};
        for (int i = 0; i < 5; ++i) {
            Vec2 c{70.f + i * 125.f, 290};
            // The point counts run 48, 56, 64, 48, 56 while the widths grow, so thin and thick
            // rings can be compared at the same count.
            dl.add_arc(c, 44, 0, TAU, 48 + 8 * (i % 3), INK, widths[i], true);
            dl.add_arc(c, 30, -PI / 2, -PI / 2 + 0.85f * PI, 24, ACCENT, 4, true);
        }
        // Smoothed against hard-edged lines, and polylines with joins.
        for (int i = 0; i < 6; ++i) {
            // Both columns use the same widths, 1.0 to 3.5, and almost the same slope, which
            // leaves the last flag as the difference to look for.
            float y = 370.f + i * 12.f;
            dl.add_line({24, y}, {330, y + 30}, INK, 1.0f + i * 0.5f, true);
            dl.add_line({380, y}, {690, y + 30}, INK, 1.0f + i * 0.5f, false);
        }
        const Vec2 zig[] = {{30, 520}, {110, 460}, {190, 520}, {270, 460}, {350, 520}};
        dl.add_polyline(zig, TEAL, 7, false, true);
        const Vec2 frame[] = {{400, 460}, {680, 460}, {640, 530}, {440, 530}};
        dl.add_polyline(frame, ACCENT, 2.5f, true, true);
    }

    void draw_style_boxes(DrawList& dl) {
        StyleBoxFlat raised;
        raised.bg_color = Color::hex("#3a86ff");
        raised.border_color = Color::hex("#1f4fa8");
        raised.border_width = {0, 0, 0, 6};
        raised.corner_radius = BoxCorners::all(14);
        raised.shadow_color = {0, 0, 0, 0.45f};
        raised.shadow_size = 8;
        raised.shadow_offset = {0, 4};
        raised.draw(dl, {24, 570, 200, 70});

        // Four unequal border widths and mixed radii, so that a side or corner taking the wrong
        // entry can be seen.
        StyleBoxFlat corners;
        corners.bg_color = Color::hex("#2a9d8f");
        corners.corner_radius = {30, 0, 30, 6};
        corners.border_width = {1, 3, 6, 10};
        corners.border_color = ACCENT;
        corners.draw(dl, {250, 570, 200, 70});

        StyleBoxFlat glow;
        glow.bg_color = Color::hex("#1b263b");
        // Half the box's height of 70, which rounds each end into a half circle.
        glow.corner_radius = BoxCorners::all(35);
        glow.border_width = BoxSides::all(2.5f);
        glow.border_color = ACCENT;
        glow.shadow_color = ACCENT.with_alpha(0.6f);
        glow.shadow_size = 14;
        glow.draw(dl, {476, 570, 220, 70});

        StyleBoxLine line;
        line.color = INK.with_alpha(0.6f);
        line.thickness = 2;
        line.draw(dl, {24, 660, 672, 4});
    }

    void draw_texts(DrawList& dl) {
        font_->draw(dl, {24, 730}, "İSTANBUL ŞAHİNLERİ ığşüöç ĞÜÖÇ", 44, INK);
        // A glyph that the first font lacks is looked up in the fallbacks after it, so this line
        // depends on the whole list from game_font_paths.
        font_->draw(dl, {24, 780}, "Fallback: ● ★ ↗ ⏳ ✕ ▾ • ¡Olé! ¿Qué?", 36, ACCENT);
        // Outlines are drawn under the fill: 10 px like the goal pop-up, and 3 px.
        font_->draw(dl, {34, 860}, "GOL!", 80, Color::hex("#1d3557"), 10);
        font_->draw(dl, {34, 860}, "GOL!", 80, INK);
        font_->draw(dl, {204, 860}, "GOL!", 80, RED, 3);
        font_->draw(dl, {204, 860}, "GOL!", 80, ACCENT);
        font_->draw(dl, {354, 864}, "SHADOW", 60, {0, 0, 0, 0.6f});
        font_->draw(dl, {350, 860}, "SHADOW", 60, INK);

        TextLayoutOptions wrapped;
        wrapped.size = 26;
        wrapped.wrap = TextWrap::Word;
        // The wrap width of 420 is repeated as the width of the box below; change both together,
        // or the text no longer matches its frame.
        TextLayout para = layout_text(*font_, "Two team balls bounce in a round arena; a team scores when its own "
                                              "ball reaches the travelling goal gap.",
                                      420, wrapped);
        Rect box{24, 890, 420, 110};
        dl.add_rect_outline(box, INK.with_alpha(0.3f), 1);
        draw_text_layout(dl, *font_, para, box, {});

        TextLayoutOptions cut;
        cut.size = 28;
        cut.ellipsis = true;
        cut.h_align = HorizontalAlign::Center;
        TextLayout name = layout_text(*font_, "ATLETICO MERIDIANO DE LA COSTA", 200, cut);
        Rect nbox{24, 1020, 200, 40};
        dl.add_rect_outline(nbox, INK.with_alpha(0.3f), 1);
        draw_text_layout(dl, *font_, name, nbox, {});

        TextLayoutOptions right;
        right.size = 30;
        right.h_align = HorizontalAlign::Right;
        right.v_align = VerticalAlign::Bottom;
        TextLayout score = layout_text(*font_, "2 - 1", 200, right);
        Rect sbox{240, 1020, 200, 80};
        dl.add_rect_outline(sbox, INK.with_alpha(0.3f), 1);
        // One style carries the shadow and the outline into a single call, where the samples above
        // stack separate draws at chosen offsets.
        TextStyle shadowed;
        shadowed.shadow_color = {0, 0, 0, 0.8f};
        shadowed.shadow_offset = {3, 3};
        shadowed.outline_size = 4;
        shadowed.outline_color = RED;
        draw_text_layout(dl, *font_, score, sbox, shadowed);
    }
};

}  // namespace

std::unique_ptr<Node> make_gallery_screen(std::shared_ptr<Font> font) { return std::make_unique<Gallery>(std::move(font)); }

}  // namespace zf
