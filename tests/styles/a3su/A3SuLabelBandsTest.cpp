// The A3 Su-style book's generation labels read back from the printed
// sheets: each stands in the band of the generation it names, beside its
// member, and a PDF label is set as large as its box allows, centred in it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"

namespace {

const QStringList kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Nine generations of one member each: 甲一 to 甲九.
class A3SuLabelBands : public ::testing::Test {
 protected:
  void SetUp() override {
    QList<QStringList> steps{{"init"}, {"create", "甲谱"}};
    QString parent = QStringLiteral("甲谱");
    for (const QString& n : kNumerals) {
      steps.append({"add-member", "甲谱", parent, QStringLiteral("甲") + n, "男"});
      parent = QStringLiteral("甲") + n;
    }
    for (const QStringList& step : steps) ASSERT_EQ(RunDriverIn(dir.path(), step).exitCode, 0) << step.join(' ').toStdString();
  }
  // key.ini holding `ini` alone (an older folder's), the book printed.
  std::vector<LaidPage> Print(const QByteArray& ini, const QStringList& options) {
    QFile keys(dir.filePath(QStringLiteral("key.ini")));
    EXPECT_TRUE(keys.open(QIODevice::WriteOnly | QIODevice::Truncate) && keys.write(ini) == ini.size());
    keys.close();
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const ProcessOutput run =
        RunDriverWithLayoutIn(dir.path(), QStringList{"a3su-book", "甲谱", pdf, "CONTENT.PRINT_PAGE=1"} + options);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    if (!dump.open(QIODevice::ReadOnly)) return {};
    return ReadLayoutText(QString::fromUtf8(dump.readAll()));
  }
  QTemporaryDir dir;
};

bool White(const LaidText& t) { return t.colour == QColor(Qt::white); }

TEST_F(A3SuLabelBands, EachLabelStandsBesideItsGenerationsMemberAndFillsItsBox) {
  const struct {
    const char* what;
    QByteArray ini;
    QStringList options;
  } cases[] = {
      // The [SPRINT2] heading values alone: GENE_WIDTH, GENE_FONT_WIDTH and
      // PRINT_PDF take the loader's fallbacks.
      {"fallback keys, PDF", "[PRINT]\nBENAME_WORD_DIFFER=62\nBENAME_HEIGHT=46\nPRINT_PDF=1\n", {}},
      {"fallback keys, printer", "[PRINT]\nBENAME_WORD_DIFFER=62\nBENAME_HEIGHT=46\n", {"--printer"}},
      {"new folder's label keys, PDF", "[PRINT]\nGENE_WIDTH=2\nGENE_FONT_WIDTH=14\nPRINT_PDF=1\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LaidPage> pages = Print(c.ini, c.options);
    ASSERT_FALSE(pages.empty());
    int labels = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      const LaidPage& page = pages[p];
      for (const LaidText& label : page.texts) {
        // A label's numeral: white, followed by its 世.
        if (!White(label) || !kNumerals.contains(label.text)) continue;
        ++labels;
        const QRectF cell = label.box;
        EXPECT_GE(cell.top(), 0) << "page " << p + 1 << ": " << label.text.toStdString() << " off the paper";
        // The member of that generation: his name's numeral, in black, the
        // glyph nearest the label across the page.
        const LaidText* member = nullptr;
        for (const LaidText& t : page.texts)
          if (!White(t) && t.text == label.text && t.em > 12 && t.box.right() < cell.left() &&
              (!member || t.box.right() > member->box.right()))
            member = &t;
        if (!member) continue;  // the generation's member stands on another half
        EXPECT_LT(std::abs(member->box.center().y() - cell.center().y()), 60)
            << "page " << p + 1 << ": label " << label.text.toStdString() << " at " << cell.center().y()
            << ", member at " << member->box.center().y();
      }
      // On the PDF face the label's glyphs stand centred in their box, as
      // large as it holds with a point or two to spare.
      for (const LaidFill& box : page.fills) {
        const QRectF r = box.shape.boundingRect();
        if (box.colour != QColor(Qt::black) || r.width() > 30 || r.height() < 60) continue;
        QRectF ink;
        for (const LaidText& t : page.texts)
          if (White(t) && r.contains(t.box.center())) ink = ink.isNull() ? t.box : ink.united(t.box);
        if (ink.isNull()) continue;
        EXPECT_GE(ink.width(), r.width() - 5) << "page " << p + 1 << ": a " << ink.width() << "-point label in a "
                                               << r.width() << "-point box";
        EXPECT_LE(std::abs(ink.center().y() - r.center().y()), 2) << "page " << p + 1;
        EXPECT_LE(std::abs(ink.center().x() - r.center().x()), 2) << "page " << p + 1;
      }
    }
    EXPECT_GE(labels, 9);
  }
}

}  // namespace
