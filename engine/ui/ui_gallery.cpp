// The gallery is one column of sections, each a caption at the left and rows of samples.
// Images (an icon, a wide picture) are painted in code so the screen needs no assets.
#include "engine/ui/ui_gallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace zf {

namespace {

constexpr float TEXT_SIZE = 22;
constexpr Color PAGE_TOP = Color::rgba8(14, 30, 48);
constexpr Color PAGE_BOTTOM = Color::rgba8(8, 16, 28);
constexpr Color CAPTION = Color::rgba8(140, 160, 185);
// Separate from the blue constant of the same name in theme.cpp: each sits in the unnamed
// namespace of its own file, so changing one leaves the other alone.
constexpr Color ACCENT = Color::rgba8(0, 200, 170);

// A ball-like disc with a rim, for icons and knobs.
Image paint_disc(int size, Color body, Color rim) {
    Image image;
    image.width = image.height = size;
    // Zero bytes make the image fully transparent, which is what the corners keep, since the loop
    // skips pixels outside the disc. The cast comes first so that the product is computed in
    // size_t and not in int.
    image.rgba.assign(size_t(size) * size * 4, 0);
    // The radius stops one pixel short of the edge to leave room for the soft border: size 40
    // gives c = 20 and r = 19.
    const float c = size * 0.5f, r = c - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from the middle of the pixel, which keeps the disc symmetrical
            // in the image.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            if (d > r + 0.5f) continue;
            const Color colour = d > r - 3 ? rim : body;
            // The alpha fades over the last pixel to smooth the edge. With r = 19, a distance of
            // 18.5 gives 1, 19 gives 0.5 and 19.5 gives 0. The rim colour starts beyond 16.
            image.set_pixel(x, y, colour.with_alpha(std::min(1.0f, r + 0.5f - d)));
        }
    return image;
}

// A wide picture: sky, pitch and a goal line, so stretching and keeping the aspect differ.
Image paint_pitch(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(size_t(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Stripes are 12 pixels wide: x from 0 to 11 takes the lighter green, 12 to 23 the
            // darker one, and so on.
            const Color stripe = (x / 12) % 2 ? Color::rgba8(40, 150, 60) : Color::rgba8(50, 170, 70);
            Color c = y < h / 3 ? Color::rgba8(90, 160, 230) : stripe;
            // Tested last so that white wins over both sky and grass. At 120 by 60 the sky covers
            // rows 0 to 19, the level line is row 20 and the upright one, column 60, runs the full
            // height.
            if (x == w / 2 || y == h / 3) c = Color{1, 1, 1, 1};
            image.set_pixel(x, y, c);
        }
    return image;
}

// The game's raised button, up or pressed: a thick darker bottom edge that a press takes away.
std::shared_ptr<StyleBoxFlat> raised(Color face, bool pressed) {
    // The content margins add up to 20 in height either way (14 + 6 here, 10 + 10 below), so a
    // press does not resize the button. The content starts 4 lower, as much as the bottom edge
    // that disappears.
    if (pressed) return flat_box(face, 14, {20, 14, 20, 6});
    return flat_box(face, face.darkened(0.32f), {0, 0, 0, 4}, 14, {20, 10, 20, 10});
}

// Gives null when the theme has no such entry. Otherwise the box is the theme's own and not a
// copy, so it may be used as an override but must not be modified; flat_copy is for that.
std::shared_ptr<StyleBox> theme_style_of(const char* type, const char* name) {
    auto* style = default_theme().styles.find(type, name);
    return style ? *style : nullptr;
}

// A copy of a flat style of the default theme, to change for one sample.
std::shared_ptr<StyleBoxFlat> flat_copy(const char* type, const char* name) {
    // The entry must exist and must really be a flat box: the cast checks nothing and the pointer
    // is dereferenced straight away.
    return std::make_shared<StyleBoxFlat>(*std::static_pointer_cast<StyleBoxFlat>(theme_style_of(type, name)));
}

// Owns the two sample textures from construction to destruction, and remembers the few controls
// that need a further step once the screen is laid out. The section functions fill in those
// pointers and ready uses them.
class GalleryScreen : public Control {
public:
    GalleryScreen() : Control("UiGallery") {
        icon_ = texture_create(paint_disc(40, Color{1, 1, 1, 1}, ACCENT));
        picture_ = texture_create(paint_pitch(120, 60));
    }
    ~GalleryScreen() override {
        texture_destroy(icon_);
        texture_destroy(picture_);
    }
    void ready() override;

    TextureId icon_ = 0, picture_ = 0;
    // These point at controls further down this screen's own tree and own nothing. The callback in
    // ready uses all four without a null check, so the sections that set them must be built before
    // it runs.
    DropDown* open_drop_down = nullptr;
    TextField* focused_field = nullptr;
    ScrollArea* list = nullptr;
    ScrollArea* carousel = nullptr;
};

// --- Building blocks ---------------------------------------------------------------------

// A section: its caption at the left and a column of sample rows at the right.
VBoxContainer* section(VBoxContainer* page, const std::string& title) {
    // The title serves both as the row's node name and as the caption text.
    auto* row = page->make_child<HBoxContainer>(title);
    row->add_theme_constant_override("separation", 10);
    auto* caption = row->make_child<Label>(title);
    // The common minimum width makes the sample columns of all sections start at the same x, as
    // long as no caption is wider than 96.
    caption->set_custom_minimum_size({96, 0});
    caption->add_theme_color_override("font_color", CAPTION);
    auto* samples = row->make_child<VBoxContainer>();
    samples->set_h_size_flags(SIZE_EXPAND_FILL);
    samples->add_theme_constant_override("separation", 8);
    return samples;
}

HBoxContainer* line(VBoxContainer* samples) {
    auto* row = samples->make_child<HBoxContainer>();
    row->add_theme_constant_override("separation", 10);
    return row;
}

// Returns the control with its own type, so a call can wrap make_child and the result can still be
// configured. Shrinking to the centre keeps a sample from being stretched to the height of the
// tallest one in its row. A 0 sets no custom minimum on that axis.
template <class T>
T* sized(T* control, Vec2 minimum) {
    control->set_custom_minimum_size(minimum);
    control->set_v_size_flags(SIZE_SHRINK_CENTER);
    return control;
}

// Gives a sample the look of another state by making that state's style its normal one.
void look_like(Button* button, const char* state, const char* font_color) {
    // A state without a style in the theme leaves the normal one as it was. Only "normal" is
    // replaced, so the sample still reacts to a real pointer.
    if (auto style = theme_style_of(button->theme_type() == "DropDown" ? "DropDown" : "Button", state))
        button->add_theme_style_override("normal", style);
    // The colour is looked up now and stored as a plain value, so a later change to the theme
    // would not reach this sample.
    button->add_theme_color_override("font_color", button->theme_color(font_color));
}

// Every text of the gallery at one readable size, unless a sample chose its own.
void use_gallery_text_size(Node* node) {
    // Nodes that are not controls are not changed themselves, but their children are still
    // visited.
    auto* control = dynamic_cast<Control*>(node);
    // A sample counts as having chosen its size when the resolved size differs from the theme's
    // default. The title at 48 is left alone, while a label at 16 becomes 22. An explicit override
    // of exactly 16 would look like no choice and be replaced too.
    if (control && control->theme_font_size() == default_theme().default_font_size)
        control->add_theme_font_size_override("font_size", TEXT_SIZE);
    for (Node* child : node->children(true)) use_gallery_text_size(child);
}

// --- Sections ----------------------------------------------------------------------------

void add_labels(VBoxContainer* page) {
    VBoxContainer* s = section(page, "Label");
    HBoxContainer* a = line(s);
    a->make_child<Label>("Plain");
    auto* fancy = a->make_child<Label>("Outline & shadow");
    fancy->add_theme_constant_override("outline_size", 4);
    fancy->add_theme_color_override("font_outline_color", Color::rgba8(0, 0, 0, 220));
    fancy->add_theme_color_override("font_shadow_color", Color::rgba8(0, 0, 0, 150));
    fancy->add_theme_constant_override("shadow_offset_y", 4);
    // Letters and symbols beyond ASCII show whether the font and its fallback faces cover them.
    a->make_child<Label>("İstanbul ğüşıöç ¡¿ ★ ✕ ▾ •");
    HBoxContainer* b = line(s);
    // The set widths in this row give wrapping, word breaking and the ellipsis a limit to work
    // against.
    auto* wrapped = sized(b->make_child<Label>("Word wrap puts this caption on lines"), {150, 0});
    wrapped->set_wrap(TextWrap::Word);
    auto* broken = sized(b->make_child<Label>("Breaks: Supercalifragilistic"), {110, 0});
    broken->set_wrap(TextWrap::WordBreakLongWords);
    auto* cut = sized(b->make_child<Label>("An ellipsis ends a label that is too long"), {150, 0});
    cut->set_ellipsis(true);
    auto* boxed = sized(b->make_child<PanelContainer>(), {0, 0});
    auto* right = sized(boxed->make_child<Label>("Right\naligned"), {90, 0});
    right->set_h_align(HorizontalAlign::Right);
}

void add_buttons(GalleryScreen* screen, VBoxContainer* page) {
    VBoxContainer* s = section(page, "Button");
    HBoxContainer* a = line(s);
    a->make_child<Button>("Normal");
    // Hover and pressed depend on the pointer, so these two samples wear the looks permanently in
    // order to show them side by side.
    look_like(a->make_child<Button>("Hover"), "hover", "font_hover_color");
    look_like(a->make_child<Button>("Pressed"), "pressed", "font_pressed_color");
    a->make_child<Button>("Disabled")->set_disabled(true);
    a->make_child<Button>("Flat")->set_flat(true);
    HBoxContainer* b = line(s);
    auto* with_icon = b->make_child<Button>("Daily Quests");
    with_icon->set_icon(screen->icon_);
    with_icon->add_theme_constant_override("icon_max_width", 28);
    auto* icon_only = b->make_child<Button>();
    icon_only->set_icon(screen->icon_);
    icon_only->set_icon_placement(IconPlacement::Centered);
    const Color face = ACCENT.darkened(0.15f);
    for (bool pressed : {false, true}) {
        auto* start = sized(b->make_child<Button>(), {150, 60});
        start->add_theme_style_override("normal", raised(face, pressed));
        // Hover gets the same box as normal; otherwise the theme's slate box would replace the
        // coloured face as soon as the pointer arrived. The pressed box is the flat one for both
        // samples.
        start->add_theme_style_override("hover", raised(face, pressed));
        start->add_theme_style_override("pressed", raised(face, true));
        auto* text = start->make_child<Label>(pressed ? "PRESSED" : "RAISED", "ButtonLabel");
        text->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        text->set_h_align(HorizontalAlign::Center);
        text->set_v_align(VerticalAlign::Center);
        text->add_theme_color_override("font_shadow_color", Color::rgba8(0, 0, 0, 150));
        text->add_theme_constant_override("shadow_offset_y", 3);
    }
}

void add_drop_downs(GalleryScreen* screen, VBoxContainer* page) {
    VBoxContainer* s = section(page, "Drop-down");
    HBoxContainer* a = line(s);
    const char* leagues[] = {"Turkish League", "English League", "Spanish League", "Italian League"};
    // One sample for each look: 0 stays plain, 1 is centred and looks hovered, 2 is the one that
    // ready opens. Selecting i also makes each show a different league.
    for (int i = 0; i < 3; ++i) {
        auto* drop = sized(a->make_child<DropDown>(), {170, 0});
        for (const char* league : leagues) drop->add_item(league);
        drop->select(i);
        if (i == 1) {
            drop->set_h_align(HorizontalAlign::Center);
            look_like(drop, "hover", "font_hover_color");
        }
        if (i == 2) screen->open_drop_down = drop;
    }
}

void add_text_fields(GalleryScreen* screen, VBoxContainer* page) {
    VBoxContainer* s = section(page, "Text field");
    HBoxContainer* a = line(s);
    auto* empty = sized(a->make_child<TextField>(), {170, 0});
    empty->set_placeholder("Search Team...");
    auto* filled = sized(a->make_child<TextField>(), {170, 0});
    filled->set_text("FENER FK");
    filled->set_clear_button(true);
    auto* focused = sized(a->make_child<TextField>(), {170, 0});
    focused->set_text("Kaptan");
    focused->set_h_align(HorizontalAlign::Center);
    screen->focused_field = focused;
}

void add_ranges(VBoxContainer* page) {
    VBoxContainer* s = section(page, "Slider");
    HBoxContainer* a = line(s);
    auto* normal = sized(a->make_child<HSlider>(), {170, 30});
    normal->set_range(0, 1);
    normal->set_step(0.05);
    // Both values in this row that use a step of 0.05 lie on whole steps: 0.4 is the 8th and 0.75
    // the 15th.
    normal->set_value(0.4);
    auto* lit = sized(a->make_child<HSlider>(), {170, 30});
    lit->set_range(0, 1);
    lit->set_step(0.05);
    lit->set_value(0.75);
    lit->add_theme_style_override("grabber_area", theme_style_of("Slider", "grabber_area_highlight"));
    lit->add_theme_color_override("grabber_color", lit->theme_color("grabber_highlight_color"));
    auto* stops = sized(a->make_child<HSlider>(), {170, 30});
    // A range of 0 to 2 in steps of 1 leaves three stops, and the value 1 puts the grabber on the
    // middle one.
    stops->set_range(0, 2);
    stops->set_step(1);
    stops->set_value(1);

    VBoxContainer* p = section(page, "Progress");
    HBoxContainer* b = line(p);
    // No range is set here, so the three values rely on the one a new ProgressBar starts with.
    for (double value : {0.0, 40.0, 100.0}) sized(b->make_child<ProgressBar>(), {170, 14})->set_value(value);
}

void add_pictures(GalleryScreen* screen, VBoxContainer* page) {
    VBoxContainer* s = section(page, "Texture");
    HBoxContainer* a = line(s);
    // The same 2:1 picture goes into two equal square frames, so the stretch mode is the only
    // difference to be seen.
    for (StretchMode mode : {StretchMode::Scale, StretchMode::KeepAspectCentered}) {
        auto* frame = sized(a->make_child<Panel>(), {84, 84});
        auto* picture = frame->make_child<TextureRect>(screen->picture_);
        // Without this the picture would ask for its own 120 by 60, which is wider than the 84 of
        // the frame.
        picture->set_expand(true);
        picture->set_stretch_mode(mode);
        picture->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    }
    auto* tinted = sized(a->make_child<TextureRect>(screen->icon_), {0, 0});
    // The disc's body is painted white so that it takes on the tint colour; the rim mixes the tint
    // with its own colour.
    tinted->set_self_modulate(Color::rgba8(255, 215, 0));
    auto* swatches = a->make_child<GridContainer>(3);
    swatches->set_v_size_flags(SIZE_SHRINK_CENTER);
    for (Color c : {Color::rgba8(220, 50, 50), Color::rgba8(255, 215, 0), Color::rgba8(34, 197, 94),
                    Color::rgba8(60, 130, 240), Color::rgba8(160, 90, 220), Color::rgba8(20, 20, 20)})
        swatches->make_child<ColorRect>(c)->set_custom_minimum_size({40, 40});
}

void add_panels(VBoxContainer* page) {
    VBoxContainer* s = section(page, "Panel");
    HBoxContainer* a = line(s);
    sized(a->make_child<Panel>(), {110, 60});
    auto* boxed = sized(a->make_child<PanelContainer>(), {0, 0});
    // The border and margins go on a copy because the theme's box is shared: set on the original,
    // they would also appear on the other panel containers, such as the cards in the carousel.
    auto style = flat_copy("PanelContainer", "panel");
    style->content_margins = {14, 8, 14, 8};
    style->border_width = BoxSides::all(2);
    style->border_color = ACCENT;
    boxed->add_theme_style_override("panel", style);
    boxed->make_child<Label>("Panel container");
    auto* column = sized(a->make_child<VBoxContainer>(), {110, 0});
    column->make_child<Label>("Above");
    column->make_child<HSeparator>();
    column->make_child<Label>("Below");
    // The 50 gives the line its length, since sized keeps it from filling the height of the row.
    sized(a->make_child<VSeparator>(), {2, 50});
}

void add_containers(VBoxContainer* page) {
    VBoxContainer* s = section(page, "Containers");
    HBoxContainer* a = line(s);
    auto* grid = a->make_child<GridContainer>(3);
    grid->add_theme_constant_override("h_separation", 6);
    grid->add_theme_constant_override("v_separation", 6);
    for (int i = 0; i < 6; ++i) grid->make_child<Button>(std::to_string(i + 1));
    auto* backdrop = sized(a->make_child<Panel>(), {0, 0});
    auto* margins = backdrop->make_child<MarginContainer>();
    for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
        margins->add_theme_constant_override(side, 12);
    margins->make_child<ColorRect>(ACCENT)->set_custom_minimum_size({80, 60});
    // The size is worked out by hand from the content: 80 + 12 + 12 = 104 wide and 60 + 12 + 12 =
    // 84 high. Change it together with the margins or the coloured rectangle.
    backdrop->set_custom_minimum_size({104, 84});
    auto* centre = sized(a->make_child<CenterContainer>(), {110, 84});
    // Added before the label so that it is drawn behind it, and given the container's own size so
    // that it fills the whole sample.
    auto* behind = centre->make_child<Panel>();
    behind->set_custom_minimum_size({110, 84});
    centre->make_child<Label>("Centred");
}

void add_scroll_areas(GalleryScreen* screen, VBoxContainer* page) {
    VBoxContainer* s = section(page, "Scroll area");
    HBoxContainer* a = line(s);
    auto* list = sized(a->make_child<ScrollArea>("List"), {220, 150});
    list->set_h_mode(ScrollMode::Disabled);
    list->set_v_mode(ScrollMode::AlwaysShow);
    auto* column = list->make_child<VBoxContainer>();
    // Pass lets pointer input over a button carry on to the scroll area, so the list can be
    // scrolled from on top of its buttons, which cover most of it.
    for (int i = 1; i <= 10; ++i)
        column->make_child<Button>("Team " + std::to_string(i))->set_mouse_filter(MouseFilter::Pass);
    screen->list = list;
    auto* carousel = sized(a->make_child<ScrollArea>("Carousel"), {300, 110});
    carousel->set_v_mode(ScrollMode::Disabled);
    carousel->set_h_mode(ScrollMode::AlwaysShow);
    // Recolouring the theme's own grabber would change the bar of the list beside it as well, so
    // the carousel gets a copy, set on its horizontal bar alone.
    auto knob = flat_copy("ScrollBar", "grabber");
    knob->bg_color = ACCENT;
    carousel->h_bar()->add_theme_style_override("grabber", knob);
    auto* cards = carousel->make_child<HBoxContainer>();
    // Six cards of at least 90 need 540 or more, well past the 300 asked for the area, which
    // leaves room for the scroll offset of 40 set in ready.
    for (int i = 1; i <= 6; ++i) {
        auto* card = cards->make_child<PanelContainer>();
        card->set_custom_minimum_size({90, 90});
        auto* name = card->make_child<Label>("Card " + std::to_string(i));
        name->set_h_align(HorizontalAlign::Center);
        name->set_v_align(VerticalAlign::Center);
    }
    screen->carousel = carousel;
}

void GalleryScreen::ready() {
    // Once laid out (offsets have their range, rectangles are known): scroll the samples a
    // little, open one list under its drop-down and give one field the caret. When the open
    // list has been drawn, the mouse moves over its third item to show the hovered look.
    engine()->wait_frames(this, 1, [this] {
        list->set_v_scroll(60);
        carousel->set_h_scroll(40);
        focused_field->grab_focus();
        const Rect at = open_drop_down->global_rect();
        // The list is made at least as wide as its drop-down and placed with its top left corner
        // at the button's bottom left one.
        open_drop_down->popup()->set_min_width(at.w);
        open_drop_down->popup()->popup_at({at.x, at.y + at.h});
        engine()->wait_frames(this, 1, [this] {
            const Vec2 over = open_drop_down->popup()->item_rect(2).center();
            // The event goes through the engine's queue like other input, so the hovered look
            // comes from the list's own handling and not from a style override.
            engine()->push_event(InputEvent::pointer_move(over, {0, 0}));
        });
    });
}

}  // namespace

// Builds the whole tree before handing it over: the screen holds the page, the page holds the
// margins, and these hold the column that receives the title and the sections from top to bottom.
// The caller owns the screen, and the raw pointers used here are only valid while that tree lives.
std::unique_ptr<Node> make_ui_gallery_screen() {
    auto screen = std::make_unique<GalleryScreen>();
    screen->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* page = screen->make_child<Control>("Page");
    page->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    page->on_draw.connect(page, [page](DrawList& list) {
        // The size is read on each draw and not captured once, so the gradient follows the page
        // when it is resized.
        list.add_gradient_rect({0, 0, page->size().x, page->size().y}, PAGE_TOP, PAGE_BOTTOM);
    });
    auto* margins = page->make_child<MarginContainer>("Margins");
    margins->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
        margins->add_theme_constant_override(side, 16);
    auto* column = margins->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 14);

    auto* title = column->make_child<Label>("UI GALLERY");
    title->add_theme_font_size_override("font_size", 48);
    title->add_theme_constant_override("outline_size", 4);
    title->add_theme_color_override("font_outline_color", Color{0, 0, 0, 0.85f});
    title->add_theme_color_override("font_shadow_color", Color{0, 0, 0, 0.6f});
    title->add_theme_constant_override("shadow_offset_y", 4);
    title->set_h_align(HorizontalAlign::Center);

    GalleryScreen* gallery = screen.get();
    add_labels(column);
    add_buttons(gallery, column);
    add_text_fields(gallery, column);
    add_ranges(column);
    add_pictures(gallery, column);
    add_panels(column);
    add_containers(column);
    add_scroll_areas(gallery, column);
    add_drop_downs(gallery, column);  // last: the open list has the free room below
    // Has to come after the last section, because it visits only the controls that exist at this
    // moment; anything added later would keep the theme's smaller text.
    use_gallery_text_size(screen.get());
    return screen;
}

}  // namespace zf
