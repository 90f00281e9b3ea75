// Line breaking and aligned drawing of text in a box.
//
// Widths are summed code point by code point with Font::advance and Font::kerning in the
// same order Font::measure sums them, so a line measured here is exactly as wide as the
// font draws it.
#include "engine/render/text_layout.h"

#include <cmath>

#include "engine/data/utf8.h"

namespace zf {

namespace {

constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";  // "…"

struct CodePoint {
    char32_t cp;
    size_t byte;  // where it starts in the text
};

class LineBreaker {
public:
    LineBreaker(const Font& font, std::string_view text, float box_width, const TextLayoutOptions& options)
        : font_(font), box_width_(box_width), options_(options) {
        for (size_t pos = 0; pos < text.size();) {
            const size_t start = pos;
            cps_.push_back({utf8_next(text, pos), start});
        }
        cps_.push_back({0, text.size()});  // end marker, so cps_[i].byte works for i == count
    }

    std::vector<TextLine> run() {
        const size_t count = cps_.size() - 1;
        size_t start = 0;
        for (size_t i = 0; i <= count; ++i) {
            if (i < count && cps_[i].cp != '\n') continue;
            if (options_.ellipsis || options_.wrap == TextWrap::Off) single_line(start, i);
            else wrap_paragraph(start, i);
            start = i + 1;
        }
        return std::move(lines_);
    }

private:
    const Font& font_;
    float box_width_;
    TextLayoutOptions options_;
    std::vector<CodePoint> cps_;
    std::vector<TextLine> lines_;

    bool is_space(size_t i) const { return cps_[i].cp == ' ' || cps_[i].cp == '\t'; }

    // Pen position after code points [b, e) drawn from 0.
    float width(size_t b, size_t e) const {
        float pen = 0;
        for (size_t i = b; i < e; ++i) pen = step(pen, b, i);
        return pen;
    }

    // The largest m in [b, e] with width(b, m) <= max_width.
    size_t fit(size_t b, size_t e, float max_width) const {
        float pen = 0;
        for (size_t i = b; i < e; ++i) {
            const float next = step(pen, b, i);
            if (next > max_width) return i;
            pen = next;
        }
        return e;
    }

    float step(float pen, size_t line_begin, size_t i) const {
        if (i > line_begin) pen += font_.kerning(cps_[i - 1].cp, cps_[i].cp, options_.size);
        pen += font_.advance(cps_[i].cp, options_.size);
        return pen;
    }

    void add_line(size_t b, size_t e, float line_width, bool ellipsis = false) {
        lines_.push_back({cps_[b].byte, cps_[e].byte, line_width, ellipsis});
    }

    // A paragraph kept on one line, cut with "…" when asked to and too wide.
    void single_line(size_t b, size_t e) {
        const float full = width(b, e);
        if (!options_.ellipsis || full <= box_width_) {
            add_line(b, e, full);
            return;
        }
        const float mark = font_.width(ELLIPSIS, options_.size);
        if (mark > box_width_) {  // not even the "…" fits: show nothing rather than overflow
            add_line(b, b, 0);
            return;
        }
        size_t cut = fit(b, e, box_width_ - mark);
        while (cut > b && is_space(cut - 1)) --cut;
        add_line(b, cut, width(b, cut) + mark, true);
    }

    // Greedy word wrapping of one paragraph (no "\n" inside).
    void wrap_paragraph(size_t b, size_t e) {
        for (;;) {
            size_t words_end = b;  // end of the words placed on this line, trailing spaces left out
            size_t next = b;       // where the next line's text starts (before skipping spaces)
            for (;;) {
                size_t word_begin = next;
                while (word_begin < e && is_space(word_begin)) ++word_begin;
                if (word_begin == e) {
                    next = e;
                    break;
                }
                size_t word_end = word_begin;
                while (word_end < e && !is_space(word_end)) ++word_end;
                const bool first_word = words_end == b;
                if (!first_word && width(b, word_end) > box_width_) break;  // the word opens the next line
                if (first_word && options_.wrap == TextWrap::WordBreakLongWords && width(b, word_end) > box_width_) {
                    // Cut the word where it stops fitting, keeping at least one code point
                    // on the line so every line makes progress.
                    words_end = next = std::max(fit(b, word_end, box_width_), word_begin + 1);
                    break;
                }
                words_end = next = word_end;
            }
            add_line(b, words_end, width(b, words_end));
            b = next;
            while (b < e && is_space(b)) ++b;
            if (b >= e) return;
        }
    }
};

float line_origin_x(const TextLine& line, const Rect& box, HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Center: return box.x + (box.w - line.width) * 0.5f;
        case HorizontalAlign::Right: return box.x + box.w - line.width;
        case HorizontalAlign::Left: break;
    }
    return box.x;
}

float text_top(const TextLayout& layout, const Rect& box) {
    switch (layout.options.v_align) {
        case VerticalAlign::Center: return box.y + (box.h - layout.size.y) * 0.5f;
        case VerticalAlign::Bottom: return box.y + box.h - layout.size.y;
        case VerticalAlign::Top: break;
    }
    return box.y;
}

// One pass over all lines in one colour: the shadow, the outline or the text itself.
void draw_lines(DrawList& list, const Font& font, const TextLayout& layout, const Rect& box, Vec2 offset,
                Color color, int outline_size) {
    const TextLayoutOptions& o = layout.options;
    const float mark = font.width(ELLIPSIS, layout.font_size);
    const float top = text_top(layout, box);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const float baseline = top + layout.ascent + float(i) * (layout.line_height + o.line_spacing);
        const Vec2 origin =
            Vec2{std::round(line_origin_x(line, box, o.h_align)), std::round(baseline)} + offset;
        const std::string_view text = std::string_view(layout.text).substr(line.begin, line.end - line.begin);
        font.draw(list, origin, text, layout.font_size, color, outline_size);
        if (line.ellipsis)
            font.draw(list, origin + Vec2{line.width - mark, 0}, ELLIPSIS, layout.font_size, color, outline_size);
    }
}

// The text broken into lines at one size.
TextLayout layout_at_size(const Font& font, std::string_view text, float box_width, const TextLayoutOptions& options,
                          float size) {
    TextLayoutOptions at_size = options;
    at_size.size = size;
    TextLayout layout;
    layout.text = std::string(text);
    layout.options = options;
    layout.font_size = size;
    layout.ascent = font.ascent(size);
    layout.line_height = font.line_height(size);
    layout.lines = LineBreaker(font, text, box_width, at_size).run();

    float widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    const float count = float(layout.lines.size());
    const float height = layout.line_height > 0 ? count * layout.line_height + (count - 1) * options.line_spacing : 0;
    layout.size = {widest, height};
    const bool fits_any_width = options.ellipsis || options.wrap != TextWrap::Off;
    layout.minimum_size = fits_any_width ? Vec2{0, height} : layout.size;
    return layout;
}

}  // namespace

TextLayout layout_text(const Font& font, std::string_view text, float box_width, const TextLayoutOptions& options) {
    TextLayout layout = layout_at_size(font, text, box_width, options, options.size);
    if (!options.shrink) return layout;
    const float full_height = layout.size.y;
    // Widths do not scale exactly with the size (kerning, rounding): step down from the
    // proportional guess until the widest line fits.
    if (box_width > 0 && layout.size.x > box_width) {
        for (float size = std::max(1.0f, std::floor(options.size * box_width / layout.size.x));; --size) {
            layout = layout_at_size(font, text, box_width, options, size);
            if (layout.size.x <= box_width || size <= 1) break;
        }
    }
    layout.minimum_size = {0, full_height};
    return layout;
}

void draw_text_layout(DrawList& list, const Font& font, const TextLayout& layout, const Rect& box,
                      const TextStyle& style) {
    if (!font.valid() || layout.lines.empty()) return;
    if (style.shadow_color.a > 0) draw_lines(list, font, layout, box, style.shadow_offset, style.shadow_color, 0);
    if (style.outline_size > 0 && style.outline_color.a > 0) {
        draw_lines(list, font, layout, box, {0, 0}, style.outline_color, style.outline_size);
    }
    if (style.color.a > 0) draw_lines(list, font, layout, box, {0, 0}, style.color, 0);
}

}  // namespace zf
