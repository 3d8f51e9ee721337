// The Ou-style book's page frames on the driver's page, without a genealogy:
// a frame kind by name (Classic, Customer, Picture, Family, FamilyPdf,
// Register, FamilyRange) and the side (1 front, 0 back). The page is the
// third (front) or fourth (back) of a run begun under 正面 on page 1 and
// frames generation 5 of a book laid out with the built-in settings (page
// 178 x 270 mm, margins 17 and 11 mm, 边框世代), both fish tails and the page
// number at the foot. Family runs under 世代版式 (on a PDF page its volume,
// date and page number are left to the closing texts); FamilyPdf, only
// with --pdf, under 苏式资料家谱, where the PDF frame draws them itself;
// Register under 苏式资料家谱 on paper with one fish tail (its boxed strip),
// 起始世代 5 (the address heads the page) and the strip's boxes 70 mm
// (title), 40 mm (volume) and 50 mm (hall name) deep; FamilyRange is Family
// on a page that holds generations 5 to 7 and closes through the range
// break (two pages, the first with its closing texts). Reports each frame
// drawn as frame=PAGE|ROUTINE|PAGENUMBER, the closing texts as
// range=PAGE|TEXT|PAGENUMBER and the elements in drawing order. The stamps,
// table frames and list frames are drawn by DrawOuStampFrame.
#include "DrawOuFrames.h"
#include "DrawRoutine.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuFrames.h"
#include "styles/ou/OuPageRun.h"

int OuMillimetres(double mm) { return int(mm * 72 / 25.4); }

// A glyph size typed in points, in half device units of a surface of `dpi`.
int OuGlyph(int points, int dpi) { return points * dpi / 72 / 2; }

OuLayoutValues OuDriverLayout(const CPrintRX& rx) {
  OuLayoutValues l;
  l.geometry.frontMargin = OuMillimetres(17);
  l.geometry.backMargin = OuMillimetres(11);
  l.geometry.topMargin = OuMillimetres(35);
  l.geometry.frameWidth = int(178 * 72 / 25.4 - 45);
  l.geometry.frameBottom = OuMillimetres(270);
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

// The frame of a kind as the driver lists its elements.
using OuFrameElements = PageFrame (*)(const OuPageRun& run, const OuFramePage& page);

OuFamilyPage OuFamilyPageOf(const OuFramePage& page) {
  OuFamilyPage family;
  static_cast<OuFramePage&>(family) = page;
  return family;
}

struct OuFrameKind {
  const char* name;
  OuDecoration OuDecorations::*pair;
  int style;
  bool register_;
  OuFrameElements elements;
  // The page holds generations 5 to 7 and closes through the range break
  // when generation 8 does not fit: the closing texts on it, the next page
  // framed.
  bool closes = false;
};

const OuFrameKind kOuFrameKinds[] = {
    {"Classic", &OuDecorations::classic, 0, false,
     [](const OuPageRun& r, const OuFramePage& p) {
       return p.front ? OuClassicFrontFrame(r.frameValues, p) : OuClassicBackFrame(r.frameValues, p);
     }},
    {"Customer", &OuDecorations::customer, 0, false,
     [](const OuPageRun& r, const OuFramePage& p) {
       return p.front ? OuCustomerFrontFrame(r.frameValues, p) : OuCustomerBackFrame(r.frameValues, p);
     }},
    {"Picture", &OuDecorations::picture, 0, false,
     [](const OuPageRun& r, const OuFramePage& p) {
       return p.front ? OuPictureFrontFrame(r.frameValues, p) : OuPictureBackFrame(r.frameValues, p);
     }},
    {"Family", &OuDecorations::family, 7, false,
     [](const OuPageRun& r, const OuFramePage& p) {
       OuFamilyPage f = OuFamilyPageOf(p);
       f.closingTexts = r.WritesRangeTexts();
       return p.front ? OuFamilyFrontFrame(r.frameValues, f) : OuFamilyBackFrame(r.frameValues, f);
     }},
    {"FamilyPdf", &OuDecorations::family, 9, false,
     [](const OuPageRun& r, const OuFramePage& p) {
       OuFamilyPage f = OuFamilyPageOf(p);
       f.closingTexts = r.WritesRangeTexts();
       return p.front ? OuFamilyFrontFrame(r.frameValues, f) : OuFamilyBackFrame(r.frameValues, f);
     }},
    {"Register", &OuDecorations::family, 9, true,
     [](const OuPageRun& r, const OuFramePage& p) {
       OuFamilyPage f = OuFamilyPageOf(p);
       f.addressHeader = true;
       return p.front ? OuRegisterFrontFrame(r.frameValues, f) : OuRegisterBackFrame(r.frameValues, f);
     }},
    {"FamilyRange", &OuDecorations::family, 7, false,
     [](const OuPageRun& r, const OuFramePage& p) {
       OuFamilyPage f = OuFamilyPageOf(p);
       f.closingTexts = r.WritesRangeTexts();
       return p.front ? OuFamilyFrontFrame(r.frameValues, f) : OuFamilyBackFrame(r.frameValues, f);
     },
     true},
};

void DrawOuFrame(DrawCall& c) {
  const QString name = c.Text(0);
  const auto kind = std::find_if(std::begin(kOuFrameKinds), std::end(kOuFrameKinds),
                                 [&](const OuFrameKind& k) { return name == QString::fromUtf8(k.name); });
  if (kind == std::end(kOuFrameKinds)) {
    if (DrawOuStampFrame(c)) return;
    if (DrawA3OuFrame(c)) return;
    c.Result(QStringLiteral("error"), QStringLiteral("no frame ") + name);
    return;
  }
  if (name == u"FamilyPdf" && c.surface.outputMode != 1) {
    c.Result(QStringLiteral("error"), QStringLiteral("FamilyPdf draws on a PDF page (--pdf)"));
    return;
  }
  const GenealogyData tree;
  PrintConfig config = OuDriverConfig();
  OuLayoutValues layout = OuDriverLayout(c.surface);
  layout.frameGeneration = true;
  if (kind->register_) {
    config.m_strFish = QStringLiteral("0");
    layout.startGeneration = 5;
    layout.bookNamePos = OuMillimetres(70);
    layout.fishTailPos = OuMillimetres(40);
    layout.hallNamePos = OuMillimetres(50);
  }
  OuPageRun run(c.surface, tree, layout, config);
  run.style = kind->style;
  const bool front = c.Int(1) != 0;
  run.StartRun();
  run.sequence.pageCounter = front ? 3 : 4;
  QString status;
  run.showStatus = [&status](const QString& text) { status = text; };
  const OuDecoration& pair = run.decorations.*(kind->pair);
  run.Decorate(pair, 5);
  if (kind->closes) {
    run.NoteGenerationLaid(5);
    run.NoteGenerationLaid(7);
    bool side = front;
    run.NextPageWithRange(8, &side);
    for (const OuRangeLogEntry& r : run.rangeLog)
      c.Result(QStringLiteral("range"), QStringLiteral("%1|%2|%3").arg(r.page).arg(r.text, r.pageText));
  }
  for (const BookFrameLogEntry& frame : run.frameLog)
    c.Result(QStringLiteral("frame"), QStringLiteral("%1|%2|%3").arg(frame.page).arg(frame.routine, frame.pageText));
  const OuFramePage page{front, run.PageNumberText(), OuGenerationDateText(tree, config, run.frameValues, 5, front),
                         OuGenerationDateText(tree, config, run.frameValues, 5, !front)};
  c.Result(QStringLiteral("elements"), kind->elements(run, page).Names().join(u','));
  if (!status.isEmpty()) c.Result(QStringLiteral("status"), status);
}

DRAW_ROUTINE("OuPageFrame", "si", DrawOuFrame);

}  // namespace
