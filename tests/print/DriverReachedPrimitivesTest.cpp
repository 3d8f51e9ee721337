// clanbook-driver draw: the surface's plain lines, lighter and side texts,
// texts at the origin or in a rectangle, the font slot choice, the rounded
// frame and the PDF label frame, each drawn alone (600 dpi: a point is
// 600 / 72 device units).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DriverProcess.h"

namespace {

TEST(DriverReachedPrimitives, EachRoutineDrawsWhereItsArgumentsSay) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    QStringList lines;
  } cases[] = {
      {{"SelectFontSlot", "0", "0"}, {"result=0"}},
      {{"SelectFontSlot", "99", "0"}, {"result=-1"}},
      {{"DrawLinePlain", "10", "20", "110", "20"}, {"line @600 83,166 916,166 pen(0 #000000 round round)", "result=0"}},
      {{"DrawLineCurrentPenWide", "10", "20", "110", "20"},
       {"line @600 83,166 916,166 pen(0 #000000 round round)", "result=0"}},
      // in a PDF the wide pen is 20 / 6 = 3 points
      {{"--pdf", "DrawLineCurrentPenWide", "10", "20", "110", "20"},
       {"line @72up 10,822 110,822 pen(3 #000000 flat miter)", "result=0"}},
      // 1.5 times the height, light
      {{"DrawTextLineLight", "100", "100", "10", "10", "甲乙"},
       {"rect @600 833,833 1165,957 0x0 fill(#ffffff)",
        "text @600 833,833 font(宋体 em=124 scale=1.338709677 weight=300 rot=0) cell #000000 \"甲乙\""}},
      // side 2: 30 units to the right; side 1: left by 30 and two glyphs
      {{"DrawTextSide", "100", "100", "10", "10", "甲乙", "2"},
       {"rect @600 863,833 1195,957 0x0 fill(#ffffff)",
        "text @600 863,833 font(宋体 em=124 scale=1.338709677 weight=1000 rot=0) cell #000000 \"甲乙\""}},
      {{"DrawTextSide", "100", "100", "10", "10", "甲乙", "1"},
       {"rect @600 637,833 969,957 0x0 fill(#ffffff)",
        "text @600 637,833 font(宋体 em=124 scale=1.338709677 weight=1000 rot=0) cell #000000 \"甲乙\""}},
      {{"DrawTextAtPosition", "甲"},
       {"rect @600 0,0 100,100 0x0 fill(#ffffff)",
        "text @600 0,0 font(宋体 em=100 scale=1 weight=400 rot=0) cell #000000 \"甲\"", "result=1"}},
      {{"DrawTextInRect", "甲", "0", "0", "100", "100", "0"},
       {"rect @600 0,0 100,100 0x0 fill(#ffffff)",
        "text @600 0,0 font(宋体 em=100 scale=1 weight=400 rot=0) cell #000000 \"甲\"", "result=1"}},
      // centred both ways in 833 x 833 units
      {{"DrawTextInRect", "甲", "0", "0", "100", "100", "3"},
       {"rect @600 366,366 466,466 0x0 fill(#ffffff)",
        "text @600 366,366 font(宋体 em=100 scale=1 weight=400 rot=0) cell #000000 \"甲\"", "result=1"}},
      // the rounded frame's pen is 10 units whatever line width is asked for
      {{"FrameRoundRectAlt", "10", "20", "110", "120", "30", "30", "99"},
       {"rect @600 83,166 916,1000 30x30 pen(10 #000000 round round)"}},
      {{"FrameRoundRectAlt", "10", "20", "110", "120", "30", "30", "1"},
       {"rect @600 83,166 916,1000 30x30 pen(10 #000000 round round)"}},
      // four points outlined, left open between the last and the first; the
      // text 5 points in from the first point
      {{"--pdf", "PdfLabelFrame", "12", "甲乙", "100", "100", "200", "100", "200", "300", "100", "300"},
       {"polyline @72up 100,742 200,742 200,542 100,542 pen(2 #000000 flat round)",
        "text @72up 105,722 font(宋体 em=2 scale=1 weight=400 rot=0) baseline #000000 \"甲\"",
        "text @72up 105,719 font(宋体 em=2 scale=1 weight=400 rot=0) baseline #000000 \"乙\""}},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), QStringList{"draw"} + c.args);
    ASSERT_EQ(run.exitCode, 0) << c.args.join(u' ').toStdString();
    EXPECT_EQ(run.Lines(), c.lines) << c.args.join(u' ').toStdString();
  }
}

}  // namespace
