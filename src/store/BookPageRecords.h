#pragma once
#include <QString>
#include <map>

#include "store/MemberRecord.h"

// The pages a print run or layout pass records of the members it places (by
// the member's stored generation; 0 for a member the genealogy does not
// hold). What the book runs left for the page index is one set, kept by the
// caller beside the open genealogy (BookRunsKept); a run keeps a working set
// of its own and hands its generation pages on to a copy of that one.
// CPageMaps writes them; CBookText and the page references read them.
struct BookPageRecords {
  std::map<int, std::map<QString, struPage>> m_pageMap;   // generation -> entry key -> entry
  std::map<int, std::map<QString, int>> m_pageByName;     // generation -> member -> first page
  std::map<int, std::map<QString, struPage>> m_pageIndex; // generation -> index key -> entry
  int m_nIndexCounter = 0;
  int m_nPageIndexReady = 0;
};
