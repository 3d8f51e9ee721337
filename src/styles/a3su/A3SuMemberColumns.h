#pragma once
#include <QString>

#include "vertical/SuColumns.h"

class CPrintRX;
class GenealogyData;
struct SuColumnGeometry;

// Where the A3 biography walk sets a band's columns and lines, from the
// sheet's layout values: the text's generation bands are (B - T + 2) / 5
// high, the connector lines' (B - T + lineSlack) / 5, B being the frame's
// foot.
struct A3SuBands {
  int top = 0;
  int frameBottom = 0;
  int suPos = 0;      // SU_POS
  int lineSlack = 0;  // SuColumnGeometry::lineBandSlack

  int TextBandHeight() const { return (frameBottom - top + 2) / 5; }
  int LineBandHeight() const { return (frameBottom - top + lineSlack) / 5; }
  // The y of the first glyph row of band k (0 to 4).
  int ColumnTop(int band) const { return top + band * TextBandHeight() + 5 + suPos + 20; }
  // The top of band k for the connector lines and beads.
  int LineBandTop(int band) const { return top + band * LineBandHeight(); }
};
A3SuBands A3SuBandsOf(const SuColumnGeometry& geometry);

// The member columns of the A3 Su-style book's biography walk. A member's
// text runs from the right edge of the sheet leftwards across both book
// pages: the fold flows stop a column that would fall into the band beside
// the fold (the rest goes on at the top of the left book page) and one that
// reaches the sheet's left edge (the rest goes on at the next sheet). With
// 打印图形 the name column stands alone, the portraits of the member and
// his spouses to its left, the details beside them.
class A3SuMemberColumns {
 public:
  A3SuMemberColumns(CPrintRX& rx, const GenealogyData& tree, const SuColumnGeometry& geometry)
      : rx_(rx), tree_(tree), g_(geometry) {}

  // What a flow left: the x of its last column, 0 all placed / 1 stopped at
  // the fold / 2 stopped at the sheet's left edge, and the text not placed.
  struct Outcome {
    int x = 0;
    int overflow = 0;
    QString rest;
    int nameFoot = 0;  // how far down the name's glyphs reach (0: not told)
    int foot = 0;      // how far down any of its glyphs reach (0: not told)
  };

  // A member's text; `x` the column start, 0 for the first column of the
  // half (the right edge, or the left book page's first column).
  // `trialLeftOver`: a column laid out on trial that asks only whether the
  // text stops with at least that many UTF-16 units left over, its flow
  // ending early once fewer are left (0: the whole text; see FlowArgs).
  Outcome DrawMember(const QString& text, int band, int x, bool rightHalf, const QString& name,
                     qsizetype trialLeftOver = 0);
  // A carried text ("[]" and the rest) at the top of a band.
  Outcome DrawCarried(const QString& text, int band, int x, bool rightHalf);

  // The same for the placement's column state.
  void Draw(const SuColumnInput& in, SuColumnState& state);
  void DrawCarried(const SuColumnInput& in, SuColumnState& state);

  // Where a member's own column starts (points), for the run's log.
  int ColumnX(int x, bool rightHalf) const;
  int ColumnY(int band) const { return A3SuBandsOf(g_).ColumnTop(band); }

  // The x left of which no column begins: the sheet's left edge as
  // LEFT_DIFFER_2 moves it (L + LEFT_DIFFER_2 + 8) on the right book page
  // (the fold flows stop its columns at the fold first); on the left book page
  // never closer to the frame than the Su book's spread allows.
  int LimitX(bool rightHalf) const;
  // The x the fold flows measure the fold band from: the sheet's left edge
  // as the frame draws it, whatever LEFT_DIFFER_2 makes of the stop line,
  // so that the band stays on the fold between its lines.
  int BandFrom() const;

 private:
  // The lowest y a glyph of band k reaches, on either face: above the line
  // that joins the next band's brothers and above the frame's foot.
  int BandFloor(int band) const;
  // The highest a glyph of band k starts: below the line that joins the
  // band's brothers.
  int BandCeiling(int band) const;
  // How far the printer lifts the columns set after a name column (and a
  // carried text, which stands in for one): a name step per name word.
  int NameStepLift() const;
  // The lowest column top that keeps a PDF sheet's name (hung from its
  // baseline, so that a larger name rises higher) below the end of the
  // connector to its father; 0 on the printer, whose names hang from their
  // top.
  int NameClearTop(int band) const;
  int Start(int x, bool rightHalf) const;
  Outcome DrawWithPortraits(const QString& text, int xc, int y, bool rightHalf, const QString& name,
                            qsizetype trialLeftOver);
  bool PlacePortrait(const QString& key, bool spouse, int left, int top);

  CPrintRX& rx_;
  const GenealogyData& tree_;
  const SuColumnGeometry& g_;
};
