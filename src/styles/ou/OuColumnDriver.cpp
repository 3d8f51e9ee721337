#include "styles/ou/OuColumnDriver.h"

#include <functional>
#include <optional>

#include "store/GenealogyData.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuPageRun.h"

void OuColumnLastPageTexts(OuPageRun& run, int generation) { run.DrawLastPageRange(generation); }

OuColumnDriver::OuColumnDriver(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                               BookPageRecords& pages, std::vector<OuMemberPlace>& places)
    : layout(run, columns, biographies, pages, places), run_(run) {}

bool OuColumnDriver::Serves(const OuLayoutValues& values) { return values.sideBySide || values.spousePages; }

bool OuColumnDriver::Print(const PrintRecordMap& map, int first, int last) {
  return run_.values.sideBySide ? PrintSideBySide(map, first, last) : PrintWithSpouses(map, first, last);
}

bool OuColumnDriver::Hidden(const QString& name, bool byStatus) const {
  if (name.trimmed() == u"?" || run_.tree.StripDuplicateMark(name) == u"失考") return true;
  if (!byStatus) return false;
  const struInfo* record = run_.tree.FindMember(name);
  static const char16_t* const kStatusWords[] = {u"夭", u"伤", u"殤", u"出祧", u"傷"};
  if (record)
    for (const char16_t* word : kStatusWords)
      if (record->love == QString::fromUtf16(word)) return true;
  return false;
}

namespace {

// Walks the generations `first` to `last` that have members: the first opens
// the run's first page under `firstFrame`; with `pagePerGeneration` every
// later one starts a page of its own. The walk stops when the run has ended
// or `stop` says so. The last generation walked; none when no generation had
// a member (no page was opened).
std::optional<int> WalkColumnGenerations(OuPageRun& run, const PrintRecordMap& map, int first, int last,
                                         const OuDecoration& firstFrame, bool pagePerGeneration,
                                         const std::function<bool()>& stop,
                                         const std::function<void(const PrintRecordMap::Records&, int)>& print) {
  std::optional<int> walked;
  for (int g = first; g <= last; ++g) {
    if (run.sequence.aborted || (stop && stop())) break;
    const PrintRecordMap::Records& members = map.Generation(g);
    if (members.empty()) continue;
    if (!walked)
      run.OpenFirstPage(firstFrame, g);
    else if (pagePerGeneration)
      run.NextPage(g, nullptr);
    walked = g;
    if (run.sequence.aborted) break;
    print(members, g);
  }
  return walked;
}

}  // namespace

bool OuColumnDriver::PrintWithSpouses(const PrintRecordMap& map, int first, int last) {
  stopWalk = false;
  layout.lastGeneration = 0;
  int x = 0;  // runs on from one generation into the next
  // Only the first page is framed here; the page breaks frame the others.
  const std::optional<int> walked = WalkColumnGenerations(
      run_, map, first, last, run_.decorations.family, false,
      [this] { return stopWalk && run_.config.m_nPrintName == 1; },
      [&](const PrintRecordMap::Records& members, int g) { PrintGenerationWithSpouses(members, g, x); });
  const int style = layout.Style();
  if (walked && !run_.sequence.aborted && style != 9 && style != 10) OuColumnLastPageTexts(run_, *walked);
  return walked.has_value();
}

void OuColumnDriver::PrintGenerationWithSpouses(const PrintRecordMap::Records& members, int generation, int& x) {
  const OuLayoutValues& v = run_.values;
  const bool wifeList = run_.config.m_strWifeList == u"1";
  for (size_t i = 0; i < members.size(); ++i) {
    const QString& name = members[i]->name;
    if (v.hideLost && Hidden(name, true)) continue;
    bool laid = v.printPortraits ? layout.LayoutClassicColumnWithPhoto(members, i, x, generation)
                                 : layout.LayoutClassicColumn(members, i, x, generation);
    if (laid && wifeList) laid = layout.LayoutClassicSpouseColumns(members, i, x, generation);
    if (!laid) return;
    // The stop member is the last one printed.
    if (run_.config.m_nPrintName == 1 && name == run_.config.m_strMemberNameLabel) {
      stopWalk = true;
      return;
    }
  }
}

bool OuColumnDriver::PrintSideBySide(const PrintRecordMap& map, int first, int last) {
  layout.lastGeneration = 0;
  // Every generation begins a page of its own; the stop member is not asked.
  return WalkColumnGenerations(run_, map, first, last, run_.decorations.classic, true, {},
                               [this](const PrintRecordMap::Records& members, int g) {
                                 PrintGenerationSideBySide(members, g);
                               })
      .has_value();
}

void OuColumnDriver::PrintGenerationSideBySide(const PrintRecordMap::Records& members, int generation) {
  const OuLayoutValues& v = run_.values;
  int x = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (v.hideLost && Hidden(members[i]->name, false)) continue;
    bool laid = v.printPortraits ? layout.LayoutClassicColumnWithPhoto(members, i, x, generation)
                                 : layout.LayoutClassicColumnSideBySide(members, i, x, generation);
    if (laid) laid = layout.LayoutSideBySideSpouseColumns(members, i, x, generation);
    if (!laid) return;
  }
}
