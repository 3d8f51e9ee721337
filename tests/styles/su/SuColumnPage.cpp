/*
 * Fixes the page and geometry numbers that the column cases reckon their expected positions from,
 * and builds flows that log calls instead of drawing. The flows write to the fixture's call log
 * and read its depth fields when called, so a case may set the depths late but must not let the
 * flows outlive the fixture.
 */
#include "SuColumnPage.h"

SuColumnPage::SuColumnPage() {
  g.page.topMargin = 100;
  g.page.frameBottom = 800;
  g.page.frontMargin = 30;
  g.page.backMargin = 40;
  g.page.frameWidth = 500;
  g.brotherDiffer = 40;
  g.textDiffer = 20;
  g.textCount = 20;
  g.textHight = 10;
  g.nameDiffer = 12;
  g.textWidth = 30;
  g.textWidth2 = 45;
  g.textPos = 5;
  g.suPos = 3;
  g.leftDiffer2 = 7;
  g.geneStart = 1;
  g.captionFont = QStringLiteral("黑体");
}

void SuColumnPage::SetUp() {
  CPrintRX& s = rs.surface;
  s.SetMainFontName(QStringLiteral("宋体"));
  s.SetNameFontSize(45);
  ASSERT_EQ(s.OpenPrinter(), 0);
  ASSERT_EQ(s.StartDoc(), 0);
  ASSERT_EQ(s.StartPage(), 0);
  // Drops what opening the page recorded, so a case sees only its own calls.
  rs.Clear();
}

SuColumnFlows SuColumnPage::RecordingFlows(const QString& overflowAt) {
  auto recorder = [this, overflowAt](const char* name) {
    return [this, overflowAt, flow = QString::fromLatin1(name)](CPrintRX&, FlowArgs a) {
      calls.push_back({flow, a.x, a.y, a.limitX, a.text, a.perColumn});
      FlowOutcome out;
      out.code = flow == overflowAt ? 2 : 0;
      // stopped() depends on the code, so the code is set first.
      out.remainder = out.stopped() ? QStringLiteral("余下") : QString();
      // The next column's x: a text at 470 gives 430.
      out.result = a.x - 40;
      if (recordedNameDepth > 0 && a.text.contains(u'[')) out.nameFoot = a.y + recordedNameDepth;
      if (recordedTextDepth > 0) out.foot = a.y + recordedTextDepth;
      return out;
    };
  };
  SuColumnFlows f;
  f.text = recorder("text");
  f.noPhoto = recorder("noPhoto");
  f.noPhotoAligned = recorder("noPhotoAligned");
  f.besidePhoto = recorder("besidePhoto");
  f.besidePhotoAligned = recorder("besidePhotoAligned");
  f.photoColumn = recorder("photoColumn");
  f.photoColumnAligned = recorder("photoColumnAligned");
  f.arrows = recorder("arrows");
  f.fixedFont = recorder("fixedFont");
  f.wideStep = recorder("wideStep");
  f.wideStepFixedFont = recorder("wideStepFixedFont");
  f.shortText = recorder("shortText");
  f.wide = recorder("wide");
  f.foldMetrics = recorder("foldMetrics");
  // This flow returns only the next x, so overflowAt and the depths have no effect on it.
  f.shortColumn = [this](CPrintRX&, int x, int y, int, int, const QString& text, int, int) {
    calls.push_back({QStringLiteral("shortColumn"), x, y, 0, text});
    return x - 40;
  };
  return f;
}
