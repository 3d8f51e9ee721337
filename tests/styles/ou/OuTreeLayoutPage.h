#pragma once
#include <memory>
#include <vector>

#include "OuBlockFlowRecorder.h"
#include "OuColumnPage.h"
#include "booktext/BookPageRecords.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuPageRun.h"

// The column page of OuColumnPage as the tree layouts use it: a run over
// it without decorations, the glyph sizes 地址字号 30 and 正文字号 40, and
// flows that only log their calls (OuBlockFlowRecorder).
//   left x of a modern block: front 30 + 5 = 35, back 40 + 5 = 45
//   page starts at TOP - 35 = 65; bottom 780, text bottom 760
//   lineage columns: front 30 + 50 + 60 k, back 40 + 50 + 60 k
class OuTreeLayoutPage : public OuColumnPage {
 protected:
  OuTreeLayoutPage() { values.addressFontSize = 30; }

  OuPageRun& Run(PrintConfig config = {}) {
    config.m_nPrintAdobe = 1;
    run = std::make_unique<OuPageRun>(rs.surface, family.tree, values, config);
    run->decorations = OuDecorations{};
    run->StartRun();
    biographies = std::make_unique<OuBiographies>(family.tree, run->config, run->values, 2);
    flows.pageCounter = [this] { return run->sequence.pageCounter; };
    return *run;
  }
  const TreeItem* Item(const char* member) const {
    const TreeModel& tree = family.tree.Tree();
    return family.tree.FindItemByMemberName(tree, tree.GetRootItem(), QString::fromUtf8(member));
  }
  const TreeItem* Root() const { return family.tree.Tree().GetRootItem(); }
  // The members of each page, as the run logged them.
  std::vector<QStringList> PageMembers() const {
    std::vector<QStringList> out;
    for (const BookPageLog& page : run->sequence.pages) out.push_back(page.members);
    return out;
  }
  // "member|page" of every page record.
  QStringList Records() const {
    QStringList out;
    for (const auto& [generation, entries] : pages.m_pageMap)
      for (const auto& [key, entry] : entries) out << QStringLiteral("%1|%2").arg(entry.member).arg(entry.page);
    out.sort();
    return out;
  }

  std::unique_ptr<OuPageRun> run;
  std::unique_ptr<OuBiographies> biographies;
  BookPageRecords pages;
  std::vector<OuMemberPlace> places;
  OuBlockFlowRecorder flows;
};
