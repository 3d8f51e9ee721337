/*
 * Sets up a page on which tests of column layout can check where text would go without drawing it.
 * The constructor fixes the layout numbers and the genealogy, and SetUp opens the printer page
 * before a case runs. Context then swaps the drawing routines for lambdas that append their
 * arguments to one shared log, which Places turns into text. PdfContext keeps the surface's own
 * routines instead.
 */
#include "OuColumnPage.h"

OuColumnPage::OuColumnPage() {
  values.geometry.topMargin = 100;
  values.geometry.frontMargin = 30;
  values.geometry.backMargin = 40;
  values.geometry.frameWidth = 480;
  values.geometry.frameBottom = 780;
  values.frontRightEdge = 465;
  values.backRightEdge = 445;
  values.topBarPos = 110;
  values.nameBarPos = 60;
  values.columnChars = 24;
  values.columnSpacing = 20;
  values.bodyFontSize = 40;
  values.nameFontSize = 60;
  values.topTextFontSize = 50;
  values.pictureChars = 2;
  values.pictureHeight = 70;
  values.startGeneration = 1;
  values.endGeneration = 3;

  AddOuColumnFamily(family);
  PrintConfig& config = family.tree.Config();
  config.m_strLeftDiffer2 = QStringLiteral("7");
  config.m_strTitleFont = QStringLiteral("黑体");
  config.m_strNameFont = QStringLiteral("楷体");
  config.m_strGeneFontWidth = QStringLiteral("50");
}

void OuColumnPage::SetUp() {
  CPrintRX& s = rs.surface;
  s.SetMainFontName(QStringLiteral("宋体"));
  s.SetNameFontSize(values.nameFontSize);
  // A failed ASSERT here leaves SetUp at once, and GoogleTest then skips the test body.
  ASSERT_EQ(s.OpenPrinter(), 0);
  ASSERT_EQ(s.StartDoc(), 0);
  ASSERT_EQ(s.StartPage(), 0);
  rs.Clear();
}

OuColumnContext OuColumnPage::Context() {
  OuColumnContext c(rs.surface, values, family.tree, family.tree.Config(), run);
  c.minGeneration = 1;
  auto columns = [this](const char* name) {
    // The returned lambda owns its copy of the name but holds the fixture by pointer, so the
    // context must not outlive the fixture.
    return [this, routine = QString::fromLatin1(name)](CPrintRX& rx, int x, int y, int step, int count, QString text,
                                                        int w, int h, QString face) {
      // The two zeros fill limit and portrait, so that the name size lands in surfaceNameSize.
      drawn.push_back({routine, x, y, step, count, text, w, h, face, 0, 0, rx.nameFontSize});
      return x - 50;
    };
  };
  auto flow = [this](const char* name) {
    return [this, routine = QString::fromLatin1(name)](CPrintRX&, FlowArgs a) {
      drawn.push_back({routine, a.x, a.y, a.columnStep, a.perColumn, a.text, a.glyphWidth, a.glyphStep, QString(),
                       a.limitX});
      // Evaluated at each call, so a case may change more or flowReturn after building the
      // context.
      return Flowed(a.x);
    };
  };
  auto plain = [this](const char* name) {
    return [this, routine = QString::fromLatin1(name)](CPrintRX&, FlowArgs a) {
      drawn.push_back({routine, a.x, a.y, a.columnStep, a.perColumn, a.text, a.glyphWidth, a.glyphStep, QString(),
                       a.limitX, a.growColumn});
      return Flowed(a.x);
    };
  };
  c.draws.faceOu = columns("faceOu");
  c.draws.face = columns("face");
  c.draws.faceSpaced = columns("faceSpaced");
  c.draws.full = columns("full");
  c.draws.ou = flow("ou");
  c.draws.ouSmall = flow("ouSmall");
  c.draws.ouFixedFont = flow("ouFixedFont");
  c.draws.plain = plain("plain");
  c.draws.plain2 = plain("plain2");
  c.draws.cell = [this](CPrintRX&, int x, int y, int step, int count, QString text, int w, int h, int cell) {
    drawn.push_back({QStringLiteral("cell"), x, y, step, count, text, w, h, QString(), cell});
  };
  return c;
}

FlowOutcome OuColumnPage::Flowed(int x) const {
  FlowOutcome out;
  // With x 465 and the default flowReturn the result is 365. While more stays set, every flow
  // reports a rest, however often it is continued.
  out.code = more ? 2 : 0;
  out.remainder = more ? QStringLiteral("余下") : QString();
  out.result = x + flowReturn;
  return out;
}

OuColumnContext OuColumnPage::PdfContext() {
  // EXPECT, since ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(pdf.surface.OpenPrinter(), 0);
  EXPECT_EQ(pdf.surface.StartPage(), 0);
  pdf.Clear();
  OuColumnContext c(pdf.surface, values, family.tree, family.tree.Config(), run);
  c.minGeneration = 1;
  return c;
}

QString OuColumnPage::Places() const {
  QStringList out;
  for (const OuDrawn& d : drawn) out << QStringLiteral("%1(%2,%3)").arg(d.routine).arg(d.x).arg(d.y);
  return out.join(u' ');
}
