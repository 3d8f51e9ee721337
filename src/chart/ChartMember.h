#pragma once
#include <QString>

#include "store/MemberRecord.h"

// What the chart keeps of a member: the few fields its labels, rank titles
// and parent stubs read. A whole genealogy is loaded into the chart, so a full
// member record per box would cost far more memory than the chart ever reads.
struct ChartMember {
  QString sex;
  QString upid;  // the parent's tre id
  QString gene;  // generation number, decimal
  QString wife;  // spouse names separated by ASCII commas
  QString son2;  // adoption mark
  QString rankName;  // listnum_name: the rank word as typed

  ChartMember() = default;
  explicit ChartMember(const struInfo& r) : sex(r.sex), upid(r.upid), gene(r.gene), wife(r.wife), son2(r.son2), rankName(r.listnum_name) {}
};
