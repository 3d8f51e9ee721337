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

// The A4 books (Ou, its page list, Gua, Su; driver and window, either face)
// refuse the fresh form's frame (480 by 750 mm) and any other frame larger
// than the sheet before anything is written, where they printed it and then
// reported pages off the paper; a preset's frame (or one typed on the sheet)
// prints. The page index's horizontal frame, its rules left of either
// margin and its page number lower under the foot, is refused by its own
// reach.
TEST_F(FrameOffTheSheetRun, TheA4BooksRefuseAFrameLargerThanTheSheetBeforeWriting) {
  const QString founder = SuBookFixture::Members().at(0);
  const QString member = SuBookFixture::Members().at(1);
  // A frame on the Gua sheet, its rows 10 mm apart.
  const QStringList guaPage{"LEFT=28", "WIDTH=178", "TOP=35", "HIGHT=60", "DIFFER=10", "DIFFER2=10"};
  // The page index's horizontal output on 普通设置's A4 page (a field typed
  // after it wins).
  const QStringList horizontalIndex{"page-index",    "--number-all",  "--mode",        "2",
                                    "双面(a4纸张)=1", "页面宽度=178",  "页面高度=273",  "页面顶边距=35",
                                    "正面页边距=11", "反面页边距=17"};
  const struct {
    const char* book;
    QStringList args;   // after the genealogy and the file
    const char* field;  // empty: printed
  } cases[] = {
      {"Ou", {"ou-book"}, "页面高度"},
      {"Ou", {"ou-book", "--printer"}, "页面高度"},
      {"Ou", {"ou-book", "--style", "3", "--branch", member}, "页面高度"},
      {"Ou", {"ou-book", "--preset", "普通设置", "页面宽度=250"}, "页面宽度"},
      {"Ou", {"ou-book", "--preset", "普通设置"}, ""},
      {"Ou", {"ou-book", "--preset", "普通设置", "--printer"}, ""},
      {"Ou page list", {"ou-page-list"}, "页面高度"},
      {"Ou page list", {"ou-page-list", "--preset", "普通设置"}, ""},
      {"Gua", {"gua-book", "--select", member}, "页面高度"},
      {"Gua", {"gua-book", "--select", member, "--printer"}, "页面高度"},
      {"Gua", {"gua-book", "--select", member, "页面高度=60"}, "页面宽度"},
      {"Gua", QStringList{"gua-book", "--select", member} + guaPage, ""},
      {"Gua", QStringList{"gua-book", "--select", member, "--printer"} + guaPage, ""},
      {"Su A4", {"su-book"}, "页面高度"},
      {"Su A4", {"su-book", "--printer", "--layout", "8"}, "页面高度"},
      {"Su A4", {"su-book", "--branch", member, "HIGHT=273", "TOP=35"}, "页面宽度"},
      {"Su A4", QStringList{"su-book"} + SuBookFixture::A4Book(), ""},
      {"Su A4", QStringList{"su-book", "--printer"} + SuBookFixture::A4Book(), ""},
      // The page index's horizontal frame: its outer rules 10 points left of
      // the margin on either face, its page number 30 points under the foot.
      {"page index", horizontalIndex + QStringList{"正面页边距=2"}, "正面页边距"},
      {"page index", horizontalIndex + QStringList{"反面页边距=2"}, "反面页边距"},
      {"page index", horizontalIndex + QStringList{"页面高度=285"}, "页面高度"},
      {"page index", horizontalIndex + QStringList{"正面页边距=4", "反面页边距=4"}, ""},
  };
  for (const auto& c : cases) {
    QStringList args{c.args.first(), QStringLiteral("陈氏"), Pdf()};
    args += c.args.mid(1);
    SCOPED_TRACE(std::string(c.book) + ": " + args.join(u' ').toStdString());
    // Each case starts from the fresh form: key.ini keeps what a run saved.
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    QFile::remove(Pdf());
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    if (*c.field) {
      EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.field) + QStringLiteral("设置不正确，请修改！")))
          << run.out.toStdString();
      EXPECT_NE(run.exitCode, 0);
      EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.toStdString();
      EXPECT_FALSE(run.out.contains(QStringLiteral("输出文件"))) << run.out.toStdString();
      EXPECT_FALSE(QFile::exists(Pdf()));
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
      for (const char* field : {"页面宽度", "页面高度"})
        EXPECT_FALSE(run.out.contains(QString::fromUtf8(field) + QStringLiteral("设置不正确"))) << run.out.toStdString();
      EXPECT_TRUE(QFile::exists(Pdf()));
    }
  }
  // The windows' prints of a form that still holds the fresh frame (its
  // Save lets it through): nothing is written, neither the file chosen nor
  // the window's own PDF.
  const struct {
    const char* menu;
    QStringList buttons;
  } windows[] = {{"欧式家谱输出(a4纸张)/普通欧式", {}},
                 {"欧式家谱输出(a4纸张)/表格版式", {}},
                 {"瓜迭家谱输出(a4纸张)", {}},
                 {"苏式世系家谱(a4纸张)/普通苏式", {"--button", "连续打印"}}};
  const QString windowPdf = dir.filePath(QStringLiteral("file/app.pdf"));
  for (const auto& w : windows) {
    SCOPED_TRACE(w.menu);
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    QFile ini(dir.filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[EPRINT]\nWIDTH=480\nHIGHT=750\n[GUA]\nWIDTH=480\nHIGHT=750\n[SPRINT]\nWIDTH=480\nHIGHT=750\n");
    ini.close();
    QFile::remove(Pdf());
    QFile::remove(windowPdf);
    const ProcessOutput window = RunDriverIn(
        dir.path(),
        QStringList{"window-print", QString::fromUtf8(w.menu), "陈氏", "--select", founder, "--file", Pdf()} + w.buttons);
    EXPECT_TRUE(window.out.contains(QStringLiteral("页面高度设置不正确，请修改！"))) << window.out.toStdString();
    EXPECT_FALSE(window.out.contains(QStringLiteral("输出文件"))) << window.out.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_FALSE(QFile::exists(windowPdf));
  }
}
