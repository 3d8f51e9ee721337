// The normal and column page bodies of the A3 Ou-style book.
#include <algorithm>

#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "platform/NumberParse.h"
#include "print/PageFrame.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuBlocks.h"
#include "styles/a3ou/A3OuColumnFrame.h"
#include "styles/a3ou/A3OuColumnSlots.h"
#include "styles/a3ou/A3OuMemberColumns.h"
#include "styles/a3ou/A3OuPageBodies.h"
#include "styles/a3ou/A3OuPageRun.h"

namespace {

// A part that placed none of its text on a fresh side can never be placed.
bool PlacedNothing(int overflow, const QString& before, const QString& after) {
  return overflow != 0 && after.size() >= before.size();
}

// The normal style's limits: the side is full at or left of the page limit;
// a member ending in the fold band lets the next start left of the fold.
struct NormalLimits {
  int page = 0;      // A
  int foldEnd = 0;   // B
  int foldStart = 0; // F
};

NormalLimits NormalLimitsOf(const A3OuPageRun& run) {
  const A3OuLayoutValues& v = run.values;
  const int m = run.GlyphWidth(v.bodyTextSize);
  const int ld = WToI(run.config.m_strLeftDiffer);
  // A member starts its name column 45 points left of x: one that would
  // start on or left of the fold's right line goes on left of the fold.
  const int foldRightLine = v.geometry.frontMargin + (v.geometry.frameWidth + 4) / 2 + 8 + 30;
  const int foldEnd = std::max(v.geometry.frontMargin + (v.geometry.frameWidth - 10) / 2 + m + ld + 60,
                               foldRightLine + 45 + std::max(0, -run.blocks.values.topPos));
  return {v.geometry.frontMargin + m + ld + 30, foldEnd,
          v.geometry.frontMargin + (v.geometry.frameWidth - 10) / 2 - 25};
}

}  // namespace

QString A3OuParentOf(const PrintRecord& record, const QString& genealogyName) {
  return record.up == genealogyName ? record.father : record.up;
}

void PrintA3OuNormalPage(A3OuPageRun& run, const PrintRecordMap::Records& members, int generation) {
  const A3OuBlockContext& c = run.blocks;
  const A3OuLayoutValues& v = run.values;
  const NormalLimits lim = NormalLimitsOf(run);
  const int separatorTop = v.shortLine ? v.topBandPos : v.geometry.topMargin - 63;
  A3OuBlockFlow flow;
  for (size_t i = 0; i < members.size() && !run.Stopped(); ++i) {
    const QString& name = members[i]->name;
    if (run.Hidden(name)) continue;
    const bool last = i + 1 == members.size();
    if (flow.x != 0) {
      const int reach = A3OuMemberColumnsLeftEdge(c, name, flow.x);
      if (reach < c.InsideFrame(v.geometry.frontMargin)) {
        run.NextPage(generation);
        flow.x = 0;
      } else if (flow.x > lim.foldStart && reach <= c.BodyFoldBand().left + c.BodyFoldBand().width) {
        flow.x = lim.foldStart;
      }
    }
    const int startX = flow.x;
    bool headed = false;
    const auto heading = [&] {
      if (!headed) DrawA3OuMemberColumnHeading(c, name, startX);
      headed = true;
    };
    // Where the next member starts once this one's text is placed: on a
    // new side when this one ended at the page limit, left of the fold when
    // it ended in the fold band, else behind a separator. A part continued
    // across the fold or onto a new side ends the same way: the next member
    // never starts left of the limit, where its block would stand off the
    // frame.
    const auto placed = [&] {
      if (flow.x <= lim.page && !last) {
        run.NextPage(generation);
        flow.x = 0;
      } else if (lim.foldStart < flow.x && flow.x <= lim.foldEnd) {
        flow.x = lim.foldStart;
      } else if (!last) {
        run.DrawSeparator(flow.x - 10, separatorTop);
      }
    };
    run.RecordPage(name, flow.x != 0 && flow.x < v.geometry.frontMargin + (v.geometry.frameWidth + 4) / 2 - 22);
    run.LogMember(name);
    DrawA3OuMemberColumns(c, name, run.Biography(name), flow);
    if (flow.overflow == 0) {
      heading();
      placed();
    }
    while (flow.overflow != 0 && !run.Stopped()) {
      const bool freshSide = flow.overflow == 2;
      const QString rest = flow.remainder;
      if (freshSide) {
        heading();
        // A text that ended with the side turns it only for a member that
        // follows: the next generation starts a side of its own anyway.
        if (!rest.isEmpty() || !last) run.NextPage(generation);
        flow.x = 0;
      } else {
        flow.x = lim.foldStart;
      }
      if (rest.isEmpty()) break;
      heading();
      DrawA3OuMemberColumns(c, name, rest, flow);
      if (freshSide && PlacedNothing(flow.overflow, rest, flow.remainder)) {
        run.sequence.AbortCannotFit();
        break;
      }
      if (flow.overflow == 0) placed();
    }
    if (run.IsStopMember(name)) {
      run.state.stop = 1;
      return;
    }
  }
}

void PrintA3OuColumnPage(A3OuPageRun& run, const PrintRecordMap::Records& members, int generation,
                         A3OuColumnCursor& cursor) {
  const A3OuBlockContext& c = run.blocks;
  // A side whose twenty slots are used turns only when something follows:
  // no empty side at the end, no header without a slot.
  const auto turnWhenFull = [&] {
    if (cursor.slot < 20) return;
    run.NextColumnPage();
    cursor.slot = 0;
  };
  turnWhenFull();
  DrawPageFrame(run.rx, A3OuColumnGenerationHeader(run.frame, cursor.slot, generation), MemberFlowServices());
  cursor.slot += 2;
  for (const auto& record : members) {
    if (run.Stopped()) return;
    const QString& name = record->name;
    const QString parent = A3OuParentOf(*record, c.values.genealogyName);
    QString heading;
    if (record->brother != cursor.group) heading = cursor.group = record->brother;
    const QString text = run.Biography(name);
    turnWhenFull();
    // The column style numbers each side once.
    run.RecordSidePage(name);
    run.LogMember(name);
    A3OuColumnSlotFlow flow;
    flow.slot = cursor.slot;
    DrawA3OuMemberSlot(c, name, text, parent, heading, flow);
    while (flow.overflow != 0) {
      const QString rest = flow.remainder;
      if (rest.isEmpty()) {
        // The text ended with the side: the next member turns it.
        if (flow.overflow == 2) flow.slot = 20;
        break;
      }
      const bool freshSide = flow.overflow == 2;
      if (freshSide) {
        run.NextColumnPage();
        flow.slot = 0;
      }
      DrawA3OuMemberSlot(c, name, rest, parent, cursor.group, flow);
      if (freshSide && PlacedNothing(flow.overflow, rest, flow.remainder)) {
        run.sequence.AbortCannotFit();
        return;
      }
    }
    cursor.slot = flow.slot;
  }
}
