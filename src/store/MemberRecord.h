#pragma once
#include <QString>

// One member or spouse record: a row of view vtre (a member) or of table wife
// (a spouse). Fields are named after the columns they hold; a loader leaves
// the fields its source has no column for empty. A value type: maps and
// vectors own their copies.
struct struInfo {
  QString id;            // the member's tre id, decimal
  QString upid;          // the parent's tre id; "-1" under the genealogy root
  QString name;          // member name as stored (a duplicate carries "*N")
  QString up;            // parent's name; the genealogy's name for a top member
  QString gene;          // generation number, decimal
  QString sex;
  QString upsex;
  QString listnum_name;  // member: the birth-order word; spouse: the listnum text
  int listnum = 0;       // birth-order code
  QString bdate;
  QString date2;
  QString wife;          // spouse names separated by ASCII commas
  QString father;
  QString mother;
  QString sename;        // generation name
  QString memo;
  QString brother;
  QString sister;
  QString son;
  QString ad;
  QString ad2;
  QString marry;
  QString live;
  QString guan;
  QString happy;
  QString love;
  QString face;
  QString name2;
  QString hight;
  QString weight;
  QString study;
  QString husband;       // spouse: the member the spouse belongs to
  QString marrylist;     // spouse: the spouse-order code
  QString name1;         // spouse: appellation
  QString statistic;
  QString son2;          // adoption mark
  QString portrait;      // the person's own name when a portrait row exists
};

// One row of table tre, as the quick loader and the chart pages keep it.
struct struTreTable {
  QString id;
  QString upid;
  QString name;
  QString up;
  QString sex;
  QString upsex;
  QString flag;
};

// One row of table public (a lookup-list entry).
struct struPublicTable {
  QString type;
  QString name;
  QString v;
  QString name2;
};

// One printed field of the print configuration (table infocfg).
struct struPrint {
  QString name;
  QString listnum;
  QString inter;
  QString tab;
};

// One page-number entry of the page maps of a layout pass.
struct struPage {
  QString member;
  QString name;
  int page = 0;
  QString book;  // which book's print put him there; empty for a layout pass's own records
};
