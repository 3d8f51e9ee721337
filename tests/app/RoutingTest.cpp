// Which object runs a command, what is greyed, and the launchers with their
// open-genealogy tests.
#include <QAction>
#include <QTest>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <QFile>

#include "app/App.h"
#include "app/InfoPage.h"
#include "chart/dialog/DialogPic.h"
#include "shell/CommandIds.h"
#include "shell/CommandRouter.h"
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "shell/MenuLayout.h"
#include "AppTestSupport.h"
#include "TestDoubles.h"
#include "platform/dialog/TemplateDialog.h"
#include "TestSupport.h"

namespace {

// The ids of every command entry of the menu, in menu order.
void CollectCommandIds(const std::vector<MenuItem>& items, std::vector<int>& out) {
  // Popups are walked in place, which keeps menu order, and entries of other kinds are skipped. An
  // id that occurs in several places is collected once for each.
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Command) out.push_back(item.id);
    if (item.kind == MenuItem::Popup) CollectCommandIds(item.items, out);
  }
}
std::vector<int> MenuCommandIds() {
  std::vector<int> ids;
  CollectCommandIds(MainMenuLayout(), ids);
  return ids;
}

// Starts the application with a fake tree pane and a visible main window, so that commands run
// through the real frame while the tree's part is written to log_. Each test gets its own
// application, with no genealogy open.
class FrameRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_ = new FakeTreePane(&log_);
    // A failed ASSERT in SetUp() makes googletest skip the test body, so the tests can use Frame()
    // without checking it.
    ASSERT_TRUE(app_.InitInstance(tree_));
    Frame()->show();
    // Waits until the window is really on screen, since the tests click into its panes and ask
    // whether pages are visible. The 60 seconds are a limit, not a delay.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  // True when no action of the id, menu entry or toolbar button, is disabled. An id without
  // actions records a failure and still returns true, because the loop has nothing to reject.
  bool Enabled(int id) {
    const auto actions = Frame()->ActionsFor(id);
    EXPECT_FALSE(actions.empty()) << id;
    for (QAction* action : actions)
      if (!action->isEnabled()) return false;
    return true;
  }
  // The point is relative to the widget's own corner. Tests use the click to make a pane the
  // active one.
  void ClickInto(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 40)); }

  // log_ is declared before app_ because the fake tree keeps a pointer to it. Members are
  // destroyed in reverse order, so the application goes first and the log outlives it.
  QStringList log_;
  FakeTreePane* tree_ = nullptr;
  CappApp app_;
};

TEST_F(FrameRoutingTest, CommandsWithoutAHandlerAreGreyed) {
  // With a tree that handles nothing and no features registered, only the
  // shell's own commands, the frame's commands and the features the frame
  // builds in are available (a feature a line).
  const std::set<int> available = {
      ID_APP_EXIT, ID_APP_ABOUT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_NEW_GENEALOGY, ID_OPEN_GENEALOGY,
      ID_RENAME_GENEALOGY, ID_EXPAND_GENEALOGY, ID_COLLAPSE_GENERATION, ID_OPEN_TREE_FILE,
      ID_TREE_DISPLAY_SETTINGS, ID_START_CONVERTER, ID_HELP_FINDER, ID_BACKUP_DATABASE,
      ID_SPOUSE_LIST,                                // spouse list
      ID_PRINT_FIELD_SETTINGS,                       // print configuration
      ID_SU_PLAIN, ID_SU_FIVE_GENERATIONS,           // Su-style output
      ID_OU_PLAIN, ID_OU_PARALLEL_SPOUSES, ID_OU_MODERN, ID_OU_TABLE, ID_OU_LINEAGE, ID_OU_FAMILY,
      ID_OU_GENERATION,                              // Ou-style output
      ID_OU_A3_PLAIN,                                // A3 Ou-style output
      ID_GUA,                                        // Gua-style output
      ID_NETWORK_DATABASE_1, ID_NETWORK_DATABASE_2,  // network databases
      ID_OCCUPATION_LIST, ID_MARRIAGE_LIST, ID_EDUCATION_LIST, ID_RANK_LIST, ID_SPOUSE_ORDER_LIST,
      ID_FONT_LIST, ID_GENERATION_LIST, ID_MANAGE_GENERATION_NAMES, ID_SHOW_GENERATION_NAMES,
      ID_MEMBER_QUERY,                               // word lists, generation names, member query
      ID_MEMBER_STATISTICS, ID_MEMBER_ALBUM, ID_FAMILY_ALBUM, ID_MEMBER_PICTURES,
      ID_TEXT_WINDOW,                                // statistics, albums, pictures, text window
      ID_EXPORT_MEMBER_TREE,                         // tree-order member list
      ID_OPEN_LINEAGE_CHART, ID_EXPAND_LINEAGE_CHART,  // lineage chart
      ID_PRINT_LINEAGE_CHART,                        // lineage chart printing
      ID_SU_A3,                                      // A3 Su-style book
      ID_WORD_LINEAGE, ID_WORD_TREE_LAYOUT,          // Word and text outputs
      ID_PAGE_OVERVIEW,                              // page-number output
  };
  // Checks both directions: a listed id must be enabled and an unlisted one greyed. An id in the
  // set that has no menu entry is not looked at here, and a feature newly built into the frame
  // needs its id added above.
  for (int id : MenuCommandIds()) EXPECT_EQ(Enabled(id), available.count(id) == 1) << id;
}

// ID_ADD_MEMBER has a handler in the tree alone, ID_EXPAND_GENEALOGY in both the tree and the
// frame, and ID_SPOUSE_LIST in the frame. Moving the active pane therefore shows who is asked
// first and what is left when the tree is not asked.
TEST_F(FrameRoutingTest, TreeCommandsGreyWhileAnotherPaneIsActive) {
  tree_->Handle(ID_ADD_MEMBER);
  tree_->Handle(ID_EXPAND_GENEALOGY);
  Frame()->SetCommandHandler(ID_EXPAND_GENEALOGY, [&] { log_ << "frame 32809"; });
  Frame()->SetCommandHandler(ID_SPOUSE_LIST, [&] { log_ << "frame 32941"; });
  SetOpenGenealogy(Frame()->TreePane()->TreeData(), QStringLiteral("张氏"));
  EXPECT_TRUE(Enabled(ID_ADD_MEMBER));

  ClickInto(Frame()->Form());
  EXPECT_EQ(Frame()->ActivePane(), Frame()->Form());
  EXPECT_FALSE(Enabled(ID_ADD_MEMBER));  // menu entry and toolbar button
  EXPECT_TRUE(Enabled(ID_EXPAND_GENEALOGY));
  EXPECT_TRUE(Enabled(ID_SPOUSE_LIST));
  Frame()->SendCommand(ID_EXPAND_GENEALOGY);
  // With the form active neither the pane nor the frame handles the id, so SendCommand() returns
  // false and the log gains nothing.
  EXPECT_FALSE(Frame()->SendCommand(ID_ADD_MEMBER));

  ClickInto(Frame()->Biography());
  EXPECT_EQ(Frame()->ActivePane(), Frame()->Biography());
  EXPECT_FALSE(Enabled(ID_ADD_MEMBER));

  ClickInto(tree_);
  EXPECT_TRUE(Enabled(ID_ADD_MEMBER));
  Frame()->SendCommand(ID_EXPAND_GENEALOGY);
  Frame()->SendCommand(ID_ADD_MEMBER);
  // The same command reached the frame while the form was active and the tree once the tree was
  // clicked: the active pane comes before the frame. The refused ID_ADD_MEMBER left no entry
  // between them.
  EXPECT_EQ(log_, (QStringList{"frame 32809", "tree 32809", "tree 32783"}));
}

// The biography follows the tree and the form precedes it: one step forward and two back pass
// through the tree and end on the form.
TEST_F(FrameRoutingTest, TheKeysMoveBetweenPanes) {
  EXPECT_EQ(Frame()->ActivePane(), static_cast<CCommandTarget*>(tree_));
  Frame()->SendCommand(ID_NEXT_PANE);
  EXPECT_EQ(Frame()->ActivePane(), Frame()->Biography());
  Frame()->SendCommand(ID_PREV_PANE);
  Frame()->SendCommand(ID_PREV_PANE);
  EXPECT_EQ(Frame()->ActivePane(), Frame()->Form());
}

TEST_F(FrameRoutingTest, RepeatedMenuEntriesRunTheSameCommand) {
  SetOpenGenealogy(Frame()->TreePane()->TreeData(), QStringLiteral("张氏"));
  // Replaces the frame's own handler, which would open the chart settings dialog, with one that
  // just writes to the log.
  Frame()->SetCommandHandler(ID_EXPAND_LINEAGE_CHART, [&] { log_ << "chart"; });
  const auto actions = Frame()->ActionsFor(ID_EXPAND_LINEAGE_CHART);
  QStringList texts;
  for (QAction* action : actions) {
    texts << action->text();
    action->trigger();
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("展开世系图")));
  EXPECT_TRUE(texts.contains(QStringLiteral("家谱树输出")));
  // One log entry per action shows that each trigger ran the command exactly once.
  EXPECT_EQ(log_.size(), static_cast<qsizetype>(actions.size()));  // two menu entries, one button
}

// The toolbar is switched through its menu action and the status bar through SendCommand(). The
// check mark has to follow the bar's state by either route.
TEST_F(FrameRoutingTest, ViewCommandsShowAndHideTheBars) {
  EXPECT_TRUE(Frame()->ActionsFor(ID_VIEW_TOOLBAR).front()->isChecked());
  Frame()->ActionsFor(ID_VIEW_TOOLBAR).front()->trigger();
  EXPECT_TRUE(Frame()->ToolBar()->isHidden());
  EXPECT_FALSE(Frame()->ActionsFor(ID_VIEW_TOOLBAR).front()->isChecked());
  Frame()->SendCommand(ID_VIEW_STATUS_BAR);
  EXPECT_TRUE(Frame()->statusBar()->isHidden());
  EXPECT_FALSE(Frame()->ActionsFor(ID_VIEW_STATUS_BAR).front()->isChecked());
}

// The open-genealogy test of each warning text, through a launcher or a
// frame command whose feature a test double stands in for.
struct RefusalCase {
  int id;
  const char* dialog;  // null: a frame handler
  // Compared exactly, including the spaces before the exclamation mark.
  const char* warning;
};

// googletest finds this by argument-dependent lookup and uses it to describe a parameter. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << "command " << c.id; }

class OpenGenealogyTest : public FrameRoutingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OpenGenealogyTest, RefusesWithoutAGenealogyAndRunsWithOne) {
  const RefusalCase c = GetParam();
  int runs = 0;
  // A launcher is caught by registering a double under its dialog's class name, a frame command by
  // replacing its handler. Both count into runs, so the checks below serve either kind.
  if (c.dialog)
    Frame()->RegisterDialog(QString::fromLatin1(c.dialog), [&](const LaunchRequest&) { ++runs; });
  else
    Frame()->SetCommandHandler(c.id, [&] { ++runs; });
  // The command is enabled although no genealogy is open: the refusal comes as a message when it
  // is chosen, not as a greyed entry.
  EXPECT_TRUE(Enabled(c.id));
  ScriptedMessages messages;
  Frame()->ActionsFor(c.id).front()->trigger();
  // This has to be an ASSERT, because the lines below index the first message.
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.warning));
  EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("提示"));
  EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(runs, 0);

  SetOpenGenealogy(Frame()->TreePane()->TreeData(), QStringLiteral("张氏"));
  Frame()->ActionsFor(c.id).front()->trigger();
  EXPECT_EQ(runs, 1);
  // The count is still the one from the refusal, so the second trigger ran without another
  // warning.
  EXPECT_EQ(messages.shown().size(), 1u);
}

// The wording differs between commands, so each row carries its own text. Rows with a null dialog
// are the commands run by a frame handler.
INSTANTIATE_TEST_SUITE_P(
    Warnings, OpenGenealogyTest,
    ::testing::Values(RefusalCase{ID_OU_PLAIN, "CDialogEp", "请打开家谱   !"},
                      RefusalCase{ID_EDUCATION_LIST, "CDialogStudy", "请先新建或打开族谱   !"},
                      RefusalCase{ID_OPEN_LINEAGE_CHART, nullptr, "请先打开族谱   !"},
                      RefusalCase{ID_MANAGE_GENERATION_NAMES, "CDialogBf", "请新建或打开家谱   !"},
                      RefusalCase{ID_OCCUPATION_LIST, "CDialogGuan", "请先新建或打开族谱   !"},
                      RefusalCase{ID_MARRIAGE_LIST, "CDialogMarry", "请先新建或打开族谱   !"},
                      RefusalCase{ID_RANK_LIST, "CDialogListnum", "请先新建或打开族谱   !"},
                      RefusalCase{ID_SPOUSE_ORDER_LIST, "CDialogMarrylist", "请先新建或打开族谱   !"},
                      RefusalCase{ID_FONT_LIST, "CDialogWord", "请先新建或打开族谱   !"},
                      RefusalCase{ID_GENERATION_LIST, "CDialogGene", "请先新建或打开族谱   !"},
                      RefusalCase{ID_TEXT_WINDOW, nullptr, "请先新建或打开族谱   !"},
                      RefusalCase{ID_PRINT_LINEAGE_CHART, nullptr, "请先打开族谱   !"},
                      RefusalCase{ID_SU_A3, "CDialogPrint_su2", "请打开家谱   !"}));

// The chart commands the frame carries: the branch charts without a menu
// entry, and 展开世系图, which opens the chart settings dialog and, after its
// OK, shows the lineage page and arms the bitmap of its next paint.
TEST_F(FrameRoutingTest, TheLineageChartCommandsReachTheLineagePage) {
  // The commands below read and write relative paths such as res/temp.docx and file/, so the empty
  // folder decides that the template is missing and receives the bitmap.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  // True means that a handler took the command, not that it succeeded: here it just shows the
  // warning.
  EXPECT_TRUE(Frame()->SendCommand(ID_BRANCH_CHART_WORD));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请先打开族谱   !")});
  messages.clear();
  SetOpenGenealogy(Frame()->TreePane()->TreeData(), QStringLiteral("张氏"));
  // No template in this folder, and so no chart to show.
  EXPECT_TRUE(Frame()->SendCommand(ID_BRANCH_CHART_WORD));
  EXPECT_TRUE(Frame()->SendCommand(ID_OPEN_BRANCH_CHART_WORD));
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("文件不存在：res/temp.docx"), QStringLiteral("文件不存在：张氏.docx")}));
  QString caption;
  {
    // Must be set up before the command is sent, since the dialog opens and is answered inside
    // SendCommand(). caption lives outside the block so that it can be checked afterwards.
    const auto answer = AnswerNextDialog(-1, [&](QDialog* dialog) {
      caption = dialog->windowTitle();
      // An unchecked cast: it holds as long as the next dialog to open is a CTemplateDialog.
      static_cast<CTemplateDialog*>(dialog)->SendCommand(IDOK);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_EXPAND_LINEAGE_CHART));
  }
  EXPECT_EQ(caption, QStringLiteral("设置图形宽度"));
  auto* page = dynamic_cast<CDialogPic*>(Frame()->Form()->GetPage(CFormTxt::kLineagePage));
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_FALSE(Frame()->Form()->GetPage(CFormTxt::kMemberPage)->PageWidget()->isVisible());
  // The bitmap is written by the page's next paint, which may or may not have happened by now.
  // Either a pending export or the finished file is therefore accepted.
  EXPECT_TRUE(page->Chart().exportPending() || QFile::exists(folder.file(QStringLiteral("file/宝塔.bmp"))));

  // Printing checks the member first: without one selected it refuses
  // before its settings dialog opens.
  messages.clear();
  // The genealogy opened above is still open, so this refusal is about the missing member and not
  // about the genealogy.
  EXPECT_TRUE(Frame()->SendCommand(ID_PRINT_LINEAGE_CHART));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请在左边窗口树选择族人！")});
}

TEST_F(FrameRoutingTest, SomeLaunchersNeedNoGenealogy) {
  const struct {
    int id;
    const char* dialog;
  } cases[] = {{ID_WORD_LINEAGE, "CDialogPrint"},   {ID_WORD_TREE_LAYOUT, "CDialogPrintInfo"},
               {ID_SHOW_GENERATION_NAMES, "CDialogBfd"}, {ID_MEMBER_QUERY, "CDialogChax"},
               {ID_MEMBER_ALBUM, "CDialogRp"},          {ID_FAMILY_ALBUM, "CDialogJp"}};
  ScriptedMessages messages;
  QStringList opened;
  for (const auto& c : cases)
    Frame()->RegisterDialog(QString::fromLatin1(c.dialog),
                            [&](const LaunchRequest& r) { opened << r.dialogClass; });
  for (const auto& c : cases) EXPECT_TRUE(Frame()->SendCommand(c.id)) << c.id;
  // Six launchers were sent and six requests arrived, with no warning shown although no genealogy
  // is open.
  EXPECT_EQ(opened.size(), 6);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FrameRoutingTest, LaunchersHandTheirDialogWhatTheRowSays) {
  std::vector<LaunchRequest> requests;
  for (const char* dialog : {"CDialogPrint_su", "CDialogEp", "CDialogPrintInfo", "CDialogStudy"})
    Frame()->RegisterDialog(QString::fromLatin1(dialog),
                            [&](const LaunchRequest& r) { requests.push_back(r); });
  CTreeListData& tree = Frame()->TreePane()->TreeData();
  SetOpenGenealogy(tree, QStringLiteral("张氏"));
  // The range comes as text, with a leading space in one value and a suffix in the other. The
  // requests must carry the plain numbers 3 and 12.
  Frame()->Commands().SetGenerationRangeSource([](const CTreeListData&) {
    return std::pair<QString, QString>(QStringLiteral(" 3"), QStringLiteral("12世"));
  });
  // The order of these ids fixes the indexes below: requests[0] is the five-generation Su output
  // and requests[3] the education list.
  for (int id : {ID_SU_FIVE_GENERATIONS, ID_OU_GENERATION, ID_WORD_TREE_LAYOUT, ID_EDUCATION_LIST})
    Frame()->SendCommand(id);
  ASSERT_EQ(requests.size(), 4u);

  EXPECT_EQ(requests[0].dialogClass, QStringLiteral("CDialogPrint_su"));
  EXPECT_EQ(requests[0].styleCode, 1);
  EXPECT_EQ(requests[0].genealogyName, QStringLiteral("张氏"));
  // The request points at the pane's own tree data and not at a copy.
  EXPECT_EQ(requests[0].tree, &tree);
  EXPECT_EQ(requests[0].lowestGeneration, 3);
  EXPECT_EQ(requests[0].highestGeneration, 12);

  EXPECT_EQ(requests[1].dialogClass, QStringLiteral("CDialogEp"));
  EXPECT_EQ(requests[1].styleCode, 7);

  EXPECT_EQ(requests[2].styleCode, 2);
  EXPECT_EQ(requests[2].title, QStringLiteral("树形排列格式 "));
  EXPECT_EQ(requests[2].lowestGeneration, 3);

  EXPECT_EQ(requests[3].genealogyName, QStringLiteral("张氏"));
  // A word list gets the genealogy's name but no tree. Its style and generation are unset, which
  // differs from being zero, so a dialog must test them before reading.
  EXPECT_EQ(requests[3].tree, nullptr);
  EXPECT_FALSE(requests[3].styleCode.has_value());
  EXPECT_FALSE(requests[3].lowestGeneration.has_value());
}

TEST_F(FrameRoutingTest, PostedSelectionReachesTheBiographyAfterTheSender) {
  int composed = 0;
  // Stands in for the real composer, counting its calls and returning a fixed text that can be
  // recognised in the pane.
  Frame()->Biography()->SetComposer([&](CTreeListData*) {
    ++composed;
    return QStringLiteral("张三，字伯仁。");
  });
  // With a direct connection the composer would run inside this emit and the count would already
  // be 1 on the next line. The queued call waits for processEvents().
  emit Frame()->PaneMessages().MemberSelectedToBiography();
  EXPECT_EQ(composed, 0);  // queued: not yet
  QCoreApplication::processEvents();
  EXPECT_EQ(composed, 1);
  EXPECT_EQ(Frame()->Biography()->Text(), QStringLiteral("张三，字伯仁。"));
}

}  // namespace
