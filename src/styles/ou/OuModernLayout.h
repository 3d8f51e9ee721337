#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "styles/ou/OuTextBlockFlow.h"

class GenealogyData;
class OuBiographies;
class OuPageRun;
struct BookPageRecords;
struct OuMemberPlace;
struct TreeItem;

// Draws one portrait whose top-left corner is (x, y), points: the member's
// own (`member`) or a spouse's, by its key (member and spouse name). True
// when a picture was placed, so the layout makes room for it.
using OuPortraitDraw = std::function<bool(const QString& key, bool member, int x, int y)>;

// Whether the member or one of his spouses (his record's spouse list) has a
// stored portrait: the modern block then sets its text beside them.
bool OuHasFamilyPortrait(const GenealogyData& tree, const QString& member);

// 现代版式: the selected member and everyone below him, in tree order, as
// horizontal blocks down the page, one a member: a generation heading, a
// kinship line, the portraits of the member and his spouses down the left
// edge and the biography (the table form) beside them. Pages carry the
// modern stamp; the left edge follows the page's side.
class OuModernLayout {
 public:
  OuModernLayout(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages,
                 std::vector<OuMemberPlace>& places);

  OuTextBlockFlow flow = OuFlowTextBlock();
  // The stored picture over 500 x 680 printer device units, on printer and
  // PDF pages alike.
  OuPortraitDraw portrait;

  // Prints `from` and its descendants; an item that is no member gets no
  // block. False when there was no member to print (no page was opened).
  bool PrintModern(const TreeItem* from);
  // One member's block from *y on the current page; *y is left where the
  // next block starts. Texts longer than their page go on over as many
  // pages as they need; one that a fresh page cannot shorten aborts the run.
  void DrawModernMember(const QString& name, int* y);

 private:
  // A block's generation heading and its kinship line, and how far down
  // the page they may end.
  struct HeadingLines {
    QString generation;
    QString kinship;
    int limit = 0;
  };
  HeadingLines HeadingLinesOf(const QString& name) const;

  int LeftX() const;
  // Where the stamp's rules above the page end, right of the frame.
  int RulesEndX() const;
  // `flow` with a text's lines kept left of the rules' end, set smaller
  // where that room holds too few glyphs, and clear of the sheet's edge.
  int FlowLine(int x, int y, int size, int nameSize, const QString& text, unsigned char* overflow, QString* remainder,
               int bottom, int perLine);
  // Turns to the next page when the block before filled this one.
  void StartBlock(int* y);
  // The generation heading goes with the kinship line under it and the
  // first line of the biography: where they would not all stand above
  // their limits, the block starts on the next page rather than leave the
  // heading alone at the foot of this one.
  void KeepHeadingsTogether(const QString& name, int* y);
  void TurnPage(int* y, int* yc);
  // Flows a heading or kinship line at *yc; below its limit the line
  // stays at the foot of the page and the block goes on on the next one.
  void FlowHeadingLine(const QString& text, int limit, int* y, int* yc, int* left);
  // How far down the page a biography's lines go.
  int BiographyBottom() const;
  int FlowBiography(const QString& text, bool portraits, int left, int yc, unsigned char* overflow,
                    QString* remainder);
  int DrawPortraits(const QString& name, int left, int yc);

  OuPageRun& run_;
  const OuBiographies& biographies_;
  BookPageRecords& pages_;
  std::vector<OuMemberPlace>& places_;
  bool pageFull_ = false;
};
