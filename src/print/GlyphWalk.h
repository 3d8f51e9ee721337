#pragma once
#include <QString>
#include <QStringView>

// The print flows walk a text glyph by glyph, by code point: a character
// outside the Basic Multilingual Plane (a surrogate pair, as many rare name
// characters are) is one glyph, never two. A lone surrogate is a glyph of its
// own.
//
// Width class: a glyph whose code point is below U+0080 (one byte in UTF-8) is
// half-width and fills half a cell of a column count; every other glyph is
// full-width and fills one.
struct Glyph {
  qsizetype index = 0;   // its first UTF-16 unit in the walked text
  qsizetype length = 0;  // UTF-16 units: 1, or 2 for a surrogate pair
  char32_t codePoint = 0;
  QString text;          // the glyph as a text of its own

  bool fullWidth() const { return codePoint >= 0x80; }
  // The part of a column count it fills: 1 full-width, 0.5 half-width.
  double cells() const { return fullWidth() ? 1.0 : 0.5; }
  qsizetype end() const { return index + length; }
};

// The glyph that begins at UTF-16 unit index (0 <= index < text.size()).
Glyph GlyphAt(QStringView text, qsizetype index);

// for (const Glyph& g : GlyphWalk(text)) ... The text must outlive the walk.
class GlyphWalk {
 public:
  explicit GlyphWalk(QStringView text) : text_(text) {}

  class iterator {
   public:
    iterator(QStringView text, qsizetype index) : text_(text), index_(index) {}
    Glyph operator*() const { return GlyphAt(text_, index_); }
    iterator& operator++() {
      index_ = GlyphAt(text_, index_).end();
      return *this;
    }
    bool operator==(const iterator& other) const { return index_ == other.index_; }

   private:
    QStringView text_;
    qsizetype index_;
  };

  iterator begin() const { return {text_, 0}; }
  iterator end() const { return {text_, text_.size()}; }

 private:
  QStringView text_;
};

// The number of glyphs of the text.
qsizetype GlyphCount(QStringView text);
// The last glyph boundary at or before UTF-16 unit index (clamped to the
// text): index itself unless it falls between the two halves of a pair.
qsizetype GlyphBoundaryAtOrBefore(QStringView text, qsizetype index);
// The first count glyphs of the text.
QString LeftGlyphs(const QString& text, qsizetype count);
