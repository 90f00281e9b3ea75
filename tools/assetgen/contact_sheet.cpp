// zf_contact_sheet --font FONT.ttf --out SHEET.png [--section TITLE FILE.png...]...
// Lays the images out on a mid-grey sheet, section by section, each fitted into a cell
// with its file name under it, so the whole art set can be judged at a glance.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

namespace {

// Together with the 8 pixel gap between cells these fix the sheet width: 2 * 24 + 12 * (120 + 8) =
// 1584 pixels.
constexpr int kColumns = 12;
constexpr int kCell = 120;  // image box
constexpr int kLabel = 20;  // caption height under each image
constexpr int kMargin = 24;
constexpr int kTitle = 44;  // section heading height

struct Section {
    std::string title;
    std::vector<std::string> files;
};

std::string file_name(const std::string& path) {
    // Only forward slashes separate folders here; a path without one is returned whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Rounds up: 13 files give (13 + 11) / 12 = 2 rows, and an empty section gives 0.
int rows_of(const Section& section) { return (static_cast<int>(section.files.size()) + kColumns - 1) / kColumns; }

void draw_cell(zf::Canvas& sheet, const zf::Font& font, const std::string& path, int x, int y) {
    zf::Canvas image;
    // An unreadable image leaves its cell blank, caption included, while the other cells keep
    // their places. The loader has already logged the reason.
    if (!zf::Canvas::read_png(path, image)) return;
    // The cap of 1.0 shows small images at their own size. A 480 x 240 image gets min(0.25, 0.5),
    // so it is drawn 120 x 60 and centred with 30 pixels above and below.
    double fit = std::min(
        1.0, std::min(static_cast<double>(kCell) / image.width(), static_cast<double>(kCell) / image.height()));
    double w = image.width() * fit, h = image.height() * fit;
    sheet.draw(image, x + (kCell - w) / 2.0, y + (kCell - h) / 2.0, w, h);
    std::string caption = file_name(path);
    // Longer names keep 17 characters plus two dots, again 19 in all.
    if (caption.size() > 19) caption = caption.substr(0, 17) + "..";
    sheet.fill(font.outline_centred(caption, 9, x + kCell / 2.0, y + kCell + kLabel / 2.0), zf::Rgba::hex(0xE8ECF2));
}

}  // namespace

int main(int argc, char** argv) {
    std::string font_path, out_path;
    std::vector<Section> sections;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option counts only if a value follows it. Given last, it falls through to the file
        // branch and is taken as an image of the current section, or dropped if there is none.
        // Files before the first section are dropped too.
        if (arg == "--font" && i + 1 < argc)
            font_path = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out_path = argv[++i];
        else if (arg == "--section" && i + 1 < argc)
            sections.push_back({argv[++i], {}});
        else if (!sections.empty())
            sections.back().files.push_back(arg);
    }
    zf::Font font;
    // The font is loaded only when both paths are present. Exit code 2 stands for bad arguments or
    // an unusable font, 1 for a sheet that could not be written.
    if (font_path.empty() || out_path.empty() || !font.load(font_path)) {
        zf::log_line(
            "[Assets] usage: zf_contact_sheet --font FONT.ttf --out SHEET.png [--section TITLE FILE.png...]...");
        return 2;
    }
    int height = kMargin;
    // This sum must match how y advances in the drawing loop below, or the last section is cut
    // off. A section of 13 files takes 44 + 2 * 148 + 24 = 364 pixels.
    for (const Section& s : sections) height += kTitle + rows_of(s) * (kCell + kLabel + 8) + kMargin;
    const int width = 2 * kMargin + kColumns * (kCell + 8);
    zf::Canvas sheet(width, height);
    // The background has to come first, as everything later is painted over it.
    sheet.fill(zf::Path().rect(0, 0, width, height), zf::Rgba::hex(0x7F8084));

    int y = kMargin;
    for (const Section& s : sections) {
        sheet.fill(font.outline(s.title, 20, kMargin, y + 30), zf::Rgba::hex(0xFFFFFF));
        y += kTitle;
        for (size_t i = 0; i < s.files.size(); ++i) {
            // Fills row by row: index 13 lands in column 1 of row 1.
            int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
            draw_cell(sheet, font, s.files[i], kMargin + column * (kCell + 8), y + row * (kCell + kLabel + 8));
        }
        y += rows_of(s) * (kCell + kLabel + 8) + kMargin;
    }
    if (!sheet.write_png(out_path)) return 1;
    zf::log_line("[Assets] contact sheet: " + out_path);
    return 0;
}
