// A TrueType font cut down to a few glyphs, for embedding in a PDF
// (FontFile2): the glyphs asked for, .notdef and the parts of composite
// glyphs, renumbered in their old order, with their metrics and a Windows
// Unicode cmap of the characters given. The font's tables are read as
// outside input: anything out of bounds or inconsistent refuses the font.
#pragma once

#include <QByteArray>

#include <functional>
#include <utility>
#include <vector>

namespace vcl {

// A font's table by its four-letter tag ("glyf"), empty when it has none.
using TTrueTypeTables = std::function<QByteArray(const char* tag)>;

// The tables of a whole font file (an sfnt with its table directory); the
// getter answers empty for every tag when `file` is not one.
TTrueTypeTables TrueTypeFileTables(const QByteArray& file);

struct TTrueTypeSubsetOptions {
    bool KeepHinting = false;   // the glyphs' instructions and cvt, fpgm, prep
};

// The font file of the glyphs mapped from each character (Unicode, glyph
// index in the source font); empty when the tables cannot be read.
QByteArray TrueTypeSubset(const TTrueTypeTables& tables, const std::vector<std::pair<char16_t, quint32>>& map,
                          const TTrueTypeSubsetOptions& options = {});

} // namespace vcl
