#include <limits>

#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"
#include "pages/PageNumber.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"
#include "vertical/SuFrames.h"
#include "vertical/SuLayoutContext.h"

namespace {

QString Script(const QString& text) { return ToDisplayText(WideToUtf8(text)); }

bool Is(SuFrameKind kind, std::initializer_list<SuFrameKind> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The caption: the head's name, then the rank among his siblings, each
// broken into a second column when long; or the two as separate columns.
void ComposeCaption(const GenealogyData& tree, const CBookText& words, const SuFrameValues& v,
                    const SuPageHead& head, SuFrameKind kind, SuFramePage& page) {
  if (Is(kind, {SuFrameKind::None, SuFrameKind::BriefLineage, SuFrameKind::Boxed, SuFrameKind::SimpleFrame,
                SuFrameKind::SimpleFrameFirst, SuFrameKind::Horizontal}))
    return;
  const int width = 3 * v.titleCount;
  const bool dataPage = Is(kind, {SuFrameKind::OuData, SuFrameKind::OuDataLineage, SuFrameKind::DataSimple,
                                  SuFrameKind::DataSimpleLineage});
  QString rank = MemberRankWord(words, head.rootName);
  // The lineage pages convert the rank alone only when the book is in the
  // traditional script anyway; the data pages never do.
  const bool convertRank = dataPage ? false : kind == SuFrameKind::Lineage ? v.nameAlign && v.fan : v.nameAlign;
  if (convertRank) rank = Script(rank);
  const QString rankColumn = GenealogyData::InsertColumnBreak(rank.trimmed(), width);
  if (head.blockStart == v.firstGeneration) {
    // A block at the book's first generation has no head to name, except
    // on the lineage-index page, which names the member's father.
    if (kind != SuFrameKind::LineageIndex) return;
    const QString father = tree.GetPrintName(tree.GetMemberFather(head.rootName).trimmed());
    const QString fatherRank = page.front ? GenealogyData::InsertColumnBreak(rank.trimmed(), 9) : rankColumn;
    page.caption = GenealogyData::InsertColumnBreak(father, width) + u'T' + fatherRank;
  } else {
    const int headWidth = kind == SuFrameKind::Lineage && page.front ? 9 : width;
    const QString headText = GenealogyData::InsertColumnBreak(tree.GetPrintName(head.parentName.trimmed()), headWidth);
    if (!dataPage && v.topRank && v.layoutChoice == 0) {
      page.caption = headText;
      page.secondCaption = rankColumn;
    } else {
      page.caption = headText + u'T' + rankColumn;
    }
  }
  if (v.fan) {
    page.caption = Script(page.caption);
    if (!page.secondCaption.isEmpty()) page.secondCaption = Script(page.secondCaption);
  }
}

}  // namespace

SuFramePage SuFramePageOf(const GenealogyData& tree, const SuFrameValues& v, const SuPageHead& head,
                          SuFrameKind kind) {
  const CBookText words(tree, tree.Config());
  SuFramePage page;
  page.front = head.front;
  page.counter = head.printedPage - v.startPage + (v.frontFirst ? 1 : 2);
  page.generation = head.blockStart;
  page.captionMode = head.pageStartKind;
  page.nothingCarried = head.openedByFlush;
  page.labelled = head.full;
  page.firstOfRun = head.firstOfRun;
  page.pageNumber = PageNumberText(head.printedPage, PageDigitsOf(tree.Config().m_strPageNumerals));
  page.pageNumberChinese = PageNumberText(head.printedPage, PageDigits::Chinese);
  page.pageNumberNumerals = QString::number(PrintedPageNumber(page.counter, v.startPage));
  words.DigitsToChinese(page.pageNumberNumerals);
  if (head.topPageRef > 0) page.topPageNumber = QString::number(head.topPageRef);
  // No label past the last generation a number can hold.
  for (int k = 0; k < 5 && head.blockStart <= std::numeric_limits<int>::max() - k; ++k) {
    const int generation = head.blockStart + k;
    QString label = words.FormatGenerationLabel(generation);
    if (kind == SuFrameKind::LineageIndex) label += tree.QueryGenerationName(generation);
    page.labels[size_t(k)] = label.trimmed();
  }
  ComposeCaption(tree, words, v, head, kind, page);
  return page;
}
