// Draw list: the one format every drawing goes through.
//
// A draw list is plain data: a vertex buffer, an index buffer and a list of commands, each
// command a run of indices drawn with one texture inside one clip rectangle. Nodes record
// their drawing into a list of their own (in local coordinates) when a redraw is requested;
// each frame the engine appends those recorded lists, transformed, tinted and clipped, into
// the frame's list, and one backend call renders it (our GLES2 drawer natively and in the
// browser, SDL_RenderGeometry as the last fallback).
//
// Shapes are tessellated here into triangles. "Smoothed" strokes get a feathered fringe
// about 1 px wide that fades to zero alpha on the outside, so edges blend without
// multisampling. The fade is either left to the drawer, which works it out per pixel from
// each vertex's edge coordinates, or built from extra lanes of zero-alpha vertices for
// drawers that cannot (see StrokeFade). Drawers that fade per pixel also get circles, rings
// and arcs whose polygon would be indistinguishable from the circle as a few covering
// triangles whose edge coordinates give the exact round edge.
// Angles are in radians, 0 pointing right and growing clockwise (y grows downward).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/types.h"

namespace zf {

// Index into the texture registry; 0 means "no texture" (solid colour).
using TextureId = uint32_t;

// Where a vertex sits against a shape's fading edge, in fringe widths. The drawer interpolates
// these across each triangle and a pixel keeps 1 - clamp(abs(|at| - radius) - core, 0, 1) of
// its alpha: a straight stroke puts its signed distance from the centre line in at.x (radius
// zero, core the half width of its solid core); a circle, ring or arc the pixel's offset from
// the centre in at (radius that of the centre line). The zero default leaves the alpha whole.
struct EdgeFade {
    Vec2 at{};
    float radius = 0;
    float core = 0;
};

struct DrawVertex {
    Vec2 pos;
    Vec2 uv;
    uint32_t color;  // bytes r, g, b, a (Color::packed)
    EdgeFade edge{};
};

// How smoothed strokes fade: per pixel in the drawer from the vertices' edge coordinates (two
// lanes of vertices a stroke, round shapes as covering triangles), or with extra zero-alpha
// lanes for a drawer that only blends vertex colours (four lanes, round shapes as polygons).
// Set once by the backend before anything is drawn.
enum class StrokeFade { PerPixel, VertexLanes };
void set_stroke_fade(StrokeFade fade);
StrokeFade stroke_fade();

// A command's vertices are contiguous, from vertex_offset up to the next command's, and
// its indices count from vertex_offset, so a backend can hand over just that range.
struct DrawCommand {
    TextureId texture = 0;
    Rect clip{};            // in the list's coordinates; meaningful only when clipped
    bool clipped = false;
    uint32_t index_offset = 0;
    uint32_t index_count = 0;
    uint32_t vertex_offset = 0;
};

class DrawList {
public:
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

    void clear();
    bool empty() const { return indices.empty(); }
    // One past the last vertex of command i.
    uint32_t vertex_end(size_t i) const {
        return i + 1 < commands.size() ? commands[i + 1].vertex_offset : static_cast<uint32_t>(vertices.size());
    }
    // The vertex an index of command cmd refers to.
    const DrawVertex& vertex(const DrawCommand& cmd, uint32_t index) const { return vertices[cmd.vertex_offset + index]; }

    // Clip rectangles nest: a pushed rectangle is intersected with the one in force.
    void push_clip(const Rect& r);
    void pop_clip();

    // --- Raw building blocks -------------------------------------------------------------
    // Reserves room for vertex_count vertices and index_count indices drawn with texture and
    // returns the index of the first new vertex, counted from the command's first vertex
    // (the form indices take). Callers then push_vertex / push_index.
    uint32_t reserve(TextureId texture, size_t vertex_count, size_t index_count);
    void push_vertex(Vec2 pos, Vec2 uv, uint32_t color) { vertices.push_back({pos, uv, color}); }
    void push_index(uint32_t i) { indices.push_back(i); commands.back().index_count++; }
    void push_triangle(uint32_t a, uint32_t b, uint32_t c) { push_index(a); push_index(b); push_index(c); }

    // --- Primitives ----------------------------------------------------------------------
    // Filled disc. segments <= 0 picks a count from the radius.
    void add_disc(Vec2 center, float radius, Color color, int segments = 0);
    // Stroked arc from start_angle to end_angle with point_count points (point_count - 1
    // straight pieces). A full ring runs 0 to TAU.
    void add_arc(Vec2 center, float radius, float start_angle, float end_angle, int point_count, Color color,
                 float width, bool smoothed);
    // Line segment of the given width.
    void add_line(Vec2 a, Vec2 b, Color color, float width, bool smoothed);
    // Open or closed polyline with mitred joins (bevelled when very sharp).
    void add_polyline(std::span<const Vec2> points, Color color, float width, bool closed, bool smoothed);
    // Filled simple polygon, convex or concave, in either winding.
    void add_polygon(std::span<const Vec2> points, Color color);
    // Filled axis-aligned rectangle.
    void add_rect_filled(const Rect& r, Color color);
    // Rectangle outline drawn inside the rectangle.
    void add_rect_outline(const Rect& r, Color color, float width);
    // Texture stretched into dst; uv is the source area in 0..1 texture coordinates.
    void add_textured_rect(TextureId texture, const Rect& dst, const Rect& uv, Color modulate);
    // Vertical two-stop gradient filling r.
    void add_gradient_rect(const Rect& r, Color top, Color bottom);

    // --- Replay --------------------------------------------------------------------------
    // Appends src transformed by xf, each vertex colour multiplied by modulate, with src's
    // own clips transformed and everything intersected with the clip in force here.
    void append(const DrawList& src, const Transform2D& xf, Color modulate);

private:
    std::vector<Rect> clip_stack_;
    // Starts a new command when the texture or the clip changes.
    void ensure_command(TextureId texture);
};

}  // namespace zf
