// A frame that cannot lie on the A3 sheet chosen, with its rules and the
// page numbers under its foot: the A3 books' and the page index's runs (the
// driver's and the window's, either face) refuse it before anything is
// written, naming the field, whether it was typed or is the form's frame
// from before any preset (larger than any sheet), never printing pages off
// the paper and then reporting them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "SuBookFixture.h"

namespace {

class FrameOffTheSheetRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  QTemporaryDir dir;
};

TEST_F(FrameOffTheSheetRun, IsRefusedBeforeAnythingIsWrittenNamingTheField) {
  const QString founder = SuBookFixture::Members().at(0);
  const struct {
    const char* book;
    QStringList args;  // after the genealogy and the file
    const char* field;
  } cases[] = {
      // The A3 Ou sheet: a frame as tall as the sheet, as wide, the fresh
      // form's 1070 by 790 mm; on the printer face too.
      {"A3 Ou", {"a3ou-book", "--preset", "普通设置", "页面高度=297"}, "页面高度"},
      {"A3 Ou", {"a3ou-book", "--preset", "普通设置", "页面宽度=420"}, "页面宽度"},
      {"A3 Ou", {"a3ou-book", "--preset", "普通设置", "--printer", "页面高度=297"}, "页面高度"},
      {"A3 Ou", {"a3ou-book"}, "页面高度"},
      // The A3 Su sheet, its biography pages and 小五代's typeset pass.
      {"A3 Su", {"a3su-book", "--mode", "biography", "页面宽度=420"}, "页面宽度"},
      {"A3 Su", {"a3su-book", "--mode", "five", "页面宽度=420", "typeset"}, "页面宽度"},
      {"A3 Su", {"a3su-book", "--mode", "biography", "--printer", "页面高度=297"}, "页面高度"},
      // The page index on A3 sheets: the overview and the index.
      {"page index",
       {"page-index", "--overview", "--text", "陈氏源出颍川。", "单面(a3纸张)=1", "页面宽度=350", "页面高度=297"},
       "页面高度"},
      {"page index",
       {"page-index", "--number-all", "--sheet-index", "单面(a3纸张)=1", "页面宽度=350", "页面高度=255.5"},
       "页面高度"},
      {"page index", {"page-index", "--overview", "--text", "陈氏源出颍川。", "单面(a3纸张)=1", "页面顶边距=30", "页面高度=250",
        "页面宽度=420"},
       "页面宽度"},
  };
  for (const auto& c : cases) {
    QStringList args{c.args.first(), QStringLiteral("陈氏"), Pdf()};
    args += c.args.mid(1);
    SCOPED_TRACE(std::string(c.book) + ": " + args.join(u' ').toStdString());
    QFile::remove(Pdf());
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.field) + QStringLiteral("设置不正确，请修改！")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("输出文件"))) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf()));
  }
  // The windows' prints, where a user types the frame: nothing is written,
  // neither the file chosen nor the window's own PDF.
  const struct {
    const char* menu;
    QStringList more;  // buttons, then the typed field
    const char* field;
  } windows[] = {{"欧式传统家谱(a3纸张)/普通欧式", {"页面高度=297"}, "页面高度"},
                 {"苏式传统家谱(a3纸张)", {"--button", "连续打印", "页面宽度=420"}, "页面宽度"}};
  const QString windowPdf = dir.filePath(QStringLiteral("file/app.pdf"));
  for (const auto& w : windows) {
    SCOPED_TRACE(w.menu);
    QFile::remove(Pdf());
    QFile::remove(windowPdf);
    const ProcessOutput window = RunDriverIn(
        dir.path(), QStringList{"window-print", QString::fromUtf8(w.menu), "陈氏", "--select", founder, "--file", Pdf()} +
                        w.more);
    EXPECT_TRUE(window.out.contains(QString::fromUtf8(w.field) + QStringLiteral("设置不正确，请修改！")))
        << window.out.toStdString();
    EXPECT_FALSE(window.out.contains(QStringLiteral("输出文件"))) << window.out.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_FALSE(QFile::exists(windowPdf));
  }
}

}  // namespace
