#pragma once
#include <QString>
#include <map>

#include "store/MemberRecord.h"

// The pages a print run or layout pass records of the members it places (by
// the member's stored generation; 0 for a member the genealogy does not
// hold). The open genealogy keeps one set (GenealogySession::thePageRecords)
// that the page index prints from; a run may keep a working set of its own
// and hand its generation pages on to that one.
// CPageMaps writes them; CBookText and the page references read them.
struct BookPageRecords {
  std::map<int, std::map<QString, struPage>> m_pageMap;   // generation -> entry key -> entry
  std::map<int, std::map<QString, int>> m_pageByName;     // generation -> member -> first page
  std::map<int, std::map<QString, struPage>> m_pageIndex; // generation -> index key -> entry
  int m_nIndexCounter = 0;
  int m_nPageIndexReady = 0;
};
