// Soundness check of a TrueType font file before stb_truetype reads it.
//
// stb_truetype follows the offsets and counts stored in the file without checking them, so
// a damaged file can make it read outside the data or recurse without end. This walks the
// same structures it will read (table directory, metrics, character map, glyph outlines,
// kerning) once, with every read bounds-checked, and refuses a file that would lead it
// astray. Only TrueType outlines are accepted (CFF outlines are read too loosely by stb).
#pragma once

#include <vector>

namespace zf {

// True when the font at font_offset in data (0 for a plain .ttf) is safe to hand to stb.
bool font_file_is_sound(const std::vector<unsigned char>& data, int font_offset);

}  // namespace zf
