#pragma once
#include <QString>
#include <map>
#include <vector>

// One page record of the A3 Su-style book: a member text column as it was
// placed on a printed page. The network upload sends one server row per
// record.
struct struInfo_print {
  QString id;           // the member's tree id
  QString number;       // the member's generation number
  QString parent_id;    // the parent's tree id
  QString name;         // the member's name as stored
  QString wife;         // the member's spouse list
  QString content;      // the member's text block as laid out (print markup)
  QString page;         // page number, decimal text
  QString mark1;        // first reference mark: only tested for being empty
  QString row;          // the column's band 1 to 5 within its five-generation block
  QString daid;         // adoption flag (son2)
  QString xiat;         // the member's love field
  QString address;      // home address (ad)
  QString unread1;      // two texts nothing reads
  QString unread2;
  QString number_txt;   // the generation as a Chinese numeral
  int number_status = 0;
  QString title;
  QString bei;          // generation name of the member's generation
  QString father;       // pending layout text of the book dialog
  QString mark2;        // second reference mark, tested like the first
  QString shang;
  QString xia;
  QString sort;         // running sequence number of the layout
  QString name_status;  // "1": placed by the member walker, "0": continuation page
  int unreadNumber = 0;
  QString jiguan;       // native place (hight)
};

// Member name -> that member's page records in layout order.
using PrintSetMap = std::map<QString, std::vector<struInfo_print>>;

// The page records the A3 Su-style book collected while it printed in this
// run: empty at start, emptied only by that book's print command, read by
// the upload to the first network database.
extern PrintSetMap thePrintSetMap;
