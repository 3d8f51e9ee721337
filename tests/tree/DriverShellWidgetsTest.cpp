// clanbook-driver shell-widgets: the flat button's setters and its id
// message, the owner-drawn menu's items and drawing, the tab dialog whose
// OK stands a property sheet of two pages for the length of its handling.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

TEST(DriverShellWidgets, TheButtonTheMenuAndTheTabDialog) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    QStringList lines;
  } cases[] = {
      {{"button", "face=#ff0000", "text=#00ff00", "hover-off=1", "spare=7", "show-id=1479"},
       {"box: From uiPushBtnCB...|BUTTON ID : 1479", "face=#ff0000", "text=#00ff00 drawn=1", "hover-off=1",
        "spare=7"}},
      // Separators are no items; every item is 55 wide.
      {{"menu", "打开=57601", "保存=57603"},
       {"item=打开|57601|55x20", "item=保存|57603|55x20", "band=#8e9fff gap=#ffffff second=#8e9fff"}},
      {{"tab"}, {"sheet=Dialog|Dialog at=0,0 visible=1", "after=sheets:0 open=1"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = RunDriverIn(dir.path(), QStringList{"shell-widgets"} + c.args);
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    EXPECT_EQ(out.Lines(), c.lines) << c.args.join(u' ').toStdString();
  }
  const ProcessOutput plain = RunDriverIn(dir.path(), {"shell-widgets", "button"});
  EXPECT_TRUE(plain.Lines().contains("hover-off=0")) << plain.out.toStdString();
  // The hover cursor is the hand (Qt::PointingHandCursor, 13) once set; none before.
  EXPECT_FALSE(plain.out.contains("hover-cursor=")) << plain.out.toStdString();
  const ProcessOutput hand = RunDriverIn(dir.path(), {"shell-widgets", "button", "hover-cursor=13"});
  EXPECT_TRUE(hand.Lines().contains("hover-cursor=13")) << hand.out.toStdString();
  for (const QStringList& bad : {QStringList{"shell-widgets"}, QStringList{"shell-widgets", "button", "face=红"},
                                 QStringList{"shell-widgets", "button", "hover-cursor=99"},
                                 QStringList{"shell-widgets", "menu", "打开"}, QStringList{"shell-widgets", "tab", "x"}})
    EXPECT_EQ(RunDriverIn(dir.path(), bad).exitCode, 2) << bad.join(u' ').toStdString();
}

}  // namespace
