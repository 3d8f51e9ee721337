// How an A3 Su-style print ends early: the stop member ends the sheet and
// the document once, with no blank sheet after him.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"

namespace {

class A3SuBookStops : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  }
  ProcessOutput Book(const QStringList& options) {
    return RunDriverIn(dir.path(), QStringList{"a3su-book", "陈氏", Pdf(), "PRINT.TEXT_POS=0"} +
                                       SuBookFixture::Headings() + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  // The page count pdfinfo reads from the file; -1 when it cannot read it.
  int PdfPages() const {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {Pdf()});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }
  // The stop member: 族人名称2 of the print configuration, with PRINT_NAME on.
  void StopAt(const QString& member) {
    const QString db = dir.filePath(QStringLiteral("systeminfo.db"));
    RunTool(QStringLiteral("sqlite3"),
            {db, QStringLiteral("update infocfg set inter='%1' where bname='normal' and listnum=109 and cfgname is null")
                     .arg(member)});
    const QString stored = RunTool(
        QStringLiteral("sqlite3"),
        {db, QStringLiteral("select inter from infocfg where bname='normal' and listnum=109 and cfgname is null")});
    ASSERT_EQ(stored.trimmed(), member);
  }

  QTemporaryDir dir;
};

// The stop member (PRINT_NAME on, 族人名称2 his name) is printed; none of his
// descendants and no later member follows, the sheet he is on is the last,
// and the document holds exactly the sheets the run drew.
TEST_F(A3SuBookStops, TheStopMemberEndsTheSheetAndTheDocumentOnce) {
  const QStringList members = SuBookFixture::Members();
  const QString stop = members.at(1);  // the first son of the first generation's member
  StopAt(stop);
  for (const char* face : {"--pdf", "--printer"}) {
    QStringList options{"PRINT.PRINT_NAME=1"};
    if (QString::fromUtf8(face) == u"--printer") options << face;
    const ProcessOutput run = Book(options);
    ASSERT_EQ(run.exitCode, 0) << face << "\n" << run.out.toStdString();
    EXPECT_TRUE(Starting(run, "box:").filter(QStringLiteral("无法排入")).isEmpty());
    const QStringList pages = Starting(run, "page=");
    ASSERT_EQ(pages, QStringList{QStringLiteral("page=1|%1|%2").arg(members.at(0), stop)}) << face;
    EXPECT_EQ(Starting(run, "pages="), QStringList{QStringLiteral("pages=1")});
    EXPECT_EQ(Starting(run, "frame=").size(), 1) << face;
    EXPECT_EQ(PdfPages(), 1) << face;
  }
}

}  // namespace
