#include "styles/ou/OuColumnDriver.h"

#include "store/GenealogyData.h"
#include "styles/ou/OuLayoutValues.h"
#include "styles/ou/OuPageRun.h"

void OuColumnLastPageTexts(OuPageRun&, int) {
  // The family frames of this layout write no closing texts of their own yet.
}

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

bool OuColumnDriver::PrintWithSpouses(const PrintRecordMap& map, int first, int last) {
  stopWalk = false;
  layout.lastGeneration = 0;
  bool opened = false;
  int x = 0;  // runs on from one generation into the next
  int laid = first;
  for (int g = first; g <= last; ++g) {
    if (stopWalk && run_.config.m_nPrintName == 1) break;
    if (run_.sequence.aborted) break;
    const PrintRecordMap::Records& members = map.Generation(g);
    if (members.empty()) continue;
    // Only the first page is framed here; the page breaks frame the others.
    if (!opened) {
      run_.OpenFirstPage(run_.decorations.family, g);
      opened = true;
      if (run_.sequence.aborted) break;
    }
    PrintGenerationWithSpouses(members, g, x);
    laid = g;
  }
  const int style = layout.Style();
  if (opened && !run_.sequence.aborted && style != 9 && style != 10) OuColumnLastPageTexts(run_, laid);
  return opened;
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
  bool opened = false;
  for (int g = first; g <= last; ++g) {
    if (run_.sequence.aborted) break;
    const PrintRecordMap::Records& members = map.Generation(g);
    if (members.empty()) continue;
    // Every generation begins a page of its own.
    if (!opened) {
      run_.OpenFirstPage(run_.decorations.classic, g);
      opened = true;
    } else {
      run_.NextPage(g, nullptr);
    }
    if (run_.sequence.aborted) break;
    PrintGenerationSideBySide(members, g);
  }
  return opened;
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
