#include "styles/ou/OuColumnBreaks.h"

#include "print/TextColumnBreaks.h"

QString OuBreakLongText(const QString& text) { return BreakIntoFourGlyphColumns(text, true); }

QString OuBreakFirstNameRun(const QString& text) {
  // Brackets typed into a name are escaped data, never these marks.
  const qsizetype open = text.indexOf(u'[');
  if (open < 0) return text;
  const qsizetype close = text.indexOf(u']', open + 1);
  if (close < 0) return text;
  const QString run = text.mid(open + 1, close - open - 1);
  return text.left(open + 1) + BreakIntoFourGlyphColumns(run, true) + text.mid(close);
}
