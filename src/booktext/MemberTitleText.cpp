/*
 * Builds rank and parent titles, in which T marks a column break, and works out how many glyphs
 * fit a given room so that long titles can be cut.
 */
#include "booktext/MemberTitleText.h"

#include <QStringList>

#include "booktext/BookText.h"
#include "store/GenealogyData.h"

QString MemberRankWord(const CBookText& words, const QString& name) {
  const QString heir = words.GetHeirName(name);
  return heir.isEmpty() ? words.GetRankTitle(words.GetSiblingOrder(name), name) : heir;
}

QString ParentRankTitle(const QString& parentPrintName, const QString& rank) {
  // Characters, not UTF-16 units: a rare character outside the BMP is one.
  if (parentPrintName.toUcs4().size() > 4)
    return GenealogyData::InsertColumnBreak((parentPrintName + rank).trimmed(), 12);
  return parentPrintName + u'T' + rank;
}

bool NamesNoFather(const GenealogyData& tree, const QString& parent) {
  const QString name = parent.trimmed();
  // The genealogy's own name as parent counts as no father, like a blank one.
  return name.isEmpty() || name == tree.GenealogyName();
}

QString FitTitleColumns(const QString& title, int perColumn) {
  if (perColumn <= 0) return title;
  QStringList columns;
  for (const QString& column : title.split(u'T')) {
    const QList<uint> glyphs = column.toUcs4();
    // An empty column never enters the loop below; without this entry its T would be lost.
    if (glyphs.isEmpty()) columns << QString();
    // With perColumn 4, nine glyphs become columns of 4, 4 and 1.
    for (qsizetype at = 0; at < glyphs.size(); at += perColumn) {
      QString part;
      for (const uint glyph : glyphs.mid(at, perColumn)) part += QString::fromUcs4(reinterpret_cast<const char32_t*>(&glyph), 1);
      columns << part;
    }
  }
  return columns.join(u'T');
}

double TitleGlyphAdvance(int size, bool pdf) { return pdf ? size / 5 : 2.0 * size * 72 / 600; }

int TitleGlyphsInRoom(double room, int size, bool pdf) {
  const double advance = TitleGlyphAdvance(size, pdf);
  // The advance check prevents division by zero; a result of 0 makes FitTitleColumns return its
  // title uncut.
  return advance > 0 && room >= advance ? int(room / advance) : 0;
}
