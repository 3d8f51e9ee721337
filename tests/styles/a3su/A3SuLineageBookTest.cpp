// The lineage style (世系苏式) of the A3 Su-style book end to end: the Su
// book's 60-member page-test genealogy printed by the driver's a3su-book
// --mode lineage into a PDF, its frames, its sheets against blessed
// pictures, the page records the print leaves, and those records uploaded to
// the network tests' PostgreSQL server.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <map>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "NetServerSetup.h"
#include "PostgresServer.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "TestSupport.h"
#include "VisualCompare.h"

namespace {

QStringList LineageLines(const ProcessOutput& out, const QString& prefix) {
  return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
}

// The 23 fields of a rec= line ("\|" and "\\" inside a field).
QStringList LineageRecordFields(const QString& line) {
  QStringList fields{QString()};
  const QString body = line.mid(4);
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] == u'\\' && i + 1 < body.size()) fields.last() += body[++i];
    else if (body[i] == u'|') fields << QString();
    else fields.last() += body[i];
  }
  return fields;
}

// The lineage fold shows the five-glyph 续修日期 where the biography style
// shows the four-glyph book name: the fish tail goes lower than 普通设置
// places it for the book name.
QStringList LineageHeadingPlaces() { return {"鱼尾位置=100", "堂号位置=222"}; }

enum Field { kName = 3, kPage = 6, kMark1 = 7, kMark2 = 17, kSort = 20, kNameStatus = 21 };

class A3SuLineageBook : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(Folder())); }
  virtual QString Folder() const { return dir.path(); }

  ProcessOutput Book(const QStringList& options) {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(Folder()));
    return RunDriverWithLayoutIn(Folder(), QStringList{"a3su-book", "陈氏", Pdf(), "--mode", "lineage"} +
                                               A3SuFramePrintKeys() + SuBookFixture::Headings() +
                                               LineageHeadingPlaces() + options);
  }
  QString Pdf() const { return Folder() + QStringLiteral("/book.pdf"); }
  static QList<QStringList> Records(const ProcessOutput& out) {
    QList<QStringList> records;
    for (const QString& line : LineageLines(out, QStringLiteral("rec="))) records << LineageRecordFields(line);
    return records;
  }
  static int RecordCount(const ProcessOutput& out) {
    const QStringList counted = LineageLines(out, QStringLiteral("records="));
    return counted.size() == 1 ? counted.first().mid(8).toInt() : -1;
  }

  QTemporaryDir dir;
};

// The typeset pass, then the print: the first sheet of the run's first block
// gets the full frame, every other sheet of it the continuation frame;
// every member is printed; the sheets look as blessed.
TEST_F(A3SuLineageBook, PrintsFramedSpreadsThatLookBlessed) {
  const ProcessOutput run = Book({"typeset", "reopen", "print"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList frames = LineageLines(run, QStringLiteral("frame="));
  ASSERT_GE(frames.size(), 2) << run.out.toStdString();
  EXPECT_EQ(frames.first(), QStringLiteral("frame=1|DrawLineageFramePdf|1|"));
  const QRegularExpression form(QStringLiteral("^frame=\\d+\\|DrawLineage(Continuation)?FramePdf\\|\\d+\\|$"));
  for (const QString& f : frames) EXPECT_TRUE(form.match(f).hasMatch()) << f.toStdString();
  EXPECT_TRUE(frames.filter(QStringLiteral("Continuation")).size() > 0);
  QSet<QString> placed;
  for (const QString& page : LineageLines(run, QStringLiteral("page=")))
    for (const QString& m : page.split(u'|').mid(1)) placed.insert(m);
  for (const QString& m : SuBookFixture::Members()) EXPECT_TRUE(placed.contains(m)) << m.toStdString();
  for (int page = 1; page <= 2; ++page)
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi),
                                      QStringLiteral("a3su-pdf-lineage-sheet-%1").arg(page)))
        << "sheet " << page;
}

// On the printer face the frames are the printer forms; a father's
// connector starts below the taller name glyphs of that face.
TEST_F(A3SuLineageBook, ThePrinterFaceDrawsThePrinterFrames) {
  const ProcessOutput run = Book({"--printer", "typeset", "reopen", "print"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList frames = LineageLines(run, QStringLiteral("frame="));
  ASSERT_FALSE(frames.isEmpty());
  EXPECT_EQ(frames.first(), QStringLiteral("frame=1|DrawLineageFrame|1|"));
  EXPECT_TRUE(frames.filter(QStringLiteral("Pdf")).isEmpty());
  EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), 1, kVisualPageDpi),
                                    QStringLiteral("a3su-printer-lineage-sheet-1")));
}

// Every print fills the records afresh: a member column gives a record
// "1", a carried piece "0"; a second print does not double them, a print
// with 页码 off (PRINT_PAGE 0) leaves none.
TEST_F(A3SuLineageBook, EveryPrintFillsTheRecordsAfresh) {
  const ProcessOutput once = Book({"typeset", "reopen", "print"});
  ASSERT_EQ(once.exitCode, 0) << once.out.toStdString();
  const QList<QStringList> records = Records(once);
  ASSERT_FALSE(records.isEmpty());
  EXPECT_EQ(RecordCount(once), records.size());
  QSet<QString> recorded;
  for (const QStringList& r : records) {
    ASSERT_EQ(r.size(), 23) << r.join(u'|').toStdString();
    EXPECT_TRUE(r[kNameStatus] == u"1" || r[kNameStatus] == u"0");
    if (r[kNameStatus] == u"1") recorded.insert(r[kName]);
    EXPECT_GE(r[kPage].toInt(), 1);
  }
  for (const QString& m : SuBookFixture::Members()) EXPECT_TRUE(recorded.contains(m)) << m.toStdString();

  const ProcessOutput twice = Book({"typeset", "reopen", "print", "print"});
  ASSERT_EQ(twice.exitCode, 0);
  EXPECT_EQ(RecordCount(twice), records.size());

  const ProcessOutput off = Book({"CONTENT.PRINT_PAGE=0", "typeset", "reopen", "print"});
  ASSERT_EQ(off.exitCode, 0);
  EXPECT_EQ(RecordCount(off), 0);
  EXPECT_TRUE(LineageLines(off, QStringLiteral("rec=")).isEmpty());
}

// The hidden option box marks every junction circle with a red 衍; off, as
// the form opens, there is none.
TEST_F(A3SuLineageBook, TheOptionBoxMarksTheJunctions) {
  const auto marks = [this](const QString& option) {
    const ProcessOutput run = Book({option, "typeset", "reopen", "print"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    return RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")}).count(u'衍');
  };
  EXPECT_EQ(marks(QStringLiteral("世系选项=0")), 0);
  EXPECT_GT(marks(QStringLiteral("世系选项=1")), 10);
}

// A fifth-band member whose line goes on names the page it goes on at (提),
// and there he heads the next block with "＠上見…頁＃".
TEST_F(A3SuLineageBook, AContinuedLineNamesThePageItGoesOnAt) {
  const ProcessOutput known = Book({"typeset", "reopen", "print"});
  ASSERT_EQ(known.exitCode, 0);
  const QList<QStringList> records = Records(known);
  int continued = 0;
  for (const QStringList& r : records) {
    if (r[kMark2].isEmpty()) continue;
    ++continued;
    ASSERT_TRUE(r[kMark2].startsWith(u"提")) << r[kMark2].toStdString();
    const QString on = r[kMark2].mid(1);
    bool heads = false;
    for (const QStringList& later : records)
      heads = heads || (later[kName] == r[kName] && later[kPage] == on && later[kMark1].startsWith(u"＠上見") &&
                        later[kMark1].endsWith(u"頁＃"));
    QStringList his;
    for (const QStringList& other : records)
      if (other[kName] == r[kName]) his << other.join(u'|');
    EXPECT_TRUE(heads) << r[kName].toStdString() << " goes on at " << on.toStdString() << "\n"
                       << his.join(u'\n').toStdString();
  }
  EXPECT_GT(continued, 0);
}

// The records handed to the upload against the network tests' server: the
// rows' pre, page_title, shang_page and xia_page name the pages the print
// referred to. Skipped when the server cannot start.
class A3SuLineageUpload : public A3SuLineageBook {
 protected:
  void SetUp() override {
    server = PostgresServer::Instance();
    if (!server) GTEST_SKIP() << PostgresServer::kUnavailable;
    A3SuLineageBook::SetUp();
    QString error;
    ASSERT_TRUE(server->RunSql(QString::fromLatin1(kNetServerTables), &error)) << error.toStdString();
    WriteNetConfig(*server);
  }
  QString Folder() const override { return folder.path(); }

  PostgresServer* server = nullptr;
  TempWorkingFolder folder{false};
};

TEST_F(A3SuLineageUpload, TheUploadedRowsNameThePrintedPages) {
  const ProcessOutput run = Book({"typeset", "reopen", "print"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QString lines;
  for (const QString& line : LineageLines(run, QStringLiteral("rec="))) lines += line.mid(4) + u'\n';
  WriteFileBytes(folder.file(QStringLiteral("records.txt")), lines.toUtf8());
  QString error;
  ASSERT_TRUE(server->RunSql(QStringLiteral("insert into zp_family values (3, '陈氏谱', '2021-01-01');"), &error))
      << error.toStdString();
  const ProcessOutput up = RunDriverIn(Folder(), {"net-upload", "陈氏", "陈氏谱", "records.txt", "--no-pictures"});
  ASSERT_EQ(up.exitCode, 0) << up.out.toStdString();

  // What the print referred to: the 上見 text without its red marks, the 提
  // text and its page.
  std::map<int, QString> bySort;
  for (const QStringList& r : Records(run)) {
    if (r[kNameStatus] != u"1" || (r[kMark1].isEmpty() && r[kMark2].isEmpty())) continue;
    QString pre = r[kMark1];
    pre.remove(u'＠').remove(u'＃');
    bySort[r[kSort].toInt()] = QStringList{r[kName], pre, r[kMark2], r[kMark2].mid(1)}.join(u'|');
  }
  QStringList expected;
  for (const auto& entry : bySort) expected << entry.second;
  ASSERT_FALSE(expected.isEmpty());
  const QStringList rows = server->Query(QStringLiteral(
      "select name, coalesce(pre, ''), coalesce(page_title, ''),"
      " case when coalesce(page_title, '') = '' then '' else xia_page::text end from zp_people"
      " where fid = 3 and (coalesce(pre, '') <> '' or coalesce(page_title, '') <> '') order by sort"));
  EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  // shang_page is the page of the member's first column: where 上見 points.
  EXPECT_EQ(server->Query(QStringLiteral("select count(*) from zp_people where fid = 3 and pre <> ''"
                                         " and shang_page >= 1 and shang_page < page")),
            QStringList{QString::number(expected.filter(QRegularExpression(QStringLiteral("\\|上見"))).size())});
}

}  // namespace
