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

class GenealogyData;
struct PrintConfig;

// The record's text of a placed piece: without a leading column break or
// empty name run, line breaks as column breaks, the ￥…％ marks as the
// server's |《…》|, and a red run cut at the page end closed again.
QString PrintRecordText(const QString& placed);

// The book page of a piece drawn on sheet `counter` (from 1): the sheet's
// own number, as its fold, its 提 / 上見 marks and the page index give it,
// whichever half the piece stands on. `startPage` is the first page.
int PrintRecordPage(int startPage, int counter);

// The texts the layout leaves for the next record it makes, each taken by
// one record: the reference to the page a block continues from, the page a
// member goes on at (提), and the top text of a block's first band.
struct PrintRecordScratch {
  QString reference;
  QString continuesOn;
  QString topText;
  void Clear() { *this = PrintRecordScratch(); }
};

// Where a piece stands when it is recorded.
struct PrintRecordPlace {
  int x = 0;              // the x the piece was drawn from (0: the sheet's first column)
  int generation = 0;     // of the member's band
  int blockStart = 0;     // the block's first generation
  int counter = 1;        // the sheet counter
  int headerColumns = 0;  // 1 on a sheet with the generation header columns
  QString currentNativePlace;
};

// Fills the page records while a lineage chart prints: one record a member
// column ("1") and one a carried piece ("0"), in layout order. Off (nothing
// recorded, the map left alone) unless records are asked for outside a
// typeset pass.
class CPrintRecorder {
 public:
  struct Setup {
    bool on = false;
    int startPage = 1;
    QString frontDate;
    QString hallName;
  };
  CPrintRecorder(PrintSetMap& map, const GenealogyData& tree, const PrintConfig& config, Setup setup);

  // A print starts: the map is emptied (when on), so a second print never
  // sends the first one's rows again, and the scratch texts are cleared.
  void Begin();
  // The scratch texts a block or command starts from.
  PrintRecordScratch& Scratch() { return scratch_; }
  bool On() const { return setup_.on; }

  // A member's piece `placed`; `carried` for text carried over to a
  // continuation. A member the genealogy does not hold adds nothing.
  void Add(const QString& member, const QString& placed, const PrintRecordPlace& place, bool carried);

 private:
  PrintSetMap& map_;
  const GenealogyData& tree_;
  const PrintConfig& config_;
  Setup setup_;
  PrintRecordScratch scratch_;
  int sequence_ = 0;
  // The generation names asked for in this print, each asked once.
  std::map<int, QString> generationNames_;
};

// A record as one line of its 23 uploaded fields in the upload's order
// (id, number, parent_id, name, wife, content, page, mark1, row, daid, xiat,
// address, number_txt, number_status, title, bei, father, mark2, shang,
// xia, sort, name_status, jiguan), joined by "|"; a "|" or "\" inside a
// field written "\|" and "\\".
QString PrintRecordLine(const struInfo_print& r);
