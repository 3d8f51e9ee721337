#include "styles/ou/OuClassicDriver.h"

#include "booktext/PageMaps.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuContinuedText.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTitleColumns.h"

bool OuClassicDriver::PrintClassic(const PrintRecordMap& map, int first, int last) {
  stopWalk = false;
  bool opened = false;
  // A start after the end prints nothing.
  for (int g = first; g <= last; ++g) {
    if (stopWalk && run_.config.m_nPrintName == 1) break;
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
    PrintGenerationClassic(members, g);
  }
  return opened;
}

bool OuClassicDriver::Hidden(const QString& name) const {
  return name.trimmed() == u"?" || run_.tree.StripDuplicateMark(name) == u"失考";
}

void OuClassicDriver::RecordPage(const QString& name) {
  if (run_.config.m_nPrintPage != 1) return;
  // counter + 起始页码 - 1 under 正面, - 2 under 反面: the run's first page
  // carries 起始页码 whichever side it is.
  CPageMaps(pages_, run_.tree).RecordMemberPage(name, run_.sequence.PrintedPageNumber());
}

void OuClassicDriver::DrawSeparator(int x) {
  const OuLayoutValues& v = run_.values;
  const int top = v.shortLine ? v.topMargin + 85 : v.topBarPos;
  const CPen pen(10, QColor(0, 0, 0));
  run_.rx.DrawLine(x - 5, top, x - 5, v.pageHeight - 8, &pen);
}

bool OuClassicDriver::ContinueMember(const QString& name, OuColumnSlot& slot, int generation) {
  return ContinueOuText(
      run_, slot, [&] { run_.NextPage(generation, nullptr); },
      [&](const QString& rest, OuColumnSlot& next) { DrawMemberNameColumn(columns_, name, rest, next); });
}

void OuClassicDriver::PrintGenerationClassic(const PrintRecordMap::Records& members, int generation) {
  const OuLayoutValues& v = run_.values;
  int x = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    const QString& name = members[i]->name;
    if (v.hideLost && Hidden(name)) continue;
    const bool last = i + 1 == members.size();
    const QString text = biographies_.ComposeBiography(name);
    const bool front = run_.FrontPage();
    const int x0 = x;
    RecordPage(name);
    run_.sequence.LogMember(name);
    OuColumnSlot slot{x, front, false, {}};
    places_.push_back({run_.sequence.PageIndex(), name, ClassicNameColumnX(columns_, slot),
                       v.topMargin + v.nameBarPos + 5});
    DrawMemberNameColumn(columns_, name, text, slot);
    if (slot.more && !slot.remainder.isEmpty()) {
      // The title stands on the member's first page.
      DrawMemberTitleColumn(columns_, name, x0, front);
      if (!ContinueMember(name, slot, generation)) return;
      if (!last) DrawSeparator(slot.x);
    } else {
      DrawMemberTitleColumn(columns_, name, x0, front);
      if (!last) {
        if (slot.x <= columns_.PageFullThreshold(slot.front)) {
          run_.NextPage(generation, nullptr);
          if (run_.sequence.aborted) return;
          slot.x = 0;
        } else {
          DrawSeparator(slot.x);
        }
      }
    }
    x = slot.x;
    // The stop member is the last one printed.
    if (run_.config.m_nPrintName == 1 && name == run_.config.m_strMemberNameLabel) {
      stopWalk = true;
      return;
    }
  }
}
