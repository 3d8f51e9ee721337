/*
 * Lays out one generation block by walking the members of its first generation and testing for
 * each whether another column still fits on the current page. A member who fits gets a column with
 * top text on that page; otherwise the next page is started, its cursors are reset and its frame
 * is rendered. Either way CSuPlacement then places the member's tree item. The band cursors in
 * SuBlockState and the page state in the run carry positions from one member to the next, so they
 * must be up to date before NextColumnX or Place is called.
 */
#include "styles/su/SuMainLayout.h"

#include "booktext/BlockWalkers.h"
#include "booktext/BookText.h"
#include "booktext/TextPieces.h"
#include "print/PrintRX.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/TreeListData.h"
#include "styles/su/SuPageFull.h"
#include "styles/su/SuPlacement.h"

bool SuIsMainLayout(int layoutChoice) { return layoutChoice == 0 || layoutChoice == 1 || layoutChoice == 3; }

void CSuMainLayout::DrawTopText(const PrintRecord& record, int columnX) {
  const SuLayoutSettings& s = c_.settings;
  CTreeListData& tree = c_.tree;
  const CBookText words(tree);
  const QString& name = record.name;
  const QString heir = tree.GetHeirName(name);
  // An heir name takes the place of the rank title, which is worked out from the sibling order
  // when there is none.
  const QString rank = heir.isEmpty() ? words.GetRankTitle(words.GetSiblingOrder(name), name) : heir;
  QString parent = CTreeListData::InsertColumnBreak(tree.GetPrintName(record.up).trimmed(), tree.m_nTitleCount * 3);
  const QString rank2 = CTreeListData::InsertColumnBreak(rank.trimmed(), tree.m_nTitleCount * 3);
  // Layout 0 with topRank on draws parent and rank as two texts; otherwise they form one text
  // joined by the column-break mark T.
  const bool separate = s.topRank && s.layoutChoice == 0;
  QString first = separate ? parent : parent + u'T' + rank2;
  QString second = separate ? rank2 : QString();
  // The script is converted after the breaks are in, so the break positions are counted on the
  // unconverted text.
  if (tree.m_nFan == 1) {
    first = ToDisplayText(WideToUtf8(first));
    if (!second.isEmpty()) second = ToDisplayText(WideToUtf8(second));
  }
  // The title font holds for the texts and the page number below; the last line puts the previous
  // font back, so an early return in between would leak it.
  const QString previous = c_.rx.SetFontName(tree.m_strTitleFont);
  const int size = s.topTextFontSize;
  const int y = s.TopMargin() + tree.m_nSuTitleHeight;
  if (!record.father.trimmed().isEmpty()) {
    if (separate) {
      c_.rx.DrawVerticalColumns(columnX + tree.m_nTopPos - 10, y - 55, s.ColumnSpacing(), s.CharsPerColumn(), first,
                                size, size);
      // The rank stands 10 further left and 12 lower than the parent, at four fifths of the size:
      // 50 becomes 40.
      c_.rx.DrawVerticalColumns(columnX + tree.m_nTopPos - 20, y - 43, s.ColumnSpacing(), s.CharsPerColumn(), second,
                                size * 4 / 5, size * 4 / 5);
    } else if (tree.m_nPrintKuang != 1 && s.printMode != 7 && s.printMode != 8) {
      c_.rx.DrawVerticalColumns(columnX + tree.m_nTopPos - 10, y - 55, s.ColumnSpacing(), s.CharsPerColumn(), first,
                                size, size);
    }
  }
  // The page the parent stands on, as it is printed on that page.
  if (s.printMode != 5 && s.printMode != 6 && s.topPageNumber && s.layoutChoice == 0) {
    // A parent who has no entry in the page map gets no number; nothing is drawn in its place.
    const auto found = c_.run.pageRefMap.find(record.up);
    if (found != c_.run.pageRefMap.end())
      c_.rx.DrawTextLineHeavy(columnX - 10, s.TopMargin() - 25, size / 12, size / 12, QString::number(found->second));
  }
  c_.rx.SetFontName(previous);
}

void CSuMainLayout::LayOutBlock(const PrintRecordMap::Records& members, const SuBlock& range) {
  const SuLayoutSettings& s = c_.settings;
  SuRunState& run = c_.run;
  CSuPageFull pageFull(c_, SuMainPageFullPolicy(s));
  CSuPlacement placement(c_, SuMainPlacementPolicy(c_), pageFull);
  const CBlockWalkers walkers(c_.tree);

  SuBlockState block;
  block.blockStart = range.first;
  block.lastGeneration = range.first;
  run.firstColumnPlaced = false;
  run.pageStartKind = 0;

  for (const auto& record : members) {
    // The stop member ends the run: the page and the document end below.
    if (run.stopWalk || run.aborted) break;
    const QString& name = record->name;
    // Layout 3 passes over members without children in the tree before any page is opened for
    // them.
    if (s.layoutChoice == 3 && !walkers.HasTreeChildren(name)) continue;
    const struInfo* member = c_.tree.FindMember(name);
    if (!member) continue;
    const auto node = c_.tree.theMemberNodeMap.find(member->id.toInt());
    if (node == c_.tree.theMemberNodeMap.end() || !node->second) continue;
    const TreeItem* item = node->second;
    const int gene = member->gene.trimmed().toInt();

    // This is the side of the page now open. If the member opens a new page, the side is read
    // again after StartNextPage.
    const bool front = run.page.pageCounter % 2 == 1;
    const int gw = c_.GlyphWidth();
    const int x0 = s.LeftEdge(front);
    // The leftmost x at which a column no longer fits. Without pictures, x0 = 50, a glyph width of
    // 10 and leftDiffer = 0 give 95, so x = 96 joins the page and x = 95 opens a new one. With
    // pictures the member's spouse columns are reckoned in as well.
    const int limit = s.geometry.printPictures
                          ? x0 + walkers.MeasureSpouseColumns(name) + gw + 5 + s.geometry.leftDiffer + 15
                          : x0 + gw + 5 + s.geometry.leftDiffer + 30;
    // The member spacing is added for this test alone; a joining column is set at the plain
    // NextColumnX further down.
    const int x = run.page.NextColumnX(range.first, range.first, front, block.cursors) + s.MemberSpacing();

    block.birthOrder = record->listnum;
    block.rootName = name;
    // Without pageStarted the first member could join a page that this block has not opened.
    if (x > limit && block.pageStarted) {
      // Joins the page: a further first-band column.
      block.bandItems.fill(nullptr);
      const int origin = s.PlainOrigin(front);
      // A cursor of 0 marks a band not yet used on this page. It gets the plain origin before
      // NextColumnX reads the cursors again.
      for (size_t b = 0; b < 5; ++b)
        if (block.cursors[b] == 0) block.cursors[b] = run.page.bandPageStart[b] = origin;
      block.columnX = run.page.NextColumnX(range.first, range.first, front, block.cursors);
      ++block.columnCount;
      block.lastGeneration = gene;
      DrawTopText(*record, block.columnX);
      block.parentName = record->up;
      // A joining member starts with empty band texts, while one who opens a page is given
      // block.carried.
      SuBands<QString> fresh;
      placement.Place(item, block, fresh);
      continue;
    }
    // Opens a page.
    run.pageStartKind = s.geometry.cancelLineage && block.pageStarted ? 2 : 1;
    c_.StartNextPage();
    block.columnX = block.leftmostX = block.columnCount = 0;
    block.lastGeneration = gene;
    run.pageOpenedByFlush = false;
    const bool newFront = run.page.FrontPage();
    // The cursors start 10 points to the right of the recorded page start of their bands.
    block.cursors.fill(s.RightStart(newFront) + 10);
    run.page.bandPageStart.fill(s.RightStart(newFront));
    // Directly under the root, `up` holds the genealogy's name and not a person's, so the father
    // field supplies the parent shown on the page.
    const bool underRoot = record->up == c_.tree.GenealogyName();
    block.parentName = underRoot ? record->father : record->up;
    c_.RenderPage({newFront, range.first, block.parentName, record->listnum, name, underRoot || !block.pageStarted});
    if (s.geometry.cancelLineage && run.pageStartKind == 2) {
      // With margins of 50, a text width of 400 and a spacing of 20, a front page starts at 442
      // and a back page at 412.
      block.columnX = block.leftmostX =
          newFront ? s.FrontMargin() + s.TextWidth() + 12 - s.MemberSpacing()
                   : s.BackMargin() + s.TextWidth() - 18 - s.MemberSpacing();
    }
    block.pageStarted = true;
    run.pageStartKind = 0;
    block.front = newFront;
    placement.Place(item, block, block.carried);
    run.firstColumnPlaced = true;
  }
  // This is also reached when the walk is stopped early. In single-document mode the document
  // stays open for whoever started it.
  c_.rx.EndPage();
  if (!c_.SingleDocument()) c_.rx.EndDoc();
}
