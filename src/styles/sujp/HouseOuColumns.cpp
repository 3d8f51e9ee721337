// 欧式分栏: the generations in a grid of twenty columns a sheet, each member
// under a short horizontal relation line, its name in a column of its own
// and its text counted column by column.
#include <algorithm>

#include "booktext/TextPieces.h"
#include "flows/CountedFlows.h"
#include "pages/BookPageSequence.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/sujp/HouseOuPieces.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

namespace {

enum class HouseOuColumnMode { WithParent, RankOnly, TextOnly };

void HouseOuColumnsHeader(HouseOuContext& c, int& position, int generation) {
  HouseOuOpenSheet(c);
  const SuJiapuLayoutValues& v = c.values;
  const HouseOuGrid grid(v);
  const int p = position;
  const int L = v.pageLeft, T = v.pageTop, half = grid.half, step = grid.step;
  const bool start = generation == c.startGene;
  int x = 0;
  if (p >= 10) {
    x = L + (18 - p) * step + step / 2;
  } else {
    const int k = 9 - p;
    if (start) {
      const QString previous = c.rx.SetFontName(c.config.m_strBookNameFont);
      c.rx.DrawCellColumnBlack(L + half + k * step + 33, T - 55, 0, 0, HouseOuScript(c, c.branchName),
                               v.branchFontSize, int(2.5 * v.branchFontSize), 68);
      c.rx.SetFontName(previous);
      x = L + half + (k - 2) * step + step / 2 + 30;
    } else if (p == 9) {
      x = L + half + 8 + (k - 1) * step - 30 + step / 2 - 20;
    } else {
      x = L + half + (k - 1) * step + step / 2 + 25;
    }
  }
  HouseOuLabelBox(c, x, T + 20, generation);
  position = p + (start ? 3 : 2);
}

// Places a member (or the rest of its text) from column `position`, which
// the counted flow advances; the state and rest tell where it stopped.
void HouseOuColumnsMember(HouseOuContext& c, const PrintRecord& record, const QString& text, int& position,
                          int& state, QString& rest, HouseOuColumnMode mode) {
  HouseOuOpenSheet(c);
  const SuJiapuLayoutValues& v = c.values;
  const HouseOuGrid grid(v);
  const int p = position;
  const int x = grid.Centre(std::clamp(p, 0, 19));
  const int T = v.pageTop;
  if (mode != HouseOuColumnMode::TextOnly) {
    const QString title = TrimmedRight(HouseOuTitle(c, record.name));
    QString line = title;
    if (mode == HouseOuColumnMode::WithParent) {
      const QString parent = TrimmedRight(record.up);
      line = parent + (record.statistic == u"1" ? QStringLiteral("公") : QString()) + title;
    }
    std::reverse(line.begin(), line.end());
    line = HouseOuScript(c, EscapeMarkupData(line));
    const int width = c.rx.GlyphWidth(v.topTitleFontSize) * int(line.size());
    const int lineX = p == 9 || p == 19 ? x - 10 : x - width / 2;
    unsigned char flag = 0;
    QString lineRest;
    c.rx.FlowTextBlockSuJp(lineX, T - 55, v.topTitleFontSize, v.topTitleFontSize, line, &flag, &lineRest,
                           v.pageBottom, v.textCount, v.textFontSize, v.textFontSize);

    const QString name = u'[' + EscapeMarkupData(GenealogyData::InsertColumnBreak(TrimmedRight(record.name), 9)) + u']';
    const QString previous = c.rx.SetFontName(c.config.m_strNameFont);
    c.rx.DrawVerticalColumnsPdf(x - 10, T + 20, v.linkPos, v.textCount, HouseOuScript(c, name), v.nameFontSize,
                                int(1.8 * v.nameFontSize));
    c.rx.SetFontName(previous);
    HouseOuLogPlacement(c, record.name, p, x);
  }
  FlowVerticalTextCountedMarkup(c.rx, x, T + 135, grid.step, v.textCount, text, v.textFontSize, v.textFontSize,
                                &state, &rest, 0, &position, v.topTitleFontSize, 60);
  if (state == 0) ++position;
}

}  // namespace

void HouseOuPlaceColumns(HouseOuContext& c, const PrintRecordMap::Records& records, int generation, int& p) {
  HouseOuColumnsHeader(c, p, generation);
  if (p >= 20) {
    HouseOuNextSheet(c, HouseOuFrame::Columns, 0);
    p = 0;
  }
  QString lastParent;
  bool first = true;
  for (const auto& record : records) {
    if (c.sequence.aborted) return;
    const QString text = HouseOuMemberText(c, record->name);
    QString rest;
    int state = 0;
    if (!first) ++p;
    first = false;
    HouseOuColumnMode mode = HouseOuColumnMode::RankOnly;
    if (record->up != lastParent) {
      mode = HouseOuColumnMode::WithParent;
      lastParent = record->up;
    }
    HouseOuColumnsMember(c, *record, text, p, state, rest, mode);
    while (state != 0 && !c.sequence.aborted) {
      const QString before = rest;
      const bool freshSheet = state == 2;
      state = 0;
      if (freshSheet) {
        HouseOuNextSheet(c, HouseOuFrame::Columns, 0);
        p = 0;
      }
      if (rest.isEmpty()) break;
      HouseOuColumnsMember(c, *record, rest, p, state, rest, HouseOuColumnMode::TextOnly);
      // A whole fresh sheet that takes nothing of the text never will.
      if (freshSheet && state == 2 && rest == before) c.sequence.AbortCannotFit();
    }
    if (p >= 19) {
      HouseOuNextSheet(c, HouseOuFrame::Columns, 0);
      p = 0;
    }
  }
}
