// The main window's panes and how they are sized.
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"

namespace {

// Starts the whole application for each test, shows its main frame and checks which pane sits in
// which splitter and how large the panes come out. SetUp waits until the window is exposed, so the
// sizes read later are those of a window on screen. The tests then go through Frame(), which asks
// app_ for the window at each call.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app_.InitInstance());
    Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CappApp app_;
};

TEST_F(MainWindowTest, TreeOverBiographyOnTheLeftFormOnTheRight) {
  QSplitter* outer = Frame()->OuterSplitter();
  QSplitter* left = Frame()->LeftSplitter();
  ASSERT_EQ(outer->count(), 2);
  EXPECT_EQ(outer->widget(0), left);
  EXPECT_EQ(outer->widget(1), Frame()->Form());
  ASSERT_EQ(left->count(), 2);
  EXPECT_EQ(left->widget(0), Frame()->TreePane()->PaneWidget());
  EXPECT_EQ(left->widget(1), Frame()->Biography());
  EXPECT_EQ(Frame()->ActivePane(), static_cast<CCommandTarget*>(Frame()->TreePane()));
}

TEST_F(MainWindowTest, RestoredWindowKeepsTheLeftColumnOfItsCreation) {
  const PaneCreationWidths created = Frame()->CreatedWidths();
  // The fraction is cut off, not rounded: a client width of 1200 gives 428 from 428.57.
  EXPECT_EQ(created.leftColumn, static_cast<int>(created.clientWidth / 2.8));
  EXPECT_EQ(Frame()->OuterSplitter()->sizes().at(0), created.leftColumn);
  const int cy = Frame()->height() - Frame()->menuBar()->height();
  // The division by 6 is in whole numbers and comes first: a height of 720 gives 120, then 600,
  // then 521.
  EXPECT_EQ(Frame()->LeftSplitter()->sizes().at(0), static_cast<int>(((cy / 6) * 5) / 1.15));

  // A dragged divider goes back to its place at the next resize.
  Frame()->OuterSplitter()->setSizes({created.leftColumn + 100, 400});
  Frame()->resize(1100, 700);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Frame()->OuterSplitter()->sizes().at(0) == created.leftColumn; }, 60000))
      << "the dragged divider stays at " << Frame()->OuterSplitter()->sizes().at(0);
}

}  // namespace
