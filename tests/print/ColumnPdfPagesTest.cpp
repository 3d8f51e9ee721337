// One PDF page per column family, read back with poppler: every glyph is
// text a reader can extract, and read column by column from the right, top
// to bottom, it gives the text in its order.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "flows/FullColumnFlow.h"
#include "ColumnPages.h"

namespace {

struct Box {
  double x = 0, y = 0;
  QString text;
};

// The glyphs of the page's words with their top-left corners (y down).
std::vector<Box> GlyphBoxes(const QString& pdf) {
  const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                            QStringLiteral("-")});
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<Box> boxes;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    boxes.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
  }
  return boxes;
}

// The page's text read as vertical columns: right to left, each top down.
QString ReadingOrder(const QString& pdf) {
  std::vector<Box> boxes = GlyphBoxes(pdf);
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
    const long ca = std::lround(a.x / 4), cb = std::lround(b.x / 4);
    if (ca != cb) return ca > cb;
    return a.y < b.y;
  });
  QString text;
  for (const Box& b : boxes) text += b.text;
  return text;
}

}  // namespace

TEST(ColumnPdfPages, EachFamilyReadsTopToBottomAndRightToLeft) {
  const QString text = QStringLiteral("孫家譜序第一世祖");
  struct Family {
    const char* name;
    std::function<void(CPrintRX&)> draw;
    QString expected;
  };
  const Family families[] = {
      {"vertical text", [&](CPrintRX& s) { s.DrawVerticalText(300, 100, 30, 3, text, 60, 60); },
       text},
      {"second family (PDF twin)",
       [&](CPrintRX& s) {
         s.DrawVerticalColumnsFace(300, 100, 30, 3, QStringLiteral("孫[家譜]序第T一世祖"), 60, 60,
                                   QStringLiteral("宋体"));
       },
       text},
      {"second family (printer form on the PDF page)",
       [&](CPrintRX& s) { s.DrawVerticalColumns(300, 100, 30, 3, text, 30, 30); }, text},
      {"member text with punctuation rules",
       [&](CPrintRX& s) {
         s.SetBodySpacing(3.5);
         DrawVerticalColumnsFull(s, 300, 100, 30, 3, text, 30, 30, QStringLiteral("宋体"));
       },
       text},
      {"cell column", [&](CPrintRX& s) { s.DrawCellColumn(300, 100, 0, 0, text, 20, 20, 40); },
       text},
      {"cell column (PDF form)",
       [&](CPrintRX& s) { s.DrawCellColumnLight(300, 100, 30, 100, text, 60, 60, 40); }, text},
      {"lineage chart text (PDF form)",
       [&](CPrintRX& s) { s.DrawVerticalTextTree(300, 100, 30, 4, text, 60, 60); }, text},
  };
  QTemporaryDir dir;
  for (const Family& f : families) {
    const QString pdf = dir.filePath(QString::fromUtf8(f.name).replace(u' ', u'-') + ".pdf");
    ASSERT_TRUE(WritePdfPage(pdf, [&](CPrintRX& s) {
      s.SetMainFontName(QStringLiteral("宋体"));
      f.draw(s);
    })) << f.name;
    EXPECT_EQ(ReadingOrder(pdf), f.expected) << f.name;
  }
}
