/*
 * Places controls from their anchors and offsets, caches minimum sizes, looks up theme values, and
 * passes input, hover and focus changes to overridable hooks. layout_subtree() runs top-down: a
 * control places its children from its own size, then each visible child does the same. Placement
 * asks combined_minimum_size(), whose cache is tied to a generation counter shared by all
 * controls. size_ changes only in set_rect_internal(), so set_size(), place() and the anchors all
 * end in the same redraw and resized() call.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"

namespace zf {

namespace {

Vec2 max2(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Widens [lo, hi] to at least `least`, on the side the grow direction names.
void grow_span(float& lo, float& hi, float least, GrowDirection grow) {
    // With a minimum of 0 or more, an inverted span (hi left of lo) also counts as too small and
    // is grown.
    if (hi - lo >= least) return;
    switch (grow) {
        case GrowDirection::End: hi = lo + least; break;
        case GrowDirection::Begin: lo = hi - least; break;
        case GrowDirection::Both: {
            // Example: 10 to 20 with a minimum of 31 has its centre at 15, so lo is floor(-0.5) =
            // -1 and hi is 30.
            const float centre = (lo + hi) * 0.5f;
            lo = std::floor(centre - least * 0.5f);  // whole pixels keep text sharp
            hi = lo + least;
            break;
        }
    }
}

}  // namespace

Rect style_content_rect(const StyleBox* style, const Rect& box) {
    if (!style) return box;
    const float l = style->content_margin(Side::Left), t = style->content_margin(Side::Top);
    const float r = style->content_margin(Side::Right), b = style->content_margin(Side::Bottom);
    return {box.x + l, box.y + t, std::max(0.0f, box.w - l - r), std::max(0.0f, box.h - t - b)};
}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    // as_control() tests this trait before its static_cast; without it, layout and parent lookups
    // would pass over the control.
    add_traits(NODE_CONTROL);
    visibility_changed.connect(this, [this] {
        // Containers leave hidden children out, so showing or hiding this control can change the
        // minimum size of those above it.
        update_minimum_size();
        if (!visible()) release_focus();
    });
}

// Repeats what exit_tree() does, so that the list of roots cannot keep a pointer to a destroyed
// control.
Control::~Control() { gui_internal::unregister_root(this); }

void Control::enter_tree() {
    CanvasItem::enter_tree();
    // Only a control without a parent control is a root; the others are reached through their
    // parent's layout_subtree().
    if (!parent_control()) gui_internal::register_root(this);
    update_minimum_size();
}

void Control::exit_tree() {
    gui_internal::unregister_root(this);
    gui_internal::forget(this);
    // Cleared directly and not through set_hovered(), so hover_changed() does not run while the
    // control leaves the tree.
    hovered_ = false;
    update_minimum_size();
}

Control* Control::parent_control() const { return as_control(parent()); }

// --- Geometry ----------------------------------------------------------------------------

Rect Control::parent_area() const {
    if (Control* p = parent_control()) return p->child_area();
    const Vec2 viewport = gui_viewport_size();
    return {0, 0, viewport.x, viewport.y};
}

void Control::set_rect_internal(Vec2 position, Vec2 size) {
    position_ = position;
    // A pure move ends here: it queues no redraw and does not call resized(). The new size is
    // stored before resized(), so overrides can already read it.
    if (size == size_) return;
    size_ = size;
    queue_redraw();
    resized();
}

void Control::set_position(Vec2 position) {
    const Rect area = parent_area();
    // Solves the formula in place_by_anchors() for the offset. In a parent 400 wide, position 250
    // with anchor 0.5 gives offset 50; the next layout gets 0.5 * 400 + 50 = 250 again, and if the
    // parent grows to 600 the control moves to 350.
    offsets_[0] = position.x - area.x - anchors_[0] * area.w;
    offsets_[1] = position.y - area.y - anchors_[1] * area.h;
    offsets_[2] = position.x + size_.x - area.x - anchors_[2] * area.w;
    offsets_[3] = position.y + size_.y - area.y - anchors_[3] * area.h;
    position_ = position;
}

void Control::set_size(Vec2 size) {
    size = max2(size, combined_minimum_size());
    const Rect area = parent_area();
    // Only the right and bottom offsets are rewritten, so the top left corner stays where it is.
    offsets_[2] = position_.x + size.x - area.x - anchors_[2] * area.w;
    offsets_[3] = position_.y + size.y - area.y - anchors_[3] * area.h;
    set_rect_internal(position_, size);
}

Rect Control::global_rect() const { return global_transform().apply(Rect{0, 0, size_.x, size_.y}); }

// Leaves anchors and offsets untouched, so a control taken out of a container goes back to the
// ones it had.
void Control::place(Rect rect) { set_rect_internal(rect.pos(), max2(rect.size(), combined_minimum_size())); }

void Control::place_by_anchors(Control& child, const Rect& area) {
    const Vec2 least = child.combined_minimum_size();
    const auto& a = child.anchors_;
    const auto& o = child.offsets_;
    // In an area 400 wide, anchors 0 and 1 with offsets 10 and -10 give edges at 10 and 390.
    // Unlike a container's cells, the result is not rounded.
    float x0 = area.x + a[0] * area.w + o[0], x1 = area.x + a[2] * area.w + o[2];
    float y0 = area.y + a[1] * area.h + o[1], y1 = area.y + a[3] * area.h + o[3];
    grow_span(x0, x1, least.x, child.grow_h_);
    grow_span(y0, y1, least.y, child.grow_v_);
    child.set_rect_internal({x0, y0}, {x1 - x0, y1 - y0});
}

// --- Minimum size ------------------------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 size) {
    custom_minimum_size_ = size;
    update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
    // The counter is read before minimum_size() runs. If it moves on during that call, the stored
    // value is already out of date and the next call computes again. For a container
    // minimum_size() asks the children in turn, which is what makes the calculation run bottom-up.
    const uint64_t generation = gui_internal::min_size_generation();
    if (min_cache_generation_ != generation) {
        min_cache_ = max2(custom_minimum_size_, minimum_size());
        min_cache_generation_ = generation;
    }
    return min_cache_;
}

// Names no control: one change makes the cached minimum of every control stale, parents included,
// so nothing has to walk up the tree.
void Control::update_minimum_size() { gui_internal::min_sizes_changed(); }

// --- Anchors -----------------------------------------------------------------------------

void Control::set_anchors(float left, float top, float right, float bottom) {
    anchors_ = {left, top, right, bottom};
}

void Control::set_offsets(float left, float top, float right, float bottom) {
    offsets_ = {left, top, right, bottom};
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, Vec2 margin) {
    // The offsets below are built from this size. BottomRight with margin 8 and size 100 x 20 gets
    // offsets -108, -28, -8, -8, which in a 400 x 300 parent is the rectangle from (292, 272) to
    // (392, 292).
    const Vec2 s = max2(size_, combined_minimum_size());
    const float mx = margin.x, my = margin.y;
    GrowDirection h = GrowDirection::End, v = GrowDirection::End;
    switch (preset) {
        case LayoutPreset::TopLeft:
            set_anchors(0, 0, 0, 0), set_offsets(mx, my, mx + s.x, my + s.y);
            break;
        case LayoutPreset::TopRight:
            set_anchors(1, 0, 1, 0), set_offsets(-mx - s.x, my, -mx, my + s.y), h = GrowDirection::Begin;
            break;
        case LayoutPreset::BottomLeft:
            set_anchors(0, 1, 0, 1), set_offsets(mx, -my - s.y, mx + s.x, -my), v = GrowDirection::Begin;
            break;
        case LayoutPreset::BottomRight:
            set_anchors(1, 1, 1, 1), set_offsets(-mx - s.x, -my - s.y, -mx, -my);
            h = v = GrowDirection::Begin;
            break;
        case LayoutPreset::CenterTop:
            // The horizontal margin is not used for CenterTop and CenterBottom; the control stays
            // on the centre line.
            set_anchors(0.5f, 0, 0.5f, 0), set_offsets(-s.x / 2, my, s.x / 2, my + s.y), h = GrowDirection::Both;
            break;
        case LayoutPreset::CenterBottom:
            set_anchors(0.5f, 1, 0.5f, 1), set_offsets(-s.x / 2, -my - s.y, s.x / 2, -my);
            h = GrowDirection::Both, v = GrowDirection::Begin;
            break;
        case LayoutPreset::Center:  // the margin moves it off the centre
            set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
            set_offsets(mx - s.x / 2, my - s.y / 2, mx + s.x / 2, my + s.y / 2);
            h = v = GrowDirection::Both;
            break;
        case LayoutPreset::TopWide:
            set_anchors(0, 0, 1, 0), set_offsets(mx, my, -mx, my + s.y), h = GrowDirection::Both;
            break;
        case LayoutPreset::BottomWide:
            set_anchors(0, 1, 1, 1), set_offsets(mx, -my - s.y, -mx, -my);
            h = GrowDirection::Both, v = GrowDirection::Begin;
            break;
        case LayoutPreset::FullRect:
            // The size plays no part in these offsets. Growing both ways spreads an oversized
            // minimum evenly over opposite sides.
            set_anchors(0, 0, 1, 1), set_offsets(mx, my, -mx, -my), h = v = GrowDirection::Both;
            break;
    }
    grow_h_ = h;
    grow_v_ = v;
    // Applied at once, so position and size are right before the next layout pass. The grow
    // directions must be set first because this call reads them.
    place_by_anchors(*this, parent_area());
}

// --- Clipping and picking ----------------------------------------------------------------

bool Control::child_clip_rect(Rect& out) const {
    if (!clip_contents_) return false;
    out = {0, 0, size_.x, size_.y};
    return true;
}

bool Control::has_point(Vec2 local) const { return Rect{0, 0, size_.x, size_.y}.contains(local); }

// --- Theme -------------------------------------------------------------------------------

void Control::add_theme_font_override(std::string_view name, std::shared_ptr<Font> font) {
    overrides_.fonts.set(name, std::move(font));
    changed();
}
void Control::add_theme_font_size_override(std::string_view name, float size) {
    overrides_.font_sizes.set(name, size);
    changed();
}
void Control::add_theme_color_override(std::string_view name, Color color) {
    overrides_.colors.set(name, color);
    changed();
}
void Control::add_theme_constant_override(std::string_view name, float value) {
    overrides_.constants.set(name, value);
    changed();
}
void Control::add_theme_style_override(std::string_view name, std::shared_ptr<StyleBox> style) {
    overrides_.styles.set(name, std::move(style));
    changed();
}
void Control::add_theme_icon_override(std::string_view name, TextureId icon) {
    overrides_.icons.set(name, icon);
    changed();
}
void Control::remove_theme_font_override(std::string_view name) {
    // Removing a name that has no override changes nothing, so it triggers neither a redraw nor a
    // new minimum size calculation.
    if (overrides_.fonts.remove(name)) changed();
}
void Control::remove_theme_font_size_override(std::string_view name) {
    if (overrides_.font_sizes.remove(name)) changed();
}
void Control::remove_theme_color_override(std::string_view name) {
    if (overrides_.colors.remove(name)) changed();
}
void Control::remove_theme_constant_override(std::string_view name) {
    if (overrides_.constants.remove(name)) changed();
}
void Control::remove_theme_style_override(std::string_view name) {
    if (overrides_.styles.remove(name)) changed();
}
void Control::remove_theme_icon_override(std::string_view name) {
    if (overrides_.icons.remove(name)) changed();
}

const Font& Control::theme_font(std::string_view name) const {
    // A null font, as an override or in the theme, counts as absent and the search goes on. The
    // last fallback is dereferenced, so ui_default_font() has to return a font.
    if (auto* font = overrides_.fonts.find(name); font && *font) return **font;
    if (auto* font = default_theme().fonts.find(theme_type(), name); font && *font) return **font;
    return *ui_default_font();
}

float Control::theme_font_size(std::string_view name) const {
    if (auto* size = overrides_.font_sizes.find(name)) return *size;
    if (auto* size = default_theme().font_sizes.find(theme_type(), name)) return *size;
    return default_theme().default_font_size;
}

Color Control::theme_color(std::string_view name) const {
    if (auto* color = overrides_.colors.find(name)) return *color;
    if (auto* color = default_theme().colors.find(theme_type(), name)) return *color;
    return {0, 0, 0, 0};
}

float Control::theme_constant(std::string_view name) const {
    if (auto* value = overrides_.constants.find(name)) return *value;
    if (auto* value = default_theme().constants.find(theme_type(), name)) return *value;
    return 0;
}

const StyleBox* Control::theme_style(std::string_view name) const {
    // Unlike a font, a null style override is returned as it is: it hides the theme's style, and
    // callers treat it as no style.
    if (auto* style = overrides_.styles.find(name)) return style->get();
    if (auto* style = default_theme().styles.find(theme_type(), name)) return style->get();
    return nullptr;
}

TextureId Control::theme_icon(std::string_view name) const {
    if (auto* icon = overrides_.icons.find(name)) return *icon;
    if (auto* icon = default_theme().icons.find(theme_type(), name)) return *icon;
    return 0;
}

// --- Input and focus ---------------------------------------------------------------------

void Control::handle_input(const InputEvent& local_event) {
    // A handler may delete this control, for example when a press closes its menu. The handle
    // tells whether the control still exists before any member is touched again.
    Handle<Control> self(this);
    on_gui_input.emit(local_event);
    // Calling accept_event() in a handler does not skip this; it concerns where the event goes
    // afterwards.
    if (self && !is_queued_for_deletion()) gui_input(local_event);
}

void Control::accept_event() { gui_internal::accept_event(); }

void Control::set_hovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    hover_changed();
}

void Control::set_focused(bool focused) {
    // Repeated calls with the same value stop here, so focus_changed() runs only on a real change
    // and already sees the new state.
    if (focused_ == focused) return;
    focused_ = focused;
    queue_redraw();
    focus_changed();
}

bool Control::has_focus() const { return focused_; }

void Control::grab_focus() {
    if (!focusable() || !is_visible_in_tree() || focused_) return;
    gui_internal::set_focus(this);
    // Tells the ancestors from the nearest outward, up to the first parent that is not a control.
    for (Control* p = parent_control(); p; p = p->parent_control()) p->descendant_focused(*this);
}

void Control::release_focus() {
    // Without this check, hiding an unfocused control would take the focus away from another one.
    if (focused_) gui_internal::set_focus(nullptr);
}

// --- Layout ------------------------------------------------------------------------------

void Control::layout_children() {
    const Rect area = child_area();
    // Internal children are included here, while Container::managed_children() leaves them out.
    for (Node* node : children(true))
        if (auto* child = as_control(node); child && child->visible()) place_by_anchors(*child, area);
}

void Control::layout_subtree() {
    // This control's children need their new sizes before they can place their own, so this comes
    // before the recursion.
    layout_children();
    for (Node* node : children(true))
        if (auto* child = as_control(node); child && child->visible()) child->layout_subtree();
}

void Control::layout_now() {
    // A wrapped label may ask for another height once it has its width: settle like the
    // frame's pass does.
    for (int pass = 0; pass < 4; ++pass) {
        // An unchanged counter means no minimum size changed during the pass, so the rectangles
        // are final. The limit of four passes ends a layout that keeps changing its minimums; the
        // last pass then stands.
        const uint64_t before = gui_internal::min_size_generation();
        layout_subtree();
        if (gui_internal::min_size_generation() == before) break;
    }
}

}  // namespace zf
