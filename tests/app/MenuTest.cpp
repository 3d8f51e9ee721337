// The main window's menu, toolbar and keys as the user meets them.
#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QLabel>
#include <QToolBar>
#include <optional>
#include <gtest/gtest.h>

#include "app/App.h"
#include "shell/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MenuOutline.h"
#include "app/MemberTreePane.h"
#include "TestDoubles.h"
#include "store/TreeListData.h"

namespace {

// The menu after start-up, written out independently of the layout table.
const char* const kExpectedMenu = R"( 族谱管理
  32816 新建族谱(&T)
  32814 打开族谱(&O)
  32961 修改族谱(&C)
  57665 退出程序(&X)
 族人管理
  32783 增加族人(&A)
  32786 修改族人(&M)
  32784 删除族人(&D)
  32835 查找族人(&F)
  32809 展开族谱(&E)
  33196 收缩同级族谱
  32999 查阅家谱
  32941 配偶列表
  -
  33004 打开世系图
  32841 展开世系图
  33006 打印世系图
  -
  32926 设置白色背景
  32912 恢复背景设置
  -
  32934 批删除族人
  32996 世系树显示配置
  1215 族人统计
资料管理
  32841 家谱树输出
  32840 打开家谱树
  33009 干支年管理
  32865 族人图形语音资料
  33028 树形输出族人资料
  -
  33220 文本窗口
信息管理
  32883 显示字辈
  32884 管理字辈
  -
  32944 字体管理
  32897 学历管理
  32898 排行管理
  32899 世代管理
  32900 婚姻管理
  32901 职业管理
  33062 配偶排行
输出打印族谱
  32974 家谱世系图
  33006 宝塔图输出
  苏式世系家谱(a4纸张)
    33083 普通苏式
    33084 苏式小五代
  33036 苏式传统家谱(a3纸张)
  欧式家谱输出(a4纸张)
    33071 普通欧式
    33072 并列配偶
    33073 现代版式
    33077 表格版式
    33075 世系版式
    33076 家族版式
    33082 世代版式
  欧式传统家谱(a3纸张)
    33040 普通欧式
  33018 瓜迭家谱输出(a4纸张)
  32976 树形排列格式
  -
  33090 家谱页码概况
  -
  33051 打印字段配置
家族相册
  32887 族人相册
  32888 家族相册
数据备份
  32936 数据备份
  -
  33088 网络数据库一
  33096 网络数据库二
视图(&V)
  59392 工具栏(&T)
  59393 状态栏(&S)
帮助信息(&H)
  57670 动态帮助(&H)
  57664 关于我们(&A)...)";

// Leading blanks stay in the lines because they carry the depth: two for each level below a menu
// title, so an entry in a submenu starts with four. A "-" stands for a separator.
QStringList ExpectedMenu() { return QString::fromUtf8(kExpectedMenu).split(u'\n'); }

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.InitInstance()); }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CappApp app_;
};

TEST_F(MenuTest, MenuShowsTheTrimmedEntriesInOrder) {
  const QStringList outline = MenuOutline(Frame()->menuBar());
  // Comparing whole lists catches a missing, added, renamed or moved entry alike; on failure the
  // real menu is printed for comparison with the text above.
  EXPECT_EQ(outline, ExpectedMenu()) << outline.join(u'\n').toStdString();
}

TEST_F(MenuTest, RemovedEntriesAreNotInTheMenuButStayDispatchable) {
  const int removed[] = {33226, 33026, 33030, 33034, 33106, 33107, 33098, 33149, 33151, 33171, 33172,
                         33173, 33174, 33175, 33190, 33200, 33191, 33198, 33185, 33186, 33203, 33205,
                         33080, 33193, 33100, 33214, 33179, 33180, 33011, 33060, 5,     32937, 33141,
                         32946, 33147, 33159, 33023, 33024, 33032, 32968};
  const QString outline = MenuOutline(Frame()->menuBar()).join(u'\n');
  for (int id : removed) {
    // The blanks around the number make it match a whole id: 5 is looked for as "  5 ", which
    // 57665 does not contain. Entries in submenus match too, since their four blanks include the
    // two.
    EXPECT_FALSE(outline.contains(QStringLiteral("  %1 ").arg(id))) << id;
    EXPECT_TRUE(Frame()->ActionsFor(id).empty()) << id;
  }
  // A removed entry's command still reaches its handler by id.
  std::optional<int> style;
  // The registered function stands in for the dialog and notes the style code of the request, so
  // nothing opens.
  Frame()->RegisterDialog(QStringLiteral("CDialogEp"),
                          [&](const LaunchRequest& request) { style = request.styleCode; });
  SetOpenGenealogy(Frame()->TreePane()->TreeData(), QStringLiteral("张氏"));
  EXPECT_TRUE(Frame()->SendCommand(ID_OU_TABLE_SPOUSES));
  // An optional without a value is unequal to 4, so this also fails when the command never reaches
  // the registered function.
  EXPECT_EQ(style, 4);
}

TEST_F(MenuTest, ToolbarHasItsSlotsWithToolTips) {
  struct Slot {
    int id;
    const char* tip;
  };
  // The slots in order from left to right; id 0 marks a separator, whose empty tip is not
  // compared.
  const Slot expected[] = {
      {32816, "新建族谱"}, {32814, "打开族谱"}, {32961, "修改族谱"}, {0, ""},
      {32783, "增加族人"}, {32784, "删除族人"}, {32786, "修改族人"}, {0, ""},
      {33028, "输出族人资料"}, {32941, "配偶列表"}, {0, ""},
      {32809, "展开族谱"}, {32835, "查找族人"}, {32865, "族人图形语音资料"},
      {32996, "世系树显示配置"}, {1215, "族人统计"}, {0, ""},
      {33004, "打开世系图"}, {32841, "展开世系图"}, {33006, "打印世系图"}, {0, ""},
      {57664, "关于"}, {57665, "退出"}};
  const QList<QAction*> actions = Frame()->ToolBar()->actions();
  // An ASSERT, since the loop uses the same index for both lists and would read past the expected
  // slots if the toolbar had more actions.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
  for (int i = 0; i < actions.size(); ++i) {
    if (expected[i].id == 0) {
      EXPECT_TRUE(actions[i]->isSeparator()) << i;
      continue;
    }
    // Each button carries its command id in the action's data, which ties the picture to the
    // command.
    EXPECT_EQ(actions[i]->data().toInt(), expected[i].id) << i;
    EXPECT_EQ(actions[i]->toolTip(), QString::fromUtf8(expected[i].tip)) << i;
    EXPECT_FALSE(actions[i]->icon().isNull()) << i;
  }
}

TEST_F(MenuTest, OnlyPaneKeysAreBound) {
  QStringList bound;
  // findChildren goes through all levels below the frame, so a shortcut set on an action in a pane
  // or submenu is found as well as one in the menu bar.
  for (QAction* action : Frame()->findChildren<QAction*>())
    for (const QKeySequence& key : action->shortcuts()) bound << key.toString();
  // Sorted because the order in which the actions are found is of no interest here.
  bound.sort();
  EXPECT_EQ(bound, (QStringList{QStringLiteral("F6"), QStringLiteral("Shift+F6")}));
}

TEST_F(MenuTest, StatusBarShowsTheHint) {
  // Compares just the beginning, so the text after this first hint may change freely.
  EXPECT_TRUE(Frame()->StatusHint()->text().startsWith(
      QStringLiteral("温馨提示:点击左边世系图的节点,在右侧族人信息窗口完善族人其他信息;")));
}

TEST_F(MenuTest, CaptionAndSizeAtStartUp) {
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("族谱编印v1.0 - www.clanbook.example"));
  EXPECT_EQ(Frame()->size(), QSize(1200, 750));
  SetOpenGenealogy(Frame()->TreePane()->TreeData(), QStringLiteral("张氏"));
  // The title is rebuilt on request from the open genealogy's name. The name goes between the dash
  // and the blank: " - www" becomes " -张氏 www".
  Frame()->UpdateTitle();
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("族谱编印v1.0 -张氏 www.clanbook.example"));
}

TEST(DriverMenu, PrintsTheVisibleMenu) {
  QProcess driver;
  // The driver runs as a process of its own, so its menu is built apart from the windows of this
  // test program and must still agree with the same expected text.
  driver.start(QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver"),
               {QStringLiteral("menu")});
  // The limit is in milliseconds, here ten minutes; a driver that does not start or finish ends
  // the test before its exit code is read.
  ASSERT_TRUE(driver.waitForFinished(600000));
  EXPECT_EQ(driver.exitCode(), 0);
  // Output that ends in a line break would give one empty last line, which SkipEmptyParts drops;
  // the expected text has none.
  const QStringList lines =
      QString::fromUtf8(driver.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines, ExpectedMenu());
}

}  // namespace
