#pragma once
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

#include "OuColumnPage.h"
#include "booktext/BookPageRecords.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuClassicDriver.h"
#include "styles/ou/OuPageRun.h"

// The classic Ou-style driver over the column page of OuColumnPage, whose
// columns draw nothing and whose flows move x by `flowReturn`. The frames
// only log themselves ("slot front|back" and the generation), so the lines
// drawn are the separators.
class OuClassicDriverPage : public OuColumnPage {
 protected:
  using Driver = bool (OuClassicDriver::*)(const PrintRecordMap&, int, int);

  // Members by generation, in tree order.
  static PrintRecordMap Members(std::initializer_list<std::pair<int, const char*>> members);
  // Generation 3 of the family, in tree order.
  static PrintRecordMap Generation3(std::initializer_list<const char*> names);
  // Runs generations `first` to `last` through `driver` and returns the
  // members of each page.
  std::vector<QStringList> Print(const PrintRecordMap& map, PrintConfig config = {},
                                 Driver driver = &OuClassicDriver::PrintClassic, int first = 3, int last = 3);
  size_t Separators() const { return rs.Calls(QStringLiteral("line")).size(); }
  // The separators as "x:top-bottom", points.
  QStringList Lines() const;
  // The frames as "routine|generation".
  QStringList Frames() const;
  // The x of the calls of one column routine, in drawing order.
  std::vector<int> Xs(const char* routine) const;

  // The member flows report a shorter rest this many times, then none.
  int overflows = 0;
  std::vector<OuMemberPlace> places;
  std::vector<BookFrameLogEntry> frames;
  QString aborted;
  bool stopped = false;

 private:
  OuColumnDraws::Flow Overflowing(OuColumnDraws::Flow flow);
};
