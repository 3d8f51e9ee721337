// The simple-frame book (简单外框) on a new folder: the hall name's black box
// stands between the fold texts above it and the page number below it,
// whatever the headings' lengths, so that no page number is hidden in it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

// The black glyphs that stand on a black fill of the page: unreadable.
QStringList GlyphsInBlackBoxes(const LaidPage& page) {
  QStringList hidden;
  for (const LaidFill& fill : page.fills) {
    if (fill.colour != QColor(Qt::black)) continue;
    const QRectF box = fill.shape.boundingRect();
    for (const LaidText& t : page.texts)
      if (t.colour == QColor(Qt::black) && !t.text.trimmed().isEmpty() && box.intersects(t.box.adjusted(1, 1, -1, -1)))
        hidden << QStringLiteral("\"%1\" at %2,%3").arg(t.text).arg(t.box.x()).arg(t.box.y());
  }
  return hidden;
}

TEST(SuSimpleFrameHallBox, EndsAbovePageNumberForEveryHeadingLength) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QString keys = QDir(dir.path()).filePath(QStringLiteral("key.ini"));
  QFile::copy(keys, keys + QStringLiteral(".new"));
  const struct {
    const char* what;
    QStringList headings;
  } cases[] = {
      {"eight-glyph hall name, long book name and date",
       {"家谱名称=林氏西河世德族谱", "卷号=第十二卷", "堂号=东岩九牧西河世泽", "续修日期=公元2024年续修",
        "反面日期=甲辰年"}},
      {"eight-glyph hall name alone", {"家谱名称=林氏族谱", "堂号=东岩九牧西河世泽", "续修日期=甲辰年"}},
      {"short headings", {"家谱名称=林氏族谱", "堂号=西河堂", "续修日期=甲辰年续修", "反面日期=甲辰年"}},
  };
  for (const auto& c : cases) {
    for (const bool printer : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
      QFile::remove(keys);
      ASSERT_TRUE(QFile::copy(keys + QStringLiteral(".new"), keys));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("simple.pdf"));
      QStringList args{"su-book", "陈氏", pdf, "--layout", "8"};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args + c.headings);
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_GE(pages.size(), 2u);
      for (size_t k = 0; k < pages.size(); ++k) {
        const QStringList hidden = GlyphsInBlackBoxes(pages[k]);
        EXPECT_TRUE(hidden.isEmpty()) << "page " << k + 1 << ": " << hidden.join(QStringLiteral(", ")).toStdString();
        if (!hidden.isEmpty()) break;
      }
    }
  }
}

}  // namespace
