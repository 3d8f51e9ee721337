#include "styles/sujp/SuJiapuParentHeading.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "vertical/SuCaptionSize.h"

QString HouseHeirText(const GenealogyData& tree, const QString& name) {
  const struInfo* member = tree.FindMember(name);
  if (!member) return {};
  const QString heir = CBookText::CutAtDuplicateMark(member->son2);
  return heir == u"0" || heir == u"1" ? QString() : heir;
}

QString HouseRankWord(const GenealogyData& tree, const PrintConfig& config, const QString& name) {
  const QString heir = HouseHeirText(tree, name);
  if (!heir.isEmpty()) return heir;
  const CBookText words(tree, config);
  return words.GetRankTitle(words.GetSiblingOrder(name), name);
}

QString SuJiapuParentHeading(const GenealogyData& tree, const PrintConfig& config, const QString& name,
                             bool startsSheet) {
  const struInfo* member = tree.FindMember(name);
  if (!member) return {};
  const QString up = member->up.trimmed();
  const QString father = member->father.trimmed();
  if (startsSheet && father == tree.GenealogyName()) return {};
  const QString rank = HouseRankWord(tree, config, name);
  const int width = 3 * config.m_nTitleCount;
  const QString parent = GenealogyData::InsertColumnBreak(tree.GetPrintName(up), width);
  if (up == father) {
    const QString rankPart = GenealogyData::InsertColumnBreak(rank.trimmed(), width);
    return parent + (tree.GetMemberStatistic(up) == u"1" ? QStringLiteral("公T") : QStringLiteral("T")) + rankPart;
  }
  const bool mother = tree.GetMemberSex(up) == u"女";
  if (mother) return parent + u'T' + rank;
  if (father.isEmpty()) return {};
  return GenealogyData::InsertColumnBreak(tree.GetPrintName(father), width);
}

void DrawHouseHeading(CPrintRX& rx, const SuJiapuLayoutValues& v, int x, int top, const QString& heading) {
  // The heading's columns step two sizes a glyph in printer units; the last
  // glyph stands about a seventh of a step below its step. The strip's rule
  // lies 10 points above the page top, drawn up to 2 points wide.
  // Each of its columns stays whole whatever 竖行显示字数, as the Su
  // captions do: a smaller count would spread it over the next columns.
  const int count = SuCaptionColumnCount(heading, v.textCount);
  const int longest = SuCaptionColumnGlyphs(heading);
  int size = SuJiapuPrinterFormSize(v, v.topTitleFontSize) / 2;
  const int room = v.geometry.topMargin - 10 - 1 - top;
  if (longest > 0 && room > 0) {
    const int fitting = static_cast<int>(room * 600.0 / 72 / (2 * (double(longest) + 0.15)));
    size = std::min(size, std::max(fitting, 1));
  }
  rx.DrawVerticalColumns(x, top, v.linkPos, count, heading, size, size);
}
