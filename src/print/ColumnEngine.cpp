#include "print/ColumnEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "print/ColumnGlyphs.h"
#include "print/MarkupRules.h"
#include "print/WholeRuns.h"

namespace {

int Scaled(double factor, int base) { return static_cast<int>(factor * base); }

using TokenGlyphs = TokenRunGlyphs<QList<MarkupToken>>;

// The tokens of a text and the places of a column each glyph fills.
struct PlacedTokens {
  QList<MarkupToken> tokens;
  std::vector<double> places;
};

double Length(const PlacedTokens& placed, qsizetype from, qsizetype end) {
  double places = 0;
  for (qsizetype k = from; k < end; ++k) places += placed.places[size_t(k)];
  return places;
}

// The closing marks in a row (IsNoColumnHead) after token i, past the
// name-run marks between them.
int MarksAfter(const QList<MarkupToken>& tokens, qsizetype i) {
  int marks = 0;
  for (qsizetype k = i + 1; k < tokens.size(); ++k) {
    if (tokens[k].kind == MarkupKind::NameRunStart || tokens[k].kind == MarkupKind::NameRunEnd) continue;
    if (!tokens[k].isGlyph() || !IsNoColumnHead(tokens[k].text)) break;
    ++marks;
  }
  return marks;
}

// The end of the run (a number or a Latin word, or the piece of a longer
// one) that begins at token i; i when none begins there. A run stands
// whole in a column only with the closing marks after it, which no column
// lets hang: "A-1024）。" does not fit seven places, and is cut after its
// sign ("A-" | "1024）。") rather than leave its "。" to head a column.
qsizetype RunAt(const PlacedTokens& placed, qsizetype i, double room) {
  return KeptTogetherEnd(TokenGlyphs{placed.tokens}, i, [&](qsizetype from, qsizetype to) {
    return Length(placed, from, to) + MarksAfter(placed.tokens, to - 1) <= room;
  });
}

// How far y moves after a glyph: by the geometry's own rule, else by its
// factor of the step in force.
int AdvanceOf(const ColumnGeometry& geometry, const ColumnGlyph& glyph) {
  return geometry.advanceOf ? geometry.advanceOf(glyph) : Scaled(geometry.advance, glyph.step);
}

bool IsSkippedSpace(const ColumnGeometry& geometry, const QString& text) {
  return !geometry.spaceIsGlyph && text == QLatin1String(" ");
}

// How far y moves over a space the face does not draw.
int SpaceAdvanceOf(const ColumnGeometry& geometry, int step) {
  return geometry.spaceAdvance ? *geometry.spaceAdvance : Scaled(geometry.advance, step);
}

// The places of a column a glyph fills: the cells it steps down, a
// full-width glyph's step being one. A single-byte glyph stands upright in
// a cell as tall as a full-width one's and steps as far, so it fills a
// place as well; only a geometry that steps one shorter (the title's ASCII
// comma) counts it for less. Counted by its step, a column of Latin letters
// or digits ends where its count of full-width glyphs would. A space the
// face leaves blank takes the room it steps too, counted in whole places
// (two where it steps one and a half), or a column of words would run past
// its foot.
double PlacesOf(const ColumnGeometry& geometry, const ColumnGlyph& glyph) {
  const bool space = IsSkippedSpace(geometry, glyph.text);
  if (!space && (glyph.fullWidth || !geometry.advanceOf)) return 1;
  ColumnGlyph full = glyph;
  full.text = QStringLiteral("一");
  full.fullWidth = true;
  const int cell = std::abs(AdvanceOf(geometry, full));
  if (cell <= 0) return 1;
  if (space) return std::ceil(double(std::abs(SpaceAdvanceOf(geometry, glyph.step))) / cell);
  return double(std::abs(AdvanceOf(geometry, glyph))) / cell;
}

// Whether the column breaks before the run that begins at token i, the
// column having used `used` of its `room`.
bool BreaksBeforeRunAt(const PlacedTokens& placed, qsizetype i, double used, double room) {
  const qsizetype end = RunAt(placed, i, room);
  if (end <= i) return false;
  // The closing marks after it take places of their own: none hangs.
  return BreaksBeforeRun(used, end - i, Length(placed, i, end) + MarksAfter(placed.tokens, end - 1), room);
}

// No mark hangs below a short column: whether the glyph at token i (or the
// run that begins there) goes on to the next column with the closing marks
// after it, because one of them would stand past the end of the column,
// which has used `used` of its `room`. Only where a column holds the glyph
// with its marks, so that no mark heads a column.
bool GoesOnWithItsMarks(const PlacedTokens& placed, qsizetype i, double used, double room) {
  const QList<MarkupToken>& tokens = placed.tokens;
  if (used <= 0 || !tokens[i].isGlyph() || IsNoColumnHead(tokens[i].text)) return false;
  const qsizetype end = std::max(RunAt(placed, i, room), i + 1);
  // The sign after the last letter or digit of a piece cut at a column's
  // end ("exampl" | "e.com") never heads the next column either.
  const int marks = JoinsRun(TokenGlyphs{tokens}, end) ? 1 : MarksAfter(tokens, end - 1);
  const double places = Length(placed, i, end);
  return marks > 0 && places + marks <= room && GlyphGoesOnWithItsMarks(used + places, marks, room, 0);
}

// A column never ends with an opening bracket: whether the brackets that
// begin at token i would take the last places of a column that has used
// `count` of its `room`, or the number they open would go on to the next
// column without them. A bracket the text ends with, or one a break letter
// follows, stays where it falls.
bool BreaksBeforeBrackets(const PlacedTokens& placed, qsizetype i, double count, double room) {
  const QList<MarkupToken>& tokens = placed.tokens;
  if (count <= 0 || !tokens[i].isGlyph() || !IsNoColumnEnd(tokens[i].text)) return false;
  if (i > 0 && tokens[i - 1].isGlyph() && IsNoColumnEnd(tokens[i - 1].text)) return false;
  double used = count;
  qsizetype k = i;
  for (; k < tokens.size(); ++k) {
    if (tokens[k].kind == MarkupKind::NameRunStart || tokens[k].kind == MarkupKind::NameRunEnd) continue;
    if (!tokens[k].isGlyph() || !IsNoColumnEnd(tokens[k].text)) break;
    used += placed.places[size_t(k)];
  }
  if (k >= tokens.size() || !tokens[k].isGlyph() || tokens[k].text == QLatin1String(" ")) return false;
  if (used >= room) return true;
  return BreaksBeforeRunAt(placed, k, used, room) || GoesOnWithItsMarks(placed, k, used, room);
}

}  // namespace

bool BreaksBeforeNumber(double used, qsizetype digits, double perDigit, double room) {
  return BreaksBeforeRun(used, digits, perDigit * double(digits), room);
}

qsizetype NumberStartingAt(const QString& text, qsizetype i) { return RunEndInText(text, i) - i; }

ColumnResult SetColumns(const QString& text, const ColumnGeometry& geometry,
                        const ColumnStart& start, ColumnPainter& painter) {
  ColumnResult at{start.trackerX, 0, start.x, start.top, false, {}};
  bool inName = false;
  double count = 0;
  auto step = [&] { return inName ? geometry.nameStep : geometry.bodyStep; };
  // Starts a new column; false when the walk stops there.
  auto newColumn = [&](int shift) {
    at.x -= shift;
    at.tracker -= geometry.trackerFollowsShift ? shift : start.columnStep;
    at.y = start.top;
    count = 0;
    ++at.columns;
    return !(start.stopAtOrLeftOf && at.x <= *start.stopAtOrLeftOf);
  };
  auto shiftBy = [&](double factor) {
    return geometry.fixedShift ? *geometry.fixedShift : Scaled(factor, step());
  };
  auto breakShift = [&] {
    const double factor = geometry.breakShift.value_or(geometry.fullShift);
    const std::optional<int>& base = inName ? geometry.nameBreakBase : geometry.bodyBreakBase;
    if (geometry.fixedShift || !base) return shiftBy(factor);
    return Scaled(factor, *base);
  };

  PlacedTokens placed{ReadMarkup(text, start.honoured), {}};
  const QList<MarkupToken>& tokens = placed.tokens;
  placed.places.reserve(size_t(tokens.size()));
  for (const MarkupToken& token : tokens) {
    if (token.kind == MarkupKind::NameRunStart || token.kind == MarkupKind::NameRunEnd)
      inName = token.kind == MarkupKind::NameRunStart;
    if (token.kind != MarkupKind::Glyph) {
      placed.places.push_back(0);
      continue;
    }
    placed.places.push_back(PlacesOf(geometry, {token.text, 0, 0, step(), token.fullWidth, inName, token.runs}));
  }
  inName = false;
  bool lastFullWidth = true;  // the width class of the glyph set last
  auto stopBefore = [&](qsizetype next) {
    at.stopped = next < tokens.size();
    at.remainder = MarkupRemainder(text, tokens, next);
    return at;
  };
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    switch (token.kind) {
      case MarkupKind::BreakLetter:
      case MarkupKind::LineEnd:
        if (!newColumn(breakShift())) return stopBefore(i + 1);
        continue;
      case MarkupKind::NameRunStart:
        inName = true;
        painter.NameRun(true);
        continue;
      case MarkupKind::NameRunEnd:
        inName = false;
        painter.NameRun(false);
        continue;
      case MarkupKind::Glyph:
        break;
      default:
        continue;  // a mark the routine reads but does not place
    }
    if (IsSkippedSpace(geometry, token.text)) {
      // A blank is counted by the room it takes. One that would pass the
      // column's foot ends the column instead, and a column it fills ends.
      const double places = placed.places[size_t(i)];
      if (count > 0 && count + places > start.perColumn) {
        if (!newColumn(shiftBy(geometry.halfShift))) return stopBefore(i + 1);
        continue;
      }
      at.y += SpaceAdvanceOf(geometry, step());
      count += places;
      if (count >= start.perColumn && !newColumn(shiftBy(geometry.halfShift))) return stopBefore(i + 1);
      continue;
    }
    // An opening bracket goes on to the next column with the glyph it opens.
    if (BreaksBeforeBrackets(placed, i, count, start.perColumn) &&
        !newColumn(shiftBy(lastFullWidth ? geometry.fullShift : geometry.halfShift)))
      return stopBefore(i);
    // A number or a Latin word is not split between two columns: the column
    // breaks before a run that does not fit in what is left of it.
    if (BreaksBeforeRunAt(placed, i, count, start.perColumn) &&
        !newColumn(shiftBy(geometry.halfShift)))
      return stopBefore(i);
    // A closing mark never heads a column: the glyph before it goes on with it.
    if (GoesOnWithItsMarks(placed, i, count, start.perColumn) &&
        !newColumn(shiftBy(lastFullWidth ? geometry.fullShift : geometry.halfShift)))
      return stopBefore(i);
    const ColumnGlyph glyph{token.text, at.x, at.y, step(), token.fullWidth, inName, token.runs};
    const int extra = painter.Draw(glyph);
    at.y += AdvanceOf(geometry, glyph) + extra;
    count += placed.places[size_t(i)];
    lastFullWidth = token.fullWidth;
    if (count >= start.perColumn &&
        !newColumn(shiftBy(token.fullWidth ? geometry.fullShift : geometry.halfShift)))
      return stopBefore(i + 1);
  }
  return at;
}
