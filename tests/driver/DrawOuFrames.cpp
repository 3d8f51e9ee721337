// The Ou-style book's page frames on the driver's page, without a genealogy:
// a frame kind by name (Classic, Customer, Picture) and the side (1 front,
// 0 back). The page is the third (front) or fourth (back) of a run begun
// under 正面 on page 1 and frames generation 5 of a book laid out with the
// built-in settings (page 178 x 270 mm, margins 17 and 11 mm), both fish
// tails and the page number at the foot. Reports each frame drawn as
// frame=PAGE|ROUTINE|PAGENUMBER and the elements in drawing order.
#include "DrawOuFrames.h"
#include "DrawRoutine.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuFrames.h"
#include "styles/ou/OuPageRun.h"

int OuMillimetres(double mm) { return int(mm * 72 / 25.4); }

// A glyph size typed in points, in half device units of a surface of `dpi`.
int OuGlyph(int points, int dpi) { return points * dpi / 72 / 2; }

OuLayoutValues OuDriverLayout(const CPrintRX& rx) {
  OuLayoutValues l;
  l.frontMargin = OuMillimetres(17);
  l.backMargin = OuMillimetres(11);
  l.topMargin = OuMillimetres(35);
  l.pageWidth = int(178 * 72 / 25.4 - 45);
  l.pageHeight = OuMillimetres(270);
  l.fishTailPos = OuMillimetres(58);
  l.hallNamePos = OuMillimetres(243);
  l.addressPos = OuMillimetres(26);
  l.bookNamePos = OuMillimetres(-8);
  l.topBarPos = OuMillimetres(30);
  l.nameBarPos = OuMillimetres(25);
  l.addressFontSize = OuGlyph(12, rx.dpi);
  l.firstPageNumber = 1;
  l.frontFirst = true;
  l.bookName = QStringLiteral("陈氏宗谱");
  l.volumeNumber = QStringLiteral("卷一");
  l.hallName = QStringLiteral("颍川");
  l.address = QStringLiteral("福建莆田");
  l.frontDate = QStringLiteral("甲子年续修");
  l.backDate = QStringLiteral("乙丑年续修");
  return l;
}

// The print configuration's defaults in the units its loader gives them:
// rules at 600 dpi, fold-strip glyphs in half units of 600 dpi.
PrintConfig OuDriverConfig() {
  PrintConfig c;
  c.m_strLineOut = QStringLiteral("33");
  c.m_strLineInter = QStringLiteral("16");
  c.m_strBenameWidth = QStringLiteral("116");
  c.m_strJuanWidth = QStringLiteral("116");
  c.m_strDateWidth = QStringLiteral("75");
  c.m_strTangWidth = QStringLiteral("116");
  c.m_strFish = QStringLiteral("1");
  c.m_strPageNumerals = QStringLiteral("0");
  c.m_strBookNameFont = QStringLiteral("宋体");
  c.m_strDateFont = QStringLiteral("宋体");
  c.m_strHallFont = QStringLiteral("宋体");
  return c;
}

namespace {

const std::pair<const char*, OuDecoration OuDecorations::*> kOuFrameKinds[] = {
    {"Classic", &OuDecorations::classic},
    {"Customer", &OuDecorations::customer},
    {"Picture", &OuDecorations::picture},
};

void DrawOuFrame(DrawCall& c) {
  const QString name = c.Text(0);
  const auto kind = std::find_if(std::begin(kOuFrameKinds), std::end(kOuFrameKinds),
                                 [&](const auto& k) { return name == QString::fromUtf8(k.first); });
  if (kind == std::end(kOuFrameKinds)) {
    if (DrawOuStampFrame(c)) return;
    c.Result(QStringLiteral("error"), QStringLiteral("no frame ") + name);
    return;
  }
  const GenealogyData tree;
  const PrintConfig config = OuDriverConfig();
  OuPageRun run(c.surface, tree, OuDriverLayout(c.surface), config);
  const bool front = c.Int(1) != 0;
  run.StartRun();
  run.sequence.pageCounter = front ? 3 : 4;
  QString status;
  run.showStatus = [&status](const QString& text) { status = text; };
  const OuDecoration& pair = run.decorations.*(kind->second);
  run.Decorate(pair, 5);
  for (const OuFrameLogEntry& frame : run.frameLog)
    c.Result(QStringLiteral("frame"), QStringLiteral("%1|%2|%3").arg(frame.page).arg(frame.routine, frame.pageText));
  const OuFramePage page{front, run.PageNumberText(),
                         OuGenerationDateText(tree, config, run.frameValues, 5, front)};
  using Builder = PageFrame (*)(const OuFrameValues&, const OuFramePage&);
  const Builder builders[3][2] = {{OuClassicBackFrame, OuClassicFrontFrame},
                                  {OuCustomerBackFrame, OuCustomerFrontFrame},
                                  {OuPictureBackFrame, OuPictureFrontFrame}};
  const PageFrame frame = builders[kind - std::begin(kOuFrameKinds)][front ? 1 : 0](run.frameValues, page);
  c.Result(QStringLiteral("elements"), frame.Names().join(u','));
  if (!status.isEmpty()) c.Result(QStringLiteral("status"), status);
}

DRAW_ROUTINE("OuPageFrame", "si", DrawOuFrame);

}  // namespace
