#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "PageLayout.h"

// A text of a page's layout found glyph by glyph, as a vertical column
// draws it, and what is wrong with it alone on its page.

// The glyphs of `text` drawn one after the other on `page`, in order; empty
// when the page does not draw the text so.
inline std::vector<LaidText> LaidGlyphsOf(const LaidPage& page, const QString& text) {
  for (size_t k = 0; k + size_t(text.size()) <= page.texts.size(); ++k) {
    std::vector<LaidText> glyphs;
    for (qsizetype i = 0; i < text.size() && page.texts[k + size_t(i)].text == text.at(i); ++i)
      glyphs.push_back(page.texts[k + size_t(i)]);
    if (glyphs.size() == size_t(text.size())) return glyphs;
  }
  return {};
}

// The page's faults that concern only these glyphs: on each other, on the
// page's rules and fills, off the paper.
inline QStringList LaidGlyphFaults(const LaidPage& page, const std::vector<LaidText>& glyphs,
                                   double shortestRule = 0) {
  LaidPage alone = page;
  alone.texts = glyphs;
  return LayoutFaults(alone, shortestRule);
}
