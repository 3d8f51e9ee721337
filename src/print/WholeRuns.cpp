/*
 * Applies the shared run rule to a string through an accessor giving one UTF-16 unit per position,
 * and an empty view outside the text.
 */
#include "print/WholeRuns.h"

namespace {

struct TextGlyphs {
  const QString& text;
  bool markup;
  QStringView operator()(qsizetype k) const {
    if (k < 0 || k >= text.size() || (markup && text[k] == u'T')) return {};
    return QStringView(text).mid(k, 1);
  }
};

}  // namespace

qsizetype RunEndInText(const QString& text, qsizetype k, bool markup) { return RunEnd(TextGlyphs{text, markup}, k); }

bool ContinuesRunInText(const QString& text, qsizetype k, bool markup) {
  return ContinuesRun(TextGlyphs{text, markup}, k);
}
