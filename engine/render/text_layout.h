// Text laid out in a box: line breaking, ellipsis, alignment, and drawing with an outline
// and a drop shadow.
//
// "\n" always starts a new line. Word wrapping breaks at spaces and drops the spaces at a
// break; a word wider than the box overflows it (Word) or is cut where it stops fitting
// (WordBreakLongWords). Ellipsis keeps every line on one line and cuts a line that is too
// wide, ending it with "…"; the result is never wider than the box. Shrink keeps the text
// whole and draws it at the largest whole size at which its widest line fits the box, so
// a title or caption that is too long for its room gets smaller instead of widening it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace zf {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };
enum class TextWrap { Off, Word, WordBreakLongWords };

struct TextLayoutOptions {
    float size = 16;
    HorizontalAlign h_align = HorizontalAlign::Left;
    VerticalAlign v_align = VerticalAlign::Top;
    TextWrap wrap = TextWrap::Off;
    bool ellipsis = false;
    bool shrink = false;     // drawn smaller when too wide for the box
    float line_spacing = 0;  // extra pixels between lines
};

struct TextLine {
    size_t begin = 0, end = 0;  // byte range in TextLayout::text
    float width = 0;            // including the "…" when there is one
    bool ellipsis = false;      // "…" follows the range
};

struct TextLayout {
    std::string text;
    TextLayoutOptions options;  // as asked for
    float font_size = 0;        // the size the text is drawn at: options.size unless shrunk
    float ascent = 0;
    float line_height = 0;
    std::vector<TextLine> lines;  // at least one, possibly empty
    Vec2 size;                    // widest line, and the height of all lines with their spacing
    // What a control showing this text asks for: the full size when unwrapped; no width
    // (height at the given width) when wrapped or cut with an ellipsis; no width and the
    // height at the full size when it may shrink.
    Vec2 minimum_size;
};

// Colours and sizes of one drawn text. The shadow is drawn when its alpha is above 0, the
// outline when its size and alpha are.
struct TextStyle {
    Color color{1, 1, 1, 1};
    Color outline_color{0, 0, 0, 1};
    int outline_size = 0;
    Color shadow_color{0, 0, 0, 0};
    Vec2 shadow_offset{0, 0};
};

// Breaks text into lines for a box of the given width.
TextLayout layout_text(const Font& font, std::string_view text, float box_width, const TextLayoutOptions& options);

// Draws a laid-out text aligned inside box: the shadow first, then the outline, then the
// text. Line origins are rounded to whole pixels so unscaled text stays sharp.
void draw_text_layout(DrawList& list, const Font& font, const TextLayout& layout, const Rect& box,
                      const TextStyle& style);

}  // namespace zf
