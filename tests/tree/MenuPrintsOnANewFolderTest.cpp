// Every print command a user reaches from the menu, printed as a new user
// prints it: on a new working folder made by `init` (key.ini as init writes
// it, nothing edited by hand), the fixture genealogy, the headings typed into
// the form, the founder selected in the tree. The form opens on the preset
// its list shows (picking that preset changes nothing); the print goes to
// the test scheduler's CUPS queue and, on another new folder, to a file.
// The job's PDF is on the form's paper and orientation, the job's
// attributes hold that media, the pages carry the book name, the hall name
// and every member of the run, and no text leaves the paper.
//
// The cases are split over several tests so they run side by side; each
// test binary starts its own scheduler in its own folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CupsServer.h"
#include "DriverProcess.h"
#include "PdfFacts.h"
#include "TestSupport.h"
#include "store/QXDataBase.h"

namespace {

// 林氏: 文华 (generation 11) > 德明 > 光耀 > 世荣 > 永福 > 昌茂, 德明 > 光宗 >
// 世隆 > 永安, with brothers on the way: fourteen members over generations
// 11 to 16.
const char* const kMembers[][2] = {
    {"林氏", "文华"}, {"文华", "德明"}, {"文华", "德亮"}, {"德明", "光耀"}, {"德明", "光宗"},
    {"光耀", "世荣"}, {"光耀", "世华"}, {"世荣", "永福"}, {"世荣", "永贵"}, {"永福", "昌茂"},
    {"光宗", "世隆"}, {"光宗", "世昌"}, {"世隆", "永安"}, {"世隆", "永康"}};

QStringList EveryMember() {
  QStringList names;
  for (const auto& pair : kMembers) names << QString::fromUtf8(pair[1]);
  return names;
}

struct Paper {
  const char* media;  // as the job's attributes name it
  bool landscape;
  QSizeF points;  // the PDF's page, width x height
};
const Paper kA4{"iso_a4_210x297mm", false, {595, 842}};
const Paper kA3Landscape{"iso_a3_297x420mm", true, {1191, 842}};
// The lineage style's sheet.

// The headings a style's pages carry: the book name only where its frames
// have a place for it (the table and lineage stamps, and the A3 lineage
// frames, carry the hall name alone; the modern style's pages neither).
enum class Headings { Both, HallName, None, NoForm /* the form has no heading fields */ };

struct MenuPrint {
  const char* what;
  const char* command;  // the menu entry, "SUBMENU/ENTRY" where two share a text
  QStringList buttons;  // empty: the form's print button
  QStringList fields;   // LABEL=VALUE typed beside the headings
  Paper paper;
  Headings headings = Headings::Both;
  QStringList beyond = {};  // members the run leaves out; every other member is printed
  QStringList first = {};   // printed before, in the same window
  int indexEntries = 0;     // the page index: how often each member is listed
};

// A list as one line, for a failure's message.
std::string Joined(const QStringList& list) { return list.join(QStringLiteral(" | ")).toStdString(); }

QStringList With(const QStringList& lines, const QString& prefix) {
  QStringList out;
  for (const QString& line : lines)
    if (line.startsWith(prefix)) out << line;
  return out;
}

// Copies a folder's files, subfolders and all.
bool CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + file.mid(from.size());
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) return false;
  }
  return true;
}

class MenuPrintsOnANewFolder : public ::testing::Test {
 protected:
  // The folder every case copies: init, the genealogy and its members,
  // nothing printed, no form opened.
  static void SetUpTestSuite() {
    fresh_ = new TempWorkingFolder(false);
    const QString dir = fresh_->path();
    bool made = RunDriverIn(dir, {"init"}).exitCode == 0 && RunDriverIn(dir, {"create", "林氏"}).exitCode == 0;
    for (const auto& [parent, name] : kMembers)
      made = made && RunDriverIn(dir, {"add-member", "林氏", QString::fromUtf8(parent), QString::fromUtf8(name), "男"})
                             .exitCode == 0;
    // The founder stands in generation 11, as in an old line's book.
    if (made) {
      CQXDataBase db;
      made = db.Connection() && db.ExecSQL(QStringLiteral("update info set gene = gene + 10 where bname = ?"),
                                           {SqlValue(QStringLiteral("林氏"))});
    }
    CQXDataBase::CloseAll();
    fixtureMade_ = made;
  }
  static void TearDownTestSuite() {
    delete fresh_;
    fresh_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(fixtureMade_) << "the fixture folder could not be made"; }

  // A new working folder holding the fixture.
  QString NewFolder() {
    folders_.push_back(std::make_unique<QTemporaryDir>());
    const QString dir = folders_.back()->path();
    EXPECT_TRUE(CopyFolder(fresh_->path(), dir));
    return dir;
  }

  ProcessOutput Print(const MenuPrint& c, const QStringList& output) {
    QStringList args{QString::fromUtf8(c.command), "林氏", "--select", "文华", "--check-preset"};
    for (const QString& button : c.buttons) args << "--button" << button;
    for (const QString& command : c.first) args << "--first" << command;
    args << output;
    if (c.headings != Headings::NoForm) args << "家谱名称=林氏族谱" << "堂号=西河堂";
    args << c.fields;
    return RunDriverIn(NewFolder(), QStringList{"window-print"} + args);
  }

  // What every printed PDF must be: on the paper, with the headings and the
  // members, nothing off the page.
  void ExpectTheBook(const MenuPrint& c, const QString& pdf) {
    const QSizeF page = PdfPageSize(pdf);
    EXPECT_NEAR(page.width(), c.paper.points.width(), 1) << pdf.toStdString();
    EXPECT_NEAR(page.height(), c.paper.points.height(), 1) << pdf.toStdString();
    const QString text = PdfText(pdf);
    if (c.headings == Headings::Both) {
      EXPECT_TRUE(text.contains(QStringLiteral("林氏族谱")));
    }
    if (c.headings == Headings::Both || c.headings == Headings::HallName) {
      EXPECT_TRUE(text.contains(QStringLiteral("西河堂")));
    }
    for (const QString& name : EveryMember())
      EXPECT_EQ(text.contains(name), !c.beyond.contains(name)) << name.toStdString();
    EXPECT_EQ(Joined(PdfWordsOffThePage(pdf)), "");
    // An index entry is the name and the page it stands on.
    if (c.indexEntries > 0) {
      for (const QString& name : EveryMember())
        EXPECT_EQ(text.count(QRegularExpression(name + QStringLiteral("\\d"))), c.indexEntries) << name.toStdString();
    }
  }

  void Run(std::initializer_list<MenuPrint> cases) {
    REQUIRE_CUPS();
    for (const MenuPrint& c : cases) {
      SCOPED_TRACE(c.what);
      const QString wanted = QString::fromUtf8(c.paper.media) + (c.paper.landscape ? " landscape" : " portrait");
      // To the queue.
      cups->ClearJobFile();
      const ProcessOutput queued = Print(c, {"--queue", QString::fromLatin1(CupsServer::kQueue)});
      const QStringList lines = queued.Lines();
      ASSERT_EQ(queued.exitCode, 0) << queued.out.toStdString();
      EXPECT_EQ(With(lines, "preset shown="), QStringList{"preset shown=普通设置"}) << queued.out.toStdString();
      EXPECT_EQ(Joined(With(lines, "preset change:")), "") << "the form opened on its preset";
      EXPECT_EQ(With(lines, "queue listed="), QStringList{"queue listed=1"});
      const QStringList jobMedia = With(lines, "media=");
      ASSERT_FALSE(jobMedia.isEmpty());
      EXPECT_EQ(jobMedia.last(), "media=" + wanted);
      // Each book printed first went to the queue: the index has its pages.
      for (const QString& command : c.first)
        EXPECT_TRUE(lines.contains("first " + command + " jobs=1")) << command.toStdString() << "\n" << queued.out.toStdString();
      EXPECT_EQ(Joined(With(lines, "box:").filter(QStringLiteral("失败"))), "");
      EXPECT_EQ(Joined(With(lines, "box:").filter(QStringLiteral("不正确"))), "");
      ASSERT_TRUE(cups->WaitUntilIdle());
      const QStringList attributes = cups->LastJobAttributes({"media", "orientation-requested"});
      EXPECT_TRUE(attributes.contains("media=" + QString::fromUtf8(c.paper.media))) << attributes.join(' ').toStdString();
      EXPECT_TRUE(attributes.contains(QStringLiteral("orientation-requested=") +
                                      (c.paper.landscape ? "landscape" : "portrait")))
          << attributes.join(' ').toStdString();
      ExpectTheBook(c, cups->JobFile());
      const int queuedPages = PdfPageCount(cups->JobFile());
      // To a file, from another new folder: the same pages on the same paper.
      QTemporaryDir out;
      const QString file = out.filePath("book.pdf");
      const ProcessOutput written = Print(c, {"--file", file});
      ASSERT_EQ(written.exitCode, 0) << written.out.toStdString();
      EXPECT_EQ(With(written.Lines(), "media=").value(jobMedia.size() - 1), "media=" + wanted);
      ExpectTheBook(c, file);
      EXPECT_EQ(PdfPageCount(file), queuedPages);
    }
  }

  static TempWorkingFolder* fresh_;
  static bool fixtureMade_;
  std::vector<std::unique_ptr<QTemporaryDir>> folders_;
};

TempWorkingFolder* MenuPrintsOnANewFolder::fresh_ = nullptr;
bool MenuPrintsOnANewFolder::fixtureMade_ = false;

TEST_F(MenuPrintsOnANewFolder, TheA4SuBooks) {
  Run({
      {"普通苏式, 连续打印", "普通苏式", {"连续打印"}, {}, kA4},
      {"普通苏式, 世系分支打印 of the founder", "普通苏式", {"世系分支打印"}, {}, kA4},
      {"苏式小五代: typeset, then print", "苏式小五代", {"连续打印排版", "连续打印"}, {}, kA4},
  });
}

TEST_F(MenuPrintsOnANewFolder, TheA3SuBook) {
  Run({
      {"苏式带资料", "苏式传统家谱(a3纸张)", {"连续打印"}, {}, kA3Landscape},
      {"苏式带资料, 世系分支打印", "苏式传统家谱(a3纸张)", {"世系分支打印"}, {}, kA3Landscape},
      {"苏式小五代: typeset, then print", "苏式传统家谱(a3纸张)", {"连续打印排版", "连续打印"}, {"苏式小五代=1"},
       kA3Landscape},
      // 世系苏式 is no menu print: the form keeps its box hidden, and the
      // driver's a3su-book --mode lineage prints it on a new folder
      // (tests/styles/a3su/A3SuCleanPagesTest.cpp).
  });
}

TEST_F(MenuPrintsOnANewFolder, TheA4OuBooksPlainParallelAndModern) {
  Run({
      {"普通欧式", "欧式家谱输出(a4纸张)/普通欧式", {}, {}, kA4},
      {"并列配偶", "并列配偶", {}, {}, kA4},
      {"现代版式", "现代版式", {}, {}, kA4, Headings::None},
  });
}

TEST_F(MenuPrintsOnANewFolder, TheA4OuBooksTableLineageFamilyAndGeneration) {
  Run({
      {"表格版式", "表格版式", {}, {}, kA4, Headings::HallName},
      {"世系版式", "世系版式", {}, {}, kA4, Headings::HallName},
      {"家族版式", "家族版式", {}, {}, kA4},
      {"世代版式", "世代版式", {}, {}, kA4},
  });
}

TEST_F(MenuPrintsOnANewFolder, TheA3OuAndGuaBooks) {
  Run({
      {"A3 普通欧式", "欧式传统家谱(a3纸张)/普通欧式", {}, {}, kA3Landscape},
      {"瓜迭家谱", "瓜迭家谱输出(a4纸张)", {}, {}, kA4},
  });
}

// The printing-house book has no menu entry: its command (苏式客户家谱
// ( 印刷厂版本 )) opens its form, which prints on A3 sheets as the others do.
TEST_F(MenuPrintsOnANewFolder, ThePrintingHouseBookByItsCommand) {
  Run({
      {"苏式客户家谱, 连续打印", "33098", {"连续打印"}, {}, kA3Landscape},
      {"苏式客户家谱, 世系分支打印", "33098", {"世系分支打印"}, {}, kA3Landscape},
  });
}

TEST_F(MenuPrintsOnANewFolder, TheChartAndThePageIndex) {
  // The chart prints the five generations its form's 普通设置 asks for; the
  // overview pages hold the genealogy's overview text (none yet), no member.
  Run({
      {"宝塔图输出", "宝塔图输出", {}, {}, kA4, Headings::NoForm, {"昌茂"}},
      {"家谱页码概况, 打印概况", "家谱页码概况", {"打印概况"}, {}, kA3Landscape, Headings::Both, EveryMember()},
      // The index lists the pages of the books printed before in the same
      // window, one entry a member: the page of the last print that placed
      // him (the Su book printed twice, the Ou book once between).
      {"家谱页码概况, 打印页码 on 双面(a4纸张) after three prints", "家谱页码概况", {"打印页码"}, {"双面(a4纸张)=1"}, kA4,
       Headings::Both, {}, {"普通苏式", "欧式家谱输出(a4纸张)/普通欧式", "普通苏式"}, 1},
      // A book without a menu entry is printed first by its command.
      {"家谱页码概况, 打印页码 after 表格配偶 by its command", "家谱页码概况", {"打印页码"}, {"双面(a4纸张)=1"}, kA4,
       Headings::Both, {}, {"33080"}, 1},
  });
}

// A book printed first by a command the window does not have is no silent
// nothing: the run stops with an error before the page index.
TEST_F(MenuPrintsOnANewFolder, AnUnknownCommandPrintedFirstIsRefused) {
  const QString folder = NewFolder();
  const struct {
    QStringList first;
    int exitCode;
    const char* line;
  } cases[] = {
      {{"4711"}, 1, "no enabled menu command: 4711"},
      {{"无此书"}, 1, "no enabled menu command: 无此书"},
      {{"33080"}, 0, "first 33080 jobs=0"},  // found; the print dialog is cancelled
  };
  for (const auto& c : cases) {
    QStringList args{"window-print", "家谱页码概况", "林氏", "--button", "打印页码"};
    for (const QString& command : c.first) args << "--first" << command;
    const ProcessOutput out = RunDriverIn(folder, args);
    EXPECT_EQ(out.exitCode, c.exitCode) << out.out.toStdString();
    EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(c.line))) << out.out.toStdString();
  }
}

}  // namespace
