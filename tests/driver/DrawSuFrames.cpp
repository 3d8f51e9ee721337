// The Su book's page frames on the driver's page, without a genealogy: a
// frame kind by name (Main, Lineage, LineageIndex, BriefLineage, Boxed,
// OuData, OuDataLineage, DataSimple, DataSimpleLineage, Generation,
// GenerationFirst, DataBranch, DataBranchFirst, SimpleFrame,
// SimpleFrameFirst, Horizontal) and the side (1 front, 0 back). The page
// heads generation 2 under 陈德一, 长子, page 3 or 4, with its labels; two
// fish tails, but one on the lineage-index page, whose fold strip is boxed
// only then.
#include "DrawRoutine.h"
#include "flows/MemberFlowServices.h"
#include "booktext/BookText.h"
#include "store/TreeListData.h"
#include "styles/su/SuFrameRenderer.h"
#include "styles/su/SuLineageTitleFrames.h"

namespace {

const std::pair<const char*, SuFrameKind> kKinds[] = {
    {"Main", SuFrameKind::Main},
    {"Lineage", SuFrameKind::Lineage},
    {"LineageIndex", SuFrameKind::LineageIndex},
    {"BriefLineage", SuFrameKind::BriefLineage},
    {"Boxed", SuFrameKind::Boxed},
    {"OuData", SuFrameKind::OuData},
    {"OuDataLineage", SuFrameKind::OuDataLineage},
    {"DataSimple", SuFrameKind::DataSimple},
    {"DataSimpleLineage", SuFrameKind::DataSimpleLineage},
    {"Generation", SuFrameKind::Generation},
    {"GenerationFirst", SuFrameKind::GenerationFirst},
    {"DataBranch", SuFrameKind::DataBranch},
    {"DataBranchFirst", SuFrameKind::DataBranchFirst},
    {"SimpleFrame", SuFrameKind::SimpleFrame},
    {"SimpleFrameFirst", SuFrameKind::SimpleFrameFirst},
    {"Horizontal", SuFrameKind::Horizontal},
};

// An A4 page as a Su book is set up for it, the print configuration's
// defaults in the printer's units.
SuFrameValues DriverValues(CPrintRX& rx) {
  SuFrameValues v;
  v.geometry.frontMargin = 40;
  v.geometry.backMargin = 50;
  v.geometry.topMargin = 100;
  v.geometry.frameBottom = 790;
  v.geometry.frameWidth = 480;
  v.fishTailY = 283;
  v.hallNameY = 657;
  v.addressY = 70;
  v.charsPerColumn = 10;
  v.columnStep = 13;
  v.memberSpacing = 52;
  v.topTextGlyph = 45;
  v.addressGlyph = 41;
  v.bodyGlyph = 50;
  v.nameGlyph = 60;
  v.lineOut = 33;
  v.lineInter = 16;
  v.geneWidth = 15;
  v.geneFontWidth = 58;
  v.bookNameGlyph = 116;
  v.volumeGlyph = 116;
  v.dateGlyph = 75;
  v.hallGlyph = 116;
  v.titleCount = 4;
  v.doubleFish = true;
  v.bookTitle = v.bookTitleTyped = QStringLiteral("陈氏宗谱");
  v.volume = QStringLiteral("卷一");
  v.hallName = v.hallNameTyped = QStringLiteral("颍川堂");
  v.address = QStringLiteral("福建莆田");
  v.frontDate = v.frontDateTyped = QStringLiteral("甲子年续修");
  v.backDate = v.backDateTyped = QStringLiteral("甲子年续修");
  v.fontFace = QStringLiteral("宋体");
  v.dpi = rx.dpi;
  v.glyphWidth = [&rx](int size) { return rx.GlyphWidth(size); };
  v.glyphHeight = [&rx](int size) { return rx.GlyphHeight(size); };
  return v;
}

void DrawFrame(DrawCall& c) {
  const QString name = c.Text(0);
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const auto& k) { return name == QString::fromUtf8(k.first); });
  if (kind == std::end(kKinds)) {
    c.Result(QStringLiteral("error"), QStringLiteral("no frame ") + name);
    return;
  }
  SuFrameValues v = DriverValues(c.surface);
  // The lineage-index page boxes its fold strip only with one fish tail.
  v.doubleFish = kind->second != SuFrameKind::LineageIndex;
  if (kind->second == SuFrameKind::LineageIndex) {
    // There the three positions are the heights of the strip's boxes.
    v.bookNameOffset = 230;
    v.fishTailY = 90;
    v.hallNameY = 160;
  }
  // The simple frame counts the hall name's place from the top margin.
  if (kind->second == SuFrameKind::SimpleFrame || kind->second == SuFrameKind::SimpleFrameFirst) v.hallNameY = 450;
  SuFramePage page;
  page.front = c.Int(1) != 0;
  page.counter = page.front ? 3 : 4;
  page.generation = 2;
  page.captionMode = 1;
  page.caption = QStringLiteral("陈德一T长子");
  page.labelled = true;
  page.labels = {QStringLiteral("二世"), QStringLiteral("三世"), QStringLiteral("四世"), QStringLiteral("五世"),
                 QStringLiteral("六世")};
  page.pageNumber = QString::number(page.counter);
  page.pageNumberChinese = page.front ? QStringLiteral("三") : QStringLiteral("四");
  page.pageNumberNumerals = page.pageNumberChinese;
  const PageFrame frame = SuFrameOf(kind->second, v, page);
  DrawPageFrame(c.surface, frame, MemberFlowServices());
  c.Result(QStringLiteral("elements"), frame.Names().join(u','));
}

DRAW_ROUTINE("SuPageFrame", "si", DrawFrame);

// The title page of a lineage's five-generation block: NAME, the side (1
// front, 0 back) and the block's first generation.
void DrawLineageTitle(DrawCall& c) {
  CTreeListData tree;
  const QString range = SuLineageTitleRange(CBookText(tree, tree.Config()), c.Int(2));
  const PageFrame frame = SuLineageTitleFrame(DriverValues(c.surface), c.Int(1) != 0, c.Text(0), range);
  DrawPageFrame(c.surface, frame, MemberFlowServices());
  c.Result(QStringLiteral("range"), range);
  c.Result(QStringLiteral("elements"), frame.Names().join(u','));
}

DRAW_ROUTINE("SuLineageTitleFrame", "sii", DrawLineageTitle);

}  // namespace
