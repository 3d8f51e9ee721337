// The paper of a print from the main window: the print dialog opens on the
// paper and orientation of the pages the form lays out, the CUPS job
// carries the chosen media and orientation, a paper the pages do not fit is
// refused before anything is sent, and "print to file" writes the form's
// paper.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "CupsServer.h"
#include "FileOpenWatch.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "platform/IniFile.h"
#include "platform/WorkingFolder.h"
#include "print/PrintSpooler.h"
#include "print/dialog/PrintDialogChooser.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "tree/TreeList.h"

namespace {

QStringList PrintedNames(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromUtf8(n);
  return out;
}

const QSizeF kA4Portrait(595, 842);
const QSizeF kA3Landscape(1191, 842);

class WindowPaperPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    CupsServer::Instance();
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("王氏")));
    ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("王氏"), data.OpenOptions()));
    AddStoredMembers(data, {{"王氏", "王德"}, {"王德", "王明"}, {"王德", "王亮"}, {"王明", "王文"}});
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), QStringLiteral("0"),
                         QStringLiteral(".\\key.ini"));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    saved_ = CurrentPrintSpooler();
    InstallPrintDialogChooser(Frame());
    tree_->OpenGenealogy(QStringLiteral("王氏"), tree_->OpenOptions());
    tree_->Config().m_nPrintPdf = 0;
    QApplication::processEvents();
    messages_.clear();
  }
  void TearDown() override { SetPrintSpooler(saved_); }

  CMainFrame* Frame() { return app_.MainFrame(); }
  WindowPrintRequest Request(const char* command, const char* button) const {
    WindowPrintRequest request;
    request.command = QString::fromUtf8(command);
    request.genealogy = QStringLiteral("王氏");
    request.select = QStringLiteral("王德");
    request.buttons = QStringList{QString::fromUtf8(button)};
    return request;
  }
  QString Out() const { return folder_.file(QStringLiteral("out.pdf")); }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
  PrintSpooler saved_;
};

// Through a real CUPS queue: the dialog left as it opens holds the form's
// paper; the job's PDF has the form's paper and orientation, the job's
// attributes the chosen media; a paper smaller than
// the pages, or turned the wrong way, is refused before a job exists.
TEST_F(WindowPaperPrint, TheJobCarriesTheChosenPaperAndAPaperTooSmallIsRefused) {
  REQUIRE_CUPS();
  const QString tooSmall = QStringLiteral("所选纸张小于版面，请选择a3横向纸张！");
  const struct {
    const char* what;
    const char* command;
    const char* paper;  // empty: as the dialog opens
    bool landscape;
    int jobs;
    QSizeF page;
    const char* media;
    const char* orientation;
    QStringList messages;
  } cases[] = {
      {"A4 Su book as it opens", "普通苏式", "", false, 1, kA4Portrait, "iso_a4_210x297mm", "portrait", {}},
      {"A3 Su book as it opens", "苏式传统家谱(a3纸张)", "", false, 1, kA3Landscape, "iso_a3_297x420mm", "landscape",
       {}},
      {"A3 Su book on A3 landscape", "苏式传统家谱(a3纸张)", "A3", true, 1, kA3Landscape, "iso_a3_297x420mm",
       "landscape", {}},
      {"A4 Su book on A3 landscape", "普通苏式", "A3", true, 1, kA3Landscape, "iso_a3_297x420mm", "landscape", {}},
      // The refusal is the only box: nothing failed to open.
      {"A3 Su book on A4", "苏式传统家谱(a3纸张)", "A4", false, 0, {}, "", "", {tooSmall}},
      {"A3 Su book on A3 portrait", "苏式传统家谱(a3纸张)", "A3", false, 0, {}, "", "", {tooSmall}},
      {"A3 Ou book on A4", "欧式传统家谱(a3纸张)/普通欧式", "A4", false, 0, {}, "", "", {tooSmall}},
      {"A3 Ou book on A3 portrait", "欧式传统家谱(a3纸张)/普通欧式", "A3", false, 0, {}, "", "", {tooSmall}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cups->ClearJobFile();
    messages_.clear();
    WindowPrintRequest request = Request(c.command, "连续打印");
    // The A3 Ou form prints on its default button.
    if (QString::fromUtf8(c.command).startsWith(u"欧式")) request.buttons.clear();
    request.queue = QString::fromLatin1(CupsServer::kQueue);
    request.paper = QString::fromUtf8(c.paper);
    request.landscape = c.landscape;
    const WindowPrintResult r = RunWindowPrint(*Frame(), request);
    EXPECT_EQ(messages_.texts(), c.messages) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(r.jobs, c.jobs);
    EXPECT_EQ(r.refusedJobs, 0);
    if (c.jobs == 0) {
      EXPECT_FALSE(QFile::exists(cups->JobFile()));
      continue;
    }
    EXPECT_EQ(r.media, QStringList{QString::fromUtf8(c.media) + u' ' + QString::fromUtf8(c.orientation)});
    ASSERT_TRUE(cups->WaitUntilIdle());
    const QSizeF page = PdfPageSize(cups->JobFile());
    EXPECT_NEAR(page.width(), c.page.width(), 1);
    EXPECT_NEAR(page.height(), c.page.height(), 1);
    const QStringList attributes =
        cups->LastJobAttributes({QStringLiteral("media"), QStringLiteral("orientation-requested")});
    EXPECT_TRUE(attributes.contains(QStringLiteral("media=") + QString::fromUtf8(c.media)))
        << attributes.join(u' ').toStdString();
    EXPECT_TRUE(attributes.contains(QStringLiteral("orientation-requested=") + QString::fromUtf8(c.orientation)))
        << attributes.join(u' ').toStdString();
    const QString text = PdfText(cups->JobFile());
    for (const QString& name : PrintedNames({"王德", "王明", "王文"})) EXPECT_TRUE(text.contains(name)) << name.toStdString();
  }
}

// "Print to file" writes the pages on the form's paper, and refuses a paper
// they do not fit as a queue does.
TEST_F(WindowPaperPrint, PrintToFileWritesTheFormsPaper) {
  const struct {
    const char* command;
    const char* paper;
    bool landscape;
    QSizeF page;  // empty: refused
  } cases[] = {{"普通苏式", "", false, kA4Portrait},
               {"苏式传统家谱(a3纸张)", "", false, kA3Landscape},
               {"苏式传统家谱(a3纸张)", "A4", false, {}},
               {"欧式传统家谱(a3纸张)/普通欧式", "A4", false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.paper);
    QFile::remove(Out());
    messages_.clear();
    WindowPrintRequest request = Request(c.command, "连续打印");
    if (QString::fromUtf8(c.command).startsWith(u"欧式")) request.buttons.clear();
    request.file = Out();
    request.paper = QString::fromUtf8(c.paper);
    request.landscape = c.landscape;
    const WindowPrintResult r = RunWindowPrint(*Frame(), request);
    if (c.page.isEmpty()) {
      EXPECT_EQ(r.jobs, 0);
      EXPECT_FALSE(QFile::exists(Out()));
      EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("所选纸张小于版面，请选择a3横向纸张！")});
      continue;
    }
    EXPECT_EQ(r.jobs, 1);
    const QSizeF page = PdfPageSize(Out());
    EXPECT_NEAR(page.width(), c.page.width(), 1);
    EXPECT_NEAR(page.height(), c.page.height(), 1);
  }
}

// The page-number form chooses its printer once while it is open, but a run
// on another paper asks again: after its A4 pages, the A3 sheet's print
// dialog opens on A3 landscape, and an A4 paper chosen there is refused
// before anything is sent; after a refusal no printer stands chosen, so
// each later press asks again and is refused again, never sending the
// sheet on the A4 printer of the first run.
TEST_F(WindowPaperPrint, ThePageNumberFormAsksAgainForTheSheetsPaper) {
  const QString tooSmall = QStringLiteral("所选纸张小于版面，请选择a3横向纸张！");
  const struct {
    const char* what;
    const char* paper;  // empty: as the dialog opens
    int sheetPresses;   // presses of 打印概况 on the A3 sheet
    int printDialogs;
    QStringList media;
    QStringList messages;
  } cases[] = {
      {"as the dialog opens", "", 1, 2, {"iso_a4_210x297mm portrait", "iso_a3_297x420mm landscape"}, {}},
      {"A4 chosen each time", "A4", 1, 2, {"iso_a4_210x297mm portrait"}, {tooSmall}},
      {"A4 chosen each time, pressed three times", "A4", 3, 4, {"iso_a4_210x297mm portrait"},
       {tooSmall, tooSmall, tooSmall}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.clear();
    WindowPrintRequest request = Request("家谱页码概况", "双面(a4纸张)");
    request.buttons << QStringLiteral("打印概况") << QStringLiteral("单面(a3纸张)");
    for (int press = 0; press < c.sheetPresses; ++press) request.buttons << QStringLiteral("打印概况");
    request.file = Out();
    request.paper = QString::fromUtf8(c.paper);
    const WindowPrintResult r = RunWindowPrint(*Frame(), request);
    EXPECT_EQ(messages_.texts(), c.messages) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(r.printDialogs, c.printDialogs);
    EXPECT_EQ(r.media, c.media) << r.media.join(u'|').toStdString();
    EXPECT_EQ(r.refusedJobs, 0);
  }
}

// Print to file into the database, a hard or symbolic link to it, or the
// file of its log: refused with a message that the file cannot be the
// output, nothing written and the file never opened -- typed into the
// dialog and OK pressed (the dialog stays open for another name; its own
// check would open the file for appending), or handed over by the dialog.
TEST_F(WindowPaperPrint, TheDatabaseIsNeverThePrintOutput) {
  const QString database = DatabasePath();
  const QString hardLink = folder_.file(QStringLiteral("file/hard.pdf"));
  const QString softLink = folder_.file(QStringLiteral("soft.pdf"));
  ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(hardLink).constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(database).constData(), QFile::encodeName(softLink).constData()), 0);
  const QString refusal = QStringLiteral("所选文件是当前数据库，不能作为输出文件，请换一个文件名！");
  for (const bool typed : {true, false}) {
    for (const QString& output : {database, hardLink, softLink, database + QStringLiteral("-wal")}) {
      SCOPED_TRACE((typed ? "typed " : "handed over ") + output.toStdString());
      struct stat before {};
      const bool existed = ::lstat(QFile::encodeName(output).constData(), &before) == 0;
      messages_.clear();
      WindowPrintRequest request = Request("普通苏式", "连续打印");
      bool stayedOpen = false;
      if (typed) {
        request.cancelPrint = true;
        request.workPrintDialog = [&](QPrintDialog* dialog) {
          auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
          auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
          auto* buttons = dialog->findChild<QDialogButtonBox*>();
          ASSERT_TRUE(printers && field && buttons);
          printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
          ASSERT_TRUE(field->isEnabled());
          field->setText(output);
          buttons->button(QDialogButtonBox::Ok)->click();
          stayedOpen = dialog->isVisible();
          dialog->reject();
        };
      } else {
        request.file = output;
      }
      FileOpenWatch watch({database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm")});
      const WindowPrintResult r = RunWindowPrint(*Frame(), request);
      EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "");
      EXPECT_EQ(r.jobs, 0);
      if (typed) {
        // Then the user cancels, and the run says what a cancel says.
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages_.texts().value(0), refusal);
        EXPECT_EQ(messages_.texts().count(refusal), 1);
      } else {
        EXPECT_EQ(messages_.texts(), QStringList{refusal});
      }
      struct stat after {};
      EXPECT_EQ(::lstat(QFile::encodeName(output).constData(), &after) == 0, existed);
      if (existed) {
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
      }
    }
  }
}

}  // namespace

