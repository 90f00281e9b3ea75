/*
 * Paints a club badge by filling vector shapes on a 256-unit canvas from back to front and then
 * shrinking the result to kBadgeSize. paint_badge picks one of four layout functions from a hash
 * of the club code. Each layout lays down a shadow, the grounds, the ornaments, the code and a
 * gloss in that order, and later fills cover earlier ones. Shapes become masks of the whole grid,
 * which are intersected or subtracted to keep stripes, bands and rings inside the badge.
 */
#include "tools/assetgen/badge_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zf {

namespace {

// The layouts write their coordinates for this size, so changing it alone would move kC and the
// canvas edge but not scale the shapes.
constexpr int kDesignSize = 256;          // the grid the layouts are drawn on
constexpr double kC = kDesignSize / 2.0;  // centre
const Rgba kGold = Rgba::hex(0xF2C14E);
const Rgba kInk = Rgba::hex(0x12151C);
const Rgba kWhite = Rgba::hex(0xFFFFFF);

Path disc(double r, double cx = kC, double cy = kC) { return Path().circle(cx, cy, r); }

Mask mask_of(const Path& path) { return rasterize(path, kDesignSize, kDesignSize); }

// A colour with a little light from the top and shade at the bottom.
Paint shaded(Rgba colour, double top, double bottom) {
    // top and bottom are canvas heights, not offsets into the shape, so callers pass the shape's
    // own extent: disc(120) around 128 runs from 8 to 248.
    return linear_gradient({0, top}, {0, bottom}, {{0.0, colour.lighter(0.18f)}, {1.0, colour.darker(0.22f)}});
}

// The soft shadow the badge throws onto the ball.
void drop_shadow(Canvas& canvas, const Mask& shape) { canvas.shadow(shape, Rgba{0, 0, 0, 0.45f}, 0, 3, 7); }

// A highlight across the upper part of the badge, like light on enamel.
void gloss(Canvas& canvas, const Mask& within) {
    // The ellipse spans 70 - 62 = 8 to 70 + 62 = 132, the same range over which the gradient fades
    // to nothing, so the sheen has no visible lower edge.
    Mask sheen = mask_intersect(mask_of(Path().ellipse(kC, 70, 104, 62)), within);
    canvas.fill(sheen,
                linear_gradient({0, 8}, {0, 132}, {{0.0, kWhite.with_alpha(0.30f)}, {1.0, kWhite.with_alpha(0.0f)}}));
}

// White text on dark grounds, ink on light ones; the outline is always the other.
void paint_code(Canvas& canvas, const Font& font, const std::string& code, Rgba ground, double cy, double cap,
                double max_width) {
    Path text = font.outline_centred(code, cap, kC, cy, 0.04);
    double left, top, right, bottom;
    text.bounds(left, top, right, bottom);
    // Too wide a code is laid out again with a smaller cap: 200 units at cap 64 with a limit of
    // 150 gives cap 48. The stroke and shadow below still use the cap that was asked for.
    if (right - left > max_width) text = font.outline_centred(code, cap * max_width / (right - left), kC, cy, 0.04);
    // The 0.55 favours white: ink is used only when its contrast is more than about 1.8 times that
    // of white. With 3.2 for white and 5.7 for ink, 5.7 * 0.55 = 3.1, so white wins.
    bool light_text = contrast_ratio(kWhite, ground) >= contrast_ratio(kInk, ground) * 0.55f;
    Rgba fill = light_text ? kWhite : kInk;
    Rgba edge = light_text ? ground.darker(0.7f) : kWhite;
    Mask outline = mask_of(stroke_outline(text, cap * 0.16));
    Mask letters = mask_of(text);
    canvas.shadow(letters, Rgba{0, 0, 0, 0.5f}, 0, cap * 0.06, cap * 0.1);
    // The edge goes down before the letters, whose fill then covers the part of the stroke that
    // falls inside them.
    canvas.fill(outline, solid(edge));
    // Measured again because the text may have been replaced by the narrower one, and the gradient
    // must span the final letters.
    text.bounds(left, top, right, bottom);
    canvas.fill(letters,
                linear_gradient({0, top}, {0, bottom}, {{0.0, fill}, {1.0, fill.darker(light_text ? 0.1f : 0.0f)}}));
}

// Two small stars either side of the code.
void side_stars(Canvas& canvas, double spread, double y, double size, Rgba colour) {
    Path stars;
    stars.star(kC - spread, y, size, size * 0.42, 5).star(kC + spread, y, size, size * 0.42, 5);
    canvas.fill(stars, colour);
}

// A dark hairline and a light one around a round badge keep it apart from any ball.
void roundel_rim(Canvas& canvas, double r) {
    // Callers pass 121 for a disc of 120, so the ring covers 118 to 121 and straddles the disc's
    // edge.
    canvas.fill(mask_subtract(mask_of(disc(r)), mask_of(disc(r - 3))), solid(kInk.with_alpha(0.85f)));
}

// ----- layouts

void ringed_roundel(Canvas& canvas, const BadgeSpec& spec, const Font& font) {
    drop_shadow(canvas, mask_of(disc(120)));
    canvas.fill(disc(120), shaded(spec.secondary, 8, 248));
    canvas.fill(mask_subtract(mask_of(disc(96)), mask_of(disc(90))), solid(kGold));
    canvas.fill(disc(90), radial_gradient({kC - 30, kC - 40}, 150,
                                          {{0.0, spec.primary.lighter(0.2f)}, {1.0, spec.primary.darker(0.2f)}}));
    side_stars(canvas, 106, kC, 9, kGold);
    // A thin ring of dots in the band, the detail that makes it read as a crest.
    Path dots;
    for (int i = 0; i < 28; ++i) {
        double angle = 2.0 * 3.14159265358979 * i / 28;
        // The dots are about 12.9 degrees apart and this drops those within about 16 degrees of
        // the horizontal: three on each side, leaving 22.
        if (std::fabs(std::cos(angle)) > 0.96) continue;  // leave room for the stars
        dots.circle(kC + 106 * std::cos(angle), kC + 106 * std::sin(angle), 2.6);
    }
    canvas.fill(dots, spec.primary.mix(kWhite, 0.35f));
    paint_code(canvas, font, spec.code, spec.primary, kC + 2, 64, 150);
    gloss(canvas, mask_of(disc(120)));
    roundel_rim(canvas, 121);
}

void sash_roundel(Canvas& canvas, const BadgeSpec& spec, const Font& font) {
    drop_shadow(canvas, mask_of(disc(120)));
    canvas.fill(disc(120), shaded(kGold, 8, 248));
    Mask field = mask_of(disc(112));
    canvas.fill(field, shaded(spec.primary, 16, 240));
    // The sash is drawn around the origin, turned, then moved to the centre. Its 340 units exceed
    // the field's diameter of 224, so the mask cuts both ends to the curve.
    Path sash(Affine::translate(kC, kC).after(Affine::rotate(-0.72)));
    sash.rect(-170, -34, 340, 68);
    Mask band = mask_intersect(mask_of(sash), field);
    canvas.fill(band, shaded(spec.secondary, 60, 200));
    Path edges(Affine::translate(kC, kC).after(Affine::rotate(-0.72)));
    edges.rect(-170, -38, 340, 4).rect(-170, 34, 340, 4);
    canvas.fill(mask_intersect(mask_of(edges), field), solid(kWhite.with_alpha(0.85f)));
    // The letters lie across both sash and field, so their colour is judged against a mix of the
    // two.
    paint_code(canvas, font, spec.code, spec.primary.mix(spec.secondary, 0.5f), kC + 2, 66, 160);
    gloss(canvas, field);
    roundel_rim(canvas, 121);
}

void striped_roundel(Canvas& canvas, const BadgeSpec& spec, const Font& font) {
    drop_shadow(canvas, mask_of(disc(120)));
    canvas.fill(disc(120), shaded(spec.secondary.darker(0.25f), 8, 248));
    Mask field = mask_of(disc(108));
    canvas.fill(field, solid(spec.primary));
    Path stripes;
    // Columns are 216 / 7, about 30.9 units, and the extra column of offset starts the secondary
    // stripes at the second one, so primary shows at both outer sides.
    for (int i = 0; i < 7; i += 2) stripes.rect(kC - 108 + i * 216.0 / 7 + 216.0 / 7, 0, 216.0 / 7, kDesignSize);
    canvas.fill(mask_intersect(mask_of(stripes), field), solid(spec.secondary));
    Rgba banner_colour = kInk.mix(spec.primary, 0.18f);
    Path banner = Path().rounded_rect(22, 94, 212, 70, 14);
    canvas.shadow(mask_of(banner), Rgba{0, 0, 0, 0.5f}, 0, 3, 6);
    canvas.fill(banner, kGold);
    canvas.fill(Path().rounded_rect(26, 98, 204, 62, 11), shaded(banner_colour, 98, 160));
    paint_code(canvas, font, spec.code, banner_colour, kC + 1, 44, 170);
    Path crown_stars;
    crown_stars.star(kC, 58, 13, 5.5, 5).star(kC - 34, 66, 8, 3.4, 5).star(kC + 34, 66, 8, 3.4, 5);
    canvas.fill(crown_stars, kGold);
    gloss(canvas, field);
    roundel_rim(canvas, 121);
}

// Heater shield: flat top with a raised centre, straight sides, curving to a point.
Path shield_path(double inset) {
    // Shrinks about the centre, so inset is a fraction rather than a distance: 0.085 moves the
    // left side from 30 to about 38 and the tip from 246 to about 236.
    Path p(Affine::translate(kC, kC).after(Affine::scale(1.0 - inset)).after(Affine::translate(-kC, -kC)));
    p.move_to(30, 30).quad_to(128, 8, 226, 30).line_to(226, 128);
    p.cubic_to(226, 190, 180, 224, 128, 246).cubic_to(76, 224, 30, 190, 30, 128).close();
    return p;
}

void split_shield(Canvas& canvas, const BadgeSpec& spec, const Font& font) {
    Mask outer = mask_of(shield_path(0.0));
    drop_shadow(canvas, outer);
    canvas.fill(outer, solid(kInk.with_alpha(0.9f)));
    canvas.fill(shield_path(0.025), shaded(kGold, 10, 246));
    Mask field = mask_of(shield_path(0.085));
    canvas.fill(field, shaded(spec.primary, 20, 236));
    canvas.fill(mask_intersect(mask_of(Path().rect(kC, 0, kC, kDesignSize)), field), shaded(spec.secondary, 20, 236));
    // A chief across the top carries a star; a band across the middle carries the code.
    Mask chief = mask_intersect(mask_of(Path().rect(0, 0, kDesignSize, 62)), field);
    canvas.fill(chief, solid(kInk.with_alpha(0.45f)));
    canvas.fill(Path().star(kC, 44, 14, 6, 5), kGold);
    Mask band = mask_intersect(mask_of(Path().rect(0, 94, kDesignSize, 78)), field);
    Rgba band_colour = kInk.mix(spec.primary, 0.15f);
    canvas.fill(band, solid(band_colour));
    // Gold rules sit just outside the band, at 91 to 94 and 172 to 175. The band's middle, 94 + 39
    // = 133, is the height given to the code.
    canvas.fill(mask_intersect(mask_of(Path().rect(0, 91, kDesignSize, 3).rect(0, 172, kDesignSize, 3)), field),
                solid(kGold));
    paint_code(canvas, font, spec.code, band_colour, 133, 54, 176);
    gloss(canvas, field);
}

uint32_t fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps the hash of non-ASCII codes the same whether or not plain
    // char is signed; the product wraps at 32 bits.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

// The 4 must match the number of BadgeLayout values, and their order matters: "GAL" leaves
// remainder 3, SplitShield. Changing either the count or the order gives existing clubs a
// different badge.
BadgeLayout layout_for(const std::string& code) { return static_cast<BadgeLayout>(fnv1a(code) % 4); }

Canvas paint_badge(const BadgeSpec& spec, const Font& font) {
    Canvas canvas(kDesignSize, kDesignSize);
    switch (layout_for(spec.code)) {
        case BadgeLayout::RingedRoundel: ringed_roundel(canvas, spec, font); break;
        case BadgeLayout::SashRoundel: sash_roundel(canvas, spec, font); break;
        case BadgeLayout::StripedRoundel: striped_roundel(canvas, spec, font); break;
        case BadgeLayout::SplitShield: split_shield(canvas, spec, font); break;
    }
    Canvas badge(kBadgeSize, kBadgeSize);
    // Halves the drawing, so the 3-unit rim ends up 1.5 pixels wide.
    badge.draw(canvas, 0, 0, kBadgeSize, kBadgeSize);
    return badge;
}

}  // namespace zf
