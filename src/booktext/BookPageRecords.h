#pragma once
#include <QString>
#include <map>

#include "store/MemberRecord.h"

// The pages a print run or layout pass records of the members it places (by
// the member's stored generation; 0 for a member the genealogy does not
// hold). The run that fills them owns them: the Su book's runs keep them for
// the print runs after a layout pass, as long as the Su form is open.
// CPageMaps writes them; CBookText and the page references read them.
struct BookPageRecords {
  std::map<int, std::map<QString, struPage>> m_pageMap;   // generation -> entry key -> entry
  std::map<int, std::map<QString, int>> m_pageByName;     // generation -> member -> first page
  std::map<int, std::map<QString, struPage>> m_pageIndex; // generation -> index key -> entry
  int m_nIndexCounter = 0;
  int m_nPageIndexReady = 0;
};
