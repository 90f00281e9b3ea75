/*
 * Edits one line of UTF-8 text with a caret, an optional length limit and an optional clear
 * button. Positions and limits count characters, and byte_of converts them wherever the string
 * itself is cut. Typing, erasing and the clear button end in edited(), which scrolls to the caret,
 * redraws and then emits text_changed; set_text and set_caret emit nothing. Horizontal places are
 * measured from the left edge of text_rect(), with text_origin_x() as the shared start for
 * drawing, caret and clicks.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/data/utf8.h"

namespace zf {

namespace {

// Byte offset of the n-th character of text (its end when n is past the last).
size_t byte_of(std::string_view text, int n) {
    // Walks from the start because characters differ in byte length. For "éa", n = 1 gives 2, as é
    // takes two bytes in UTF-8.
    size_t pos = 0;
    for (int i = 0; i < n && pos < text.size(); ++i) utf8_next(text, pos);
    return pos;
}

// Keeps control characters such as newline, tab and delete out of typed text. set_text does not
// apply this filter.
bool typeable(char32_t cp) { return cp >= 0x20 && cp != 0x7F; }

}  // namespace

TextField::TextField(std::string name) : Control(std::move(name)) {}

int TextField::length() const { return int(utf8_length(text_)); }

void TextField::set_text(std::string text) {
    // Cuts at a character boundary, so a multi-byte character is not split. A max_length_ of 0
    // means no limit.
    if (max_length_ > 0 && int(utf8_length(text)) > max_length_) text.resize(byte_of(text, max_length_));
    text_ = std::move(text);
    caret_ = length();
    keep_caret_in_view();
    queue_redraw();
}

void TextField::set_placeholder(std::string text) {
    placeholder_ = std::move(text);
    queue_redraw();
}

void TextField::set_max_length(int characters) {
    max_length_ = std::max(0, characters);
    // set_text does the cutting, which also moves the caret to the end; text that already fits
    // keeps its caret.
    if (max_length_ > 0 && length() > max_length_) set_text(text_);
}

void TextField::set_h_align(HorizontalAlign align) {
    h_align_ = align;
    queue_redraw();
}

void TextField::set_clear_button(bool on) {
    clear_button_ = on;
    changed();
}

void TextField::set_caret(int position) {
    caret_ = std::clamp(position, 0, length());
    keep_caret_in_view();
    queue_redraw();
}

// --- Geometry ----------------------------------------------------------------------------

Rect TextField::text_rect() const {
    Rect r = style_content_rect(theme_style("normal"), {0, 0, size().x, size().y});
    // Keeps a square as wide as the content is high free for the button at the right: content of
    // 200x20 leaves 180 for text. clear_rect() is that square.
    if (clear_button_) r.w = std::max(0.0f, r.w - r.h);
    return r;
}

Rect TextField::clear_rect() const {
    const Rect content = style_content_rect(theme_style("normal"), {0, 0, size().x, size().y});
    return {content.x + content.w - content.h, content.y, content.h, content.h};
}

float TextField::text_width(std::string_view text) const { return theme_font().width(text, theme_font_size()); }

// Alignment applies only to text that fits. Longer text is shifted by scroll_x_ instead, whatever
// the alignment.
float TextField::text_origin_x(float width) const {
    const Rect r = text_rect();
    if (width > r.w) return -scroll_x_;  // long text starts at the left and scrolls
    if (h_align_ == HorizontalAlign::Center) return std::floor((r.w - width) * 0.5f);
    if (h_align_ == HorizontalAlign::Right) return r.w - width;
    return 0;
}

float TextField::caret_x() const {
    const std::string_view before = std::string_view(text_).substr(0, byte_of(text_, caret_));
    return text_origin_x(text_width(text_)) + text_width(before);
}

// Picks the gap between characters nearest to x. With gaps at 0, 10 and 20, x = 14 gives 1 and x =
// 16 gives 2; a tie keeps the earlier gap. Each prefix is measured whole, the same way caret_x()
// does it, so a click and the drawn caret agree.
int TextField::caret_at(float x) const {
    const float origin = text_origin_x(text_width(text_));
    int best = 0;
    float best_distance = std::abs(x - origin);
    for (int i = 1; i <= length(); ++i) {
        const float edge = origin + text_width(std::string_view(text_).substr(0, byte_of(text_, i)));
        if (std::abs(x - edge) < best_distance) best = i, best_distance = std::abs(x - edge);
    }
    return best;
}

void TextField::keep_caret_in_view() {
    // The caret's own width is set aside so that it can still be seen after the last character.
    const float width = text_width(text_), room = text_rect().w - theme_constant("caret_width");
    if (width <= room) {
        scroll_x_ = 0;
        return;
    }
    const float at = text_width(std::string_view(text_).substr(0, byte_of(text_, caret_)));
    // Moves the scroll only as far as the caret needs. With width 300, room 100 and the caret at
    // 250, a scroll of 0 becomes 150. The second clamp then keeps it within 0..200, so no gap
    // opens after the text when some is erased.
    scroll_x_ = std::clamp(scroll_x_, at - room, at);
    scroll_x_ = std::clamp(scroll_x_, 0.0f, width - room);
}

Vec2 TextField::minimum_size() const {
    const StyleBox* style = theme_style("normal");
    const Vec2 margins = style ? style->minimum_size() : Vec2{0, 0};
    const float line = theme_font().line_height(theme_font_size());
    const float clear = clear_button_ ? line : 0;
    // Room for about one character; the button's share is one line height because its square is as
    // high as the content.
    return {margins.x + theme_font_size() + clear, margins.y + line};
}

// --- Editing -----------------------------------------------------------------------------

void TextField::edited() {
    keep_caret_in_view();
    queue_redraw();
    // Emitted last, so a listener finds the text, caret and scroll already settled.
    text_changed.emit(text_);
}

void TextField::insert(std::string_view typed) {
    std::string accepted;
    // Without a limit the byte count serves as the bound, since a character takes at least one
    // byte.
    int room = max_length_ > 0 ? max_length_ - length() : int(typed.size());
    for (size_t pos = 0; pos < typed.size() && room > 0;) {
        const char32_t cp = utf8_next(typed, pos);
        // Rejected characters use up no room: with one place left, a newline followed by "ab"
        // still inserts "a".
        if (!typeable(cp)) continue;
        utf8_append(accepted, cp);
        --room;
    }
    // Nothing accepted means no change, so no signal is sent.
    if (accepted.empty()) return;
    text_.insert(byte_of(text_, caret_), accepted);
    caret_ += int(utf8_length(accepted));
    edited();
}

// Returns true for a key the field handles even when it changes nothing, such as Backspace at the
// start, so gui_input accepts the key all the same.
bool TextField::edit_key(Key key) {
    switch (key) {
        case Key::Left: set_caret(caret_ - 1); return true;
        case Key::Right: set_caret(caret_ + 1); return true;
        case Key::Home: set_caret(0); return true;
        case Key::End: set_caret(length()); return true;
        case Key::Backspace:
            if (caret_ > 0) {
                const size_t from = byte_of(text_, caret_ - 1);
                text_.erase(from, byte_of(text_, caret_) - from);
                // The caret must step back before edited(), which scrolls to it.
                --caret_;
                edited();
            }
            return true;
        case Key::Delete:
            if (caret_ < length()) {
                const size_t from = byte_of(text_, caret_);
                text_.erase(from, byte_of(text_, caret_ + 1) - from);
                edited();
            }
            return true;
        default: return false;
    }
}

void TextField::gui_input(const InputEvent& event) {
    switch (event.type) {
        case InputType::Text:
            insert(event.text);
            accept_event();
            break;
        case InputType::KeyDown:
            if (edit_key(event.key)) accept_event();
            break;
        case InputType::PointerDown:
            // Only arms the button; the text is cleared if the release is on it too, so sliding
            // off before letting go cancels. Other presses place the caret, in coordinates
            // relative to text_rect().
            if (clear_button_ && !text_.empty() && clear_rect().contains(event.pos)) pressing_clear_ = true;
            else set_caret(caret_at(event.pos.x - text_rect().x));
            break;
        case InputType::PointerUp:
            if (pressing_clear_ && clear_rect().contains(event.pos) && !text_.empty()) {
                text_.clear();
                caret_ = 0;
                edited();
            }
            pressing_clear_ = false;
            break;
        default: break;
    }
}

// The focus style and the caret are drawn only with focus.
void TextField::focus_changed() { queue_redraw(); }

// --- Drawing -----------------------------------------------------------------------------

void TextField::draw(DrawList& list) {
    const Rect whole{0, 0, size().x, size().y};
    if (const StyleBox* normal = theme_style("normal")) normal->draw(list, whole);
    // Under the text, so that a filled focus look cannot hide what is typed.
    if (has_focus())
        if (const StyleBox* focus = theme_style("focus")) focus->draw(list, whole);

    const Rect r = text_rect();
    const Font& font = theme_font();
    TextLayoutOptions o;
    o.size = theme_font_size();
    o.v_align = VerticalAlign::Center;
    const bool empty = text_.empty();
    const std::string& shown = empty ? placeholder_ : text_;
    const float width = text_width(shown);
    TextStyle style;
    style.color = theme_color(empty ? "font_placeholder_color" : "font_color");
    // Scrolled text is wider than the field, so it is clipped to keep it off the margins and the
    // clear button.
    list.push_clip(r);
    const Rect line_box{r.x + text_origin_x(width), r.y, width, r.h};
    draw_text_layout(list, font, layout_text(font, shown, 0, o), line_box, style);
    if (has_focus()) {
        const float line = font.line_height(o.size);
        // In an empty field the caret stands where typed text would begin, not beside the
        // placeholder: at the middle for centred text.
        const float x = std::round(r.x + (empty ? text_origin_x(0) : caret_x()));
        list.add_rect_filled({x, std::round(r.y + (r.h - line) * 0.5f), theme_constant("caret_width"), line},
                             theme_color("caret_color"));
    }
    list.pop_clip();

    // Drawn after the clip is removed because the button lies beside text_rect(), not in it.
    if (clear_button_ && !empty) {
        const Rect c = clear_rect();
        const Color color = theme_color("clear_button_color");
        if (TextureId icon = theme_icon("clear")) {
            list.add_textured_rect(icon, c, {0, 0, 1, 1}, color);
        } else {
            // Without an icon a cross is drawn, reaching 0.3 of the height from the centre each
            // way: 6 px in a 20 px square.
            const float k = c.h * 0.3f;
            const Vec2 m = c.center();
            list.add_line(m + Vec2{-k, -k}, m + Vec2{k, k}, color, 2, true);
            list.add_line(m + Vec2{-k, k}, m + Vec2{k, -k}, color, 2, true);
        }
    }
}

}  // namespace zf
