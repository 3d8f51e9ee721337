// Printing from the main window, offscreen, as a user prints: each print
// command of the menu opened from its entry, its buttons pressed, the
// system's print dialog answered with a file, a CUPS queue or Cancel; and
// the member page's add buttons with the biography pane after an add.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "CupsServer.h"
#include "TestSupport.h"
#include "VisualCompare.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "booktext/BiographyComposer.h"
#include "app/Dialog1.h"
#include "app/DialogInfo.h"
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "platform/IniFile.h"
#include "print/PrintSpooler.h"
#include "print/dialog/PrintDialogChooser.h"
#include "platform/dialog/TemplateDialog.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "tree/TreeList.h"

namespace {

// 王氏: 王德 - 王明 - 王文, and 王德 - 王亮: generations 1 to 3.
class WindowPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scheduler, when it can run, is the one every print dialog of this
    // binary talks to, so it starts before the first dialog.
    CupsServer::Instance();
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("王氏")));
    ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("王氏"), data.OpenOptions()));
    for (const auto& [parent, name] : {std::pair{"王氏", "王德"}, std::pair{"王德", "王明"},
                                       std::pair{"王德", "王亮"}, std::pair{"王明", "王文"}}) {
      const QString p = QString::fromUtf8(parent);
      TreeItem* item = p == u"王氏" ? data.Tree().GetRootItem()
                                     : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), p);
      ASSERT_NE(item, nullptr) << parent;
      data.Tree().SelectItem(item);
      ASSERT_TRUE(data.AddMember(QString::fromUtf8(name), 0));
    }
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    saved_ = CurrentPrintSpooler();
    InstallPrintDialogChooser(Frame());
    messages_.clear();
  }
  void TearDown() override { SetPrintSpooler(saved_); }

  CMainFrame* Frame() { return app_.MainFrame(); }
  void UsePdfMode(bool pdf) {
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), pdf ? QStringLiteral("1") : QStringLiteral("0"),
                         QStringLiteral(".\\key.ini"));
    tree_->Config().m_nPrintPdf = pdf ? 1 : 0;
  }
  WindowPrintResult Run(WindowPrintRequest request) {
    request.genealogy = QStringLiteral("王氏");
    if (tree_->GenealogyName() != request.genealogy) {
      tree_->OpenGenealogy(request.genealogy, tree_->OpenOptions());
      QApplication::processEvents();
    }
    return RunWindowPrint(*Frame(), request);
  }
  // The chart prints what the chart tab shows: 打开世系图 first.
  void OpenChart() {
    WindowPrintRequest open;
    open.command = QStringLiteral("打开世系图");
    Run(open);
  }
  // The biography pane's text for a member, as the pane composes it.
  QString Biography(const char* name) const {
    return ComposeMemberBiographyText(*tree_, tree_->Config(), QString::fromUtf8(name)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  QString Out() const { return folder_.file(QStringLiteral("out.pdf")); }
  QString AppPdf() const { return folder_.file(QStringLiteral("file/app.pdf")); }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
  PrintSpooler saved_;
};

QStringList Names(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromUtf8(n);
  return out;
}

enum class Output { File, PdfMode, CancelPrint, CancelDialog };

// Every print command of the menu that is enabled, through its dialog.
TEST_F(WindowPrint, EachPrintCommandOfTheMenuPrintsWhatItShouldAndNothingWhenCancelled) {
  const struct Case {
    const char* what;
    const char* command;
    const char* select;
    QStringList buttons;
    QList<std::pair<QString, QString>> fields;
    Output output;
    int jobs;              // print jobs handed on
    QStringList names;     // in the pages; empty: nothing may be written
    QStringList messages;  // exactly these message boxes
  } cases[] = {
      {"Su book, default print button", "普通苏式", nullptr, {}, {}, Output::File, 1, Names({"王德", "王明", "王亮", "王文"}), {}},
      {"Su book, 连续打印", "普通苏式", nullptr, Names({"连续打印"}), {}, Output::File, 1, Names({"王德", "王文"}), {}},
      {"Su book, 世系分支打印 of 王明", "普通苏式", "王明", Names({"世系分支打印"}), {}, Output::File, 1,
       Names({"王明", "王文"}), {}},
      {"Su small five: layout pass, then print", "苏式小五代", nullptr, Names({"连续打印排版", "连续打印"}),
       {{"结束世代", "2"}}, Output::File, 2, Names({"王德", "王明"}), Names({" 排版比较慢，请等待！ ", "排版成功 ！ "})},
      {"Su book in PDF mode", "普通苏式", nullptr, Names({"连续打印"}), {}, Output::PdfMode, 0,
       Names({"王德", "王明", "王文"}), Names({"输出文件 app.pdf， 文件保存到file目录！ "})},
      {"Su book, generations without members", "普通苏式", nullptr, Names({"连续打印"}),
       {{"起始世代", "40"}, {"结束世代", "45"}}, Output::File, 0, {}, Names({"没有可打印的族人！"})},
      {"Su book in PDF mode, generations without members", "普通苏式", nullptr, Names({"连续打印"}),
       {{"起始世代", "40"}, {"结束世代", "45"}}, Output::PdfMode, 0, {}, Names({"没有可打印的族人！"})},
      {"Su book, print dialog cancelled", "普通苏式", nullptr, {}, {}, Output::CancelPrint, 0, {},
       Names({" 打印机打开失败！ "})},
      {"Su form closed", "普通苏式", nullptr, {}, {}, Output::CancelDialog, 0, {}, {}},
      {"lineage chart of 王德", "宝塔图输出", "王德", {}, {}, Output::File, 1, Names({"王德", "王明", "王文"}), {}},
      {"lineage chart, settings cancelled", "宝塔图输出", "王德", {}, {}, Output::CancelDialog, 0, {}, {}},
      {"lineage chart, print dialog cancelled", "宝塔图输出", "王德", {}, {}, Output::CancelPrint, 0, {},
       Names({" 打印机打开失败！ "})},
      // A new folder's forms open on their 普通设置: nothing typed but the
      // headings, which the fold strip carries.
      {"Su book with typed headings", "普通苏式", nullptr, {}, {{"家谱名称", "王氏族谱"}, {"堂号", "太原堂"}},
       Output::File, 1, Names({"王氏族谱", "太原堂", "王德", "王文"}), {}},
      {"Ou classic book", "普通欧式", nullptr, {}, {}, Output::File, 1, Names({"王德", "王明", "王亮", "王文"}), {}},
      {"Ou classic book with typed headings", "普通欧式", nullptr, {}, {{"家谱名称", "王氏族谱"}, {"堂号", "太原堂"}},
       Output::File, 1, Names({"王氏族谱", "太原堂", "王德", "王文"}), {}},
      {"Ou classic book, branch of 王明", "普通欧式", "王明", {}, {}, Output::File, 1, Names({"王明", "王文"}), {}},
      {"Ou classic book in PDF mode", "普通欧式", nullptr, {}, {}, Output::PdfMode, 0,
       Names({"王德", "王明", "王亮", "王文"}), Names({"输出文件 app.pdf， 文件保存到file目录！ "})},
      {"Ou book, print dialog cancelled", "普通欧式", nullptr, {}, {}, Output::CancelPrint, 0, {},
       Names({" 打印机打开失败！ "})},
      {"print configuration closed", "打印字段配置", nullptr, {}, {}, Output::CancelDialog, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(Out());
    QFile::remove(AppPdf());
    UsePdfMode(c.output == Output::PdfMode);
    if (QString::fromUtf8(c.command) == u"宝塔图输出") OpenChart();
    messages_.clear();
    WindowPrintRequest request;
    request.command = QString::fromUtf8(c.command);
    // The continuous runs print the selected member's branch: the founder's is the whole book.
    request.select = QString::fromUtf8(c.select ? c.select : "王德");
    request.buttons = c.buttons;
    request.fields = c.fields;
    request.file = Out();
    request.cancelPrint = c.output == Output::CancelPrint;
    request.cancelDialog = c.output == Output::CancelDialog;
    const WindowPrintResult r = Run(request);
    EXPECT_TRUE(r.commandFound);
    EXPECT_TRUE(r.dialogOpened);
    EXPECT_TRUE(r.buttonFound);
    EXPECT_TRUE(r.missingFields.isEmpty()) << r.missingFields.join(u',').toStdString();
    EXPECT_EQ(messages_.texts(), c.messages) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(r.jobs, c.jobs);
    const QString written = c.output == Output::PdfMode ? AppPdf() : Out();
    if (c.names.isEmpty()) {
      EXPECT_EQ(r.jobs, 0);
      EXPECT_FALSE(QFile::exists(Out()));
      EXPECT_FALSE(QFile::exists(AppPdf()));
      continue;
    }
    const int pages = PdfPageCount(written);
    EXPECT_GT(pages, 0);
    if (c.output == Output::File) {
      // The printer chosen once serves every run of the form.
      EXPECT_EQ(r.printDialogs, 1);
      if (c.jobs == 1) {
        EXPECT_EQ(r.pages, pages);
      }
    }
    const QString text = PdfText(written);
    for (const QString& name : c.names) EXPECT_TRUE(text.contains(name)) << name.toStdString();
  }
}

// A print that will place nobody says so before the print dialog asks for a
// printer, in every book that can say it: who is printed (the selected
// member's branch, the generations typed) is known before. 王文 has no
// children: his branch holds nobody without 当前节点 and himself with it.
TEST_F(WindowPrint, NobodyToPrintIsSaidBeforeAPrinterIsAskedFor) {
  const struct Case {
    const char* what;
    const char* command;
    const char* button;  // empty: the form's print button
    QList<std::pair<QString, QString>> fields;
    bool nobody;
  } cases[] = {
      {"Gua book", "瓜迭家谱输出(a4纸张)", "", {}, true},
      {"Su book, branch", "普通苏式", "世系分支打印", {{"当前节点", "0"}}, true},
      {"Su book, generations without members", "普通苏式", "连续打印", {{"起始世代", "40"}, {"结束世代", "45"}}, true},
      {"Su small five, branch layout pass", "苏式小五代", "世系分支排版", {{"当前节点", "0"}}, true},
      {"A3 Su book, branch", "苏式传统家谱(a3纸张)", "世系分支打印", {{"当前节点", "0"}}, true},
      {"A3 Su book, generations without members", "苏式传统家谱(a3纸张)", "连续打印",
       {{"起始世代", "40"}, {"结束世代", "45"}}, true},
      {"Ou book, branch", "普通欧式", "世系分支打印", {{"当前节点", "0"}}, true},
      {"Ou book, generations without members", "普通欧式", "", {{"起始世代", "40"}, {"结束世代", "45"}}, true},
      {"A3 Ou book, branch", "欧式传统家谱(a3纸张)/普通欧式", "世系分支打印", {{"当前节点", "0"}}, true},
      {"A3 Ou book, generations without members", "欧式传统家谱(a3纸张)/普通欧式", "",
       {{"起始世代", "40"}, {"结束世代", "45"}}, true},
      {"Su book, branch from the member himself", "普通苏式", "世系分支打印", {{"当前节点", "1"}}, false},
      {"Ou book, branch from the member himself", "普通欧式", "世系分支打印", {{"当前节点", "1"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(Out());
    messages_.clear();
    WindowPrintRequest request;
    request.command = QString::fromUtf8(c.command);
    request.select = QStringLiteral("王文");
    if (*c.button) request.buttons = QStringList{QString::fromUtf8(c.button)};
    request.fields = c.fields;
    request.file = Out();
    const WindowPrintResult r = Run(request);
    EXPECT_TRUE(r.dialogOpened);
    EXPECT_TRUE(r.buttonFound);
    EXPECT_TRUE(r.missingFields.isEmpty()) << r.missingFields.join(u',').toStdString();
    if (!c.nobody) {
      EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
      EXPECT_EQ(r.printDialogs, 1);
      EXPECT_EQ(r.jobs, 1);
      EXPECT_TRUE(PdfText(Out()).contains(QStringLiteral("王文")));
      continue;
    }
    EXPECT_EQ(messages_.texts(), Names({"没有可打印的族人！"})) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(r.printDialogs, 0);
    EXPECT_EQ(r.jobs, 0);
    EXPECT_FALSE(QFile::exists(Out()));
  }
}

// A genealogy without members: every book says there is nobody to print
// before the print dialog asks for a printer, the books that walk the member
// tree (现代版式, 表格版式, 世系版式, 家族版式, 表格配偶, the A3 家族版式) as
// the others do.
TEST_F(WindowPrint, AGenealogyWithoutMembersIsSaidToHoldNobodyBeforeAPrinterIsAskedFor) {
  {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("李氏")));
  }
  const struct Case {
    const char* command;
    int commandId;  // a command without a menu entry
  } cases[] = {
      {"普通苏式", 0},         {"普通欧式", 0}, {"并列配偶", 0}, {"现代版式", 0},
      {"表格版式", 0},         {"世系版式", 0}, {"家族版式", 0}, {"世代版式", 0},
      {"表格配偶", 33080},     {"欧式传统家谱(a3纸张)/普通欧式", 0}, {"A3 家族版式", 33179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    QFile::remove(Out());
    messages_.clear();
    WindowPrintRequest request;
    request.genealogy = QStringLiteral("李氏");
    request.command = QString::fromUtf8(c.command);
    request.commandId = c.commandId;
    request.file = Out();
    if (tree_->GenealogyName() != request.genealogy) {
      tree_->OpenGenealogy(request.genealogy, tree_->OpenOptions());
      QApplication::processEvents();
    }
    const WindowPrintResult r = RunWindowPrint(*Frame(), request);
    EXPECT_TRUE(r.dialogOpened);
    EXPECT_EQ(messages_.texts(), Names({"没有可打印的族人！"})) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(r.printDialogs, 0);
    EXPECT_EQ(r.jobs, 0);
    EXPECT_FALSE(QFile::exists(Out()));
  }
}

// The Su form opens on the genealogy's lowest and highest generation.
TEST_F(WindowPrint, TheSuFormShowsTheGenerationsOfTheGenealogy) {
  QString start, end;
  WindowPrintRequest request;
  request.command = QStringLiteral("普通苏式");
  request.cancelDialog = true;
  request.inspect = [&](QDialog* dialog) {
    auto* form = qobject_cast<CTemplateDialog*>(dialog);
    ASSERT_NE(form, nullptr);
    start = form->GetDlgItemText(1226);
    end = form->GetDlgItemText(1227);
  };
  Run(request);
  EXPECT_EQ(start, QStringLiteral("1"));
  EXPECT_EQ(end, QStringLiteral("3"));
}

// A chart value the print cannot be made with is refused at the settings'
// OK, naming its field, before the print dialog asks for a printer; the
// refused value is not stored, so the next print, as the form opens, goes
// through.
TEST_F(WindowPrint, AChartValueIsRefusedBeforeThePrintDialogAndNotStored) {
  const QString keyIni = folder_.file(QStringLiteral("key.ini"));
  const struct Case {
    const char* what;
    QList<std::pair<QString, QString>> fields;
    const char* message;
  } cases[] = {
      {"names too small to read", {{"字体大小", "10"}}, "字体大小设置不正确，请修改！"},
      {"names too large for their rows", {{"字体大小", "400"}}, "字体大小设置不正确，请修改！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenChart();
    const QString stored = IniFile::GetString(QStringLiteral("GPRINT"), QStringLiteral("WIDTH"), QString(), keyIni);
    QFile::remove(Out());
    messages_.clear();
    WindowPrintRequest request;
    request.command = QStringLiteral("宝塔图输出");
    request.select = QStringLiteral("王德");
    request.fields = c.fields;
    request.file = Out();
    const WindowPrintResult refused = Run(request);
    EXPECT_TRUE(refused.dialogOpened);
    EXPECT_EQ(messages_.texts(), Names({c.message})) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(refused.printDialogs, 0);
    EXPECT_EQ(refused.jobs, 0);
    EXPECT_FALSE(QFile::exists(Out()));
    EXPECT_EQ(IniFile::GetString(QStringLiteral("GPRINT"), QStringLiteral("WIDTH"), QString(), keyIni), stored);

    messages_.clear();
    request.fields.clear();
    const WindowPrintResult printed = Run(request);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(printed.printDialogs, 1);
    EXPECT_EQ(printed.jobs, 1);
    EXPECT_TRUE(PdfText(Out()).contains(QStringLiteral("王文")));
  }
}

// The page-number form keeps the values its pages take to its own section:
// choosing its paper (单面, then 双面) leaves the books' [PRINT] keys and the
// genealogy's print settings alone, so the A4 books print the same pages
// after it as before.
TEST_F(WindowPrint, ThePageNumberFormLeavesTheBooksValuesAlone) {
  const QString keyIni = folder_.file(QStringLiteral("key.ini"));
  const auto bookKeys = [&keyIni] {
    QStringList pairs;
    for (const QString& key : IniFile::Keys(QStringLiteral("PRINT"), keyIni))
      pairs << key + u'=' + IniFile::GetString(QStringLiteral("PRINT"), key, QString(), keyIni);
    return pairs;
  };
  const auto pages = [this](const char* command) {
    QFile::remove(Out());
    WindowPrintRequest request;
    request.command = QString::fromUtf8(command);
    request.select = QStringLiteral("王德");
    request.file = Out();
    EXPECT_EQ(Run(request).jobs, 1) << command;
    QList<QImage> images;
    for (int page = 1; page <= PdfPageCount(Out()); ++page) images << RenderPdfPage(Out(), page, 50);
    return images;
  };
  UsePdfMode(false);
  for (const char* book : {"普通苏式", "普通欧式"}) {
    SCOPED_TRACE(book);
    // The book's form on its 普通设置, as a user sets it.
    WindowPrintRequest preset;
    preset.command = QString::fromUtf8(book);
    preset.checkPreset = true;
    preset.cancelDialog = true;
    Run(preset);
    const QStringList keys = bookKeys();
    const PrintConfig held = tree_->Config();
    const QList<QImage> alone = pages(book);
    ASSERT_FALSE(alone.isEmpty());

    WindowPrintRequest index;
    index.command = QStringLiteral("家谱页码概况");
    index.buttons = Names({"单面(a3纸张)", "双面(a4纸张)"});
    index.cancelPrint = true;
    Run(index);
    // The paper's 普通设置 went in, into the form's own section.
    EXPECT_FALSE(
        IniFile::GetString(QStringLiteral("PRINT_PAGE"), QStringLiteral("INDEX_GENE_FONT_WIDTH"), QString(), keyIni)
            .isEmpty());
    EXPECT_EQ(bookKeys(), keys);
    EXPECT_EQ(tree_->Config().m_strGeneFontWidth, held.m_strGeneFontWidth);
    EXPECT_EQ(tree_->Config().m_strLeftDiffer, held.m_strLeftDiffer);
    EXPECT_EQ(tree_->Config().m_strLeftDiffer2, held.m_strLeftDiffer2);
    const QList<QImage> after = pages(book);
    ASSERT_EQ(after.size(), alone.size());
    for (int page = 0; page < after.size(); ++page) EXPECT_TRUE(after[page] == alone[page]) << "page " << page + 1;
  }
}

// The Su book, the Ou book and the chart go through a real CUPS queue: the
// file its device writes is the job's PDF, with the pages and names the run
// printed.
TEST_F(WindowPrint, TheBooksAndTheChartReachACupsQueue) {
  REQUIRE_CUPS();
  UsePdfMode(false);
  for (const char* command : {"普通苏式", "普通欧式", "宝塔图输出"}) {
    SCOPED_TRACE(command);
    cups->ClearJobFile();
    if (QString::fromUtf8(command) == u"宝塔图输出") OpenChart();
    messages_.clear();
    WindowPrintRequest request;
    request.command = QString::fromUtf8(command);
    request.select = QStringLiteral("王德");
    request.queue = QString::fromLatin1(CupsServer::kQueue);
    const WindowPrintResult r = Run(request);
    EXPECT_TRUE(r.queueListed) << "the print dialog lists the CUPS queues";
    EXPECT_EQ(r.jobs, 1);
    EXPECT_EQ(r.refusedJobs, 0);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
    ASSERT_TRUE(cups->WaitUntilIdle());
    EXPECT_EQ(PdfPageCount(cups->JobFile()), r.pages);
    EXPECT_GT(r.pages, 0);
    const QString text = PdfText(cups->JobFile());
    for (const char* name : {"王德", "王明", "王文"}) EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
  }
}

// A queue that refuses the job: the user is told, never with success.
TEST_F(WindowPrint, AJobTheQueueRefusesIsReported) {
  REQUIRE_CUPS();
  UsePdfMode(false);
  ASSERT_TRUE(cups->SetAccepting(false));
  cups->ClearJobFile();
  WindowPrintRequest request;
  request.command = QStringLiteral("普通苏式");
  request.queue = QString::fromLatin1(CupsServer::kQueue);
  const WindowPrintResult r = Run(request);
  ASSERT_TRUE(cups->SetAccepting(true));
  EXPECT_EQ(r.refusedJobs, 1);
  EXPECT_EQ(messages_.texts(), Names({" 打印机打开失败！ "}));
  EXPECT_FALSE(QFile::exists(cups->JobFile()));
}

// 增加兄弟 and 增加子女 of the member page, and 增加族人 of the tree's pop-up:
// the new member stands where he belongs and the panes show him.
TEST_F(WindowPrint, TheAddButtonsAddAndTheBiographyShowsTheNewMember) {
  tree_->OpenGenealogy(QStringLiteral("王氏"), tree_->OpenOptions());
  QApplication::processEvents();
  auto* page = dynamic_cast<CDialogInfo*>(Frame()->Form()->GetPage(CFormTxt::kMemberPage));
  ASSERT_NE(page, nullptr);
  const struct {
    const char* what;
    const char* select;
    int button;  // 0: the tree's 增加族人
    const char* name;
    const char* parent;
  } cases[] = {
      {"增加兄弟 of 王明", "王明", CDialogInfo::kAddBrother, "王新", "王德"},
      {"增加子女 of 王文", "王文", CDialogInfo::kAddChild, "王小", "王文"},
      {"增加族人 under 王亮", "王亮", 0, "王末", "王亮"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TreeItem* selected = tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(),
                                                     QString::fromUtf8(c.select));
    ASSERT_NE(selected, nullptr);
    tree_->Tree().SelectItem(selected);
    tree_->NotifySelection();
    QApplication::processEvents();
    ASSERT_EQ(Frame()->Biography()->Text(), Biography(c.select));
    {
      const auto answer = AnswerDialog(131, [&](CDialogBase* d) {
        d->Item<QLineEdit>(CDialog1::kName)->setText(QString::fromUtf8(c.name));
        d->SendCommand(1);
      });
      if (c.button) page->SendCommand(c.button);
      else tree_->OnAddMember();
    }
    QApplication::processEvents();
    TreeItem* added = tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(),
                                                  QString::fromUtf8(c.name));
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added->parent, nullptr);
    EXPECT_EQ(tree_->GetItemMemberName(added->parent->text), QString::fromUtf8(c.parent));
    EXPECT_EQ(page->GetDlgItemText(CDialogInfo::kMemberName), QString::fromUtf8(c.name));
    EXPECT_EQ(Frame()->Biography()->Text(), Biography(c.name));
    EXPECT_NE(Biography(c.name), Biography(c.select));
  }
}

}  // namespace
