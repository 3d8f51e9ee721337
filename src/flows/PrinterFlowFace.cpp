#include "flows/PrinterFlowFace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "flows/ColumnFlowDescriptions.h"
#include "print/ColumnGlyphs.h"
#include "print/PrintRX.h"

LOGFONT FlowFont(const CPrintRX& rx, const QString& face, int height, int width, int weight,
             int escapement) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfWeight = weight;
  lf.lfEscapement = escapement;
  lf.lfCharSet = rx.charset;
  lf.lfFaceName = CPrintRX::StripFontName(face);
  return lf;
}

GlyphClass ClassOfGlyph(const QString& glyph) {
  if (glyph.size() != 1) return GlyphClass::Other;
  switch (glyph[0].unicode()) {
    case u'《':
    case u'【':
    case u'『':
    case u'「':
    case u'（':
      return GlyphClass::Opening;
    case u'》':
    case u'】':
    case u'』':
    case u'」':
    case u'）':
      return GlyphClass::Closing;
    case u'。':
    case u'，':
    case u'、':
    case u'；':
    case u'：':
      return GlyphClass::Pause;
    case u'？':
    case u'！':
      return GlyphClass::End;
    default:
      return GlyphClass::Other;
  }
}

namespace {
LOGFONT Font(const CPrintRX& rx, const QString& face, int height, int width, int weight,
             int escapement = 0) {
  return FlowFont(rx, face, height, width, weight, escapement);
}
GlyphClass ClassOf(const QString& glyph) { return ClassOfGlyph(glyph); }
}  // namespace

PrinterFlowFonts MakePrinterFlowFonts(const CPrintRX& rx, const FlowDescription& d,
                                      const FlowArgs& a) {
  if (d.columns.layout != ColumnLayout::Member) return ColumnFlowFonts(rx, d.columnFonts, a);
  const int g = a.glyphStep, gw = a.glyphWidth, n = rx.nameFontSize;
  const QString& main = a.face.isEmpty() ? rx.mainFontName : a.face;
  static const QString kSimSun = QStringLiteral("宋体");
  const QString& bodyFace = d.simSunFace ? kSimSun : main;
  PrinterFlowFonts f;
  f.rotated =
      Font(rx, bodyFace, static_cast<int>(1.8 * g), static_cast<int>(d.rotatedWidth * gw), 0, 2700);
  f.heavyRotated =
      Font(rx, main, static_cast<int>(1.5 * g), static_cast<int>(0.8 * gw), 1500, 2700);
  f.heavyUpright = Font(rx, main, static_cast<int>(d.heavyUprightHeight * g), gw, 1500);
  f.fixed = Font(rx, main, 130, 65, 300);
  switch (d.fonts) {
    case FontRecipe::Metrics:
    case FontRecipe::MetricsByStep:
    case FontRecipe::MetricsMainFace: {
      const int bodyBase = d.fonts == FontRecipe::Metrics ? gw : g;
      f.body = Font(rx, main, static_cast<int>(rx.GetBodyRatio(main) * bodyBase), gw,
                    static_cast<int>(rx.GetBodyWeight(main)));
      const QString& nameFace = d.fonts == FontRecipe::MetricsMainFace ? main : rx.nameFontName;
      f.name = Font(rx, nameFace, static_cast<int>(rx.GetNameRatio(nameFace) * n), n,
                    static_cast<int>(rx.GetNameWeight(nameFace)));
      break;
    }
    case FontRecipe::Fixed:
    case FontRecipe::FixedMainName:
    case FontRecipe::FixedWideName:
      f.body = Font(rx, bodyFace, 2 * g, gw, 300);
      f.name = Font(rx, d.fonts == FontRecipe::Fixed ? rx.nameFontName : main,
                    static_cast<int>(d.fixedNameHeight * n), n,
                    d.fonts == FontRecipe::FixedWideName ? 8000 : 3000);
      break;
    case FontRecipe::ExtraName:
    case FontRecipe::MetricsExtraName:
    case FontRecipe::MetricsByStepExtraName: {
      const int bodyBase = d.fonts == FontRecipe::MetricsByStepExtraName ? g : gw;
      f.body = Font(rx, main, static_cast<int>(rx.GetBodyRatio(main) * bodyBase), gw,
                    static_cast<int>(rx.GetBodyWeight(main)));
      const QString& extra = rx.extraFontName;
      if (d.fonts == FontRecipe::ExtraName)
        f.name = Font(rx, extra, static_cast<int>(2.5 * n), n, d.extraNameWeight);
      else
        f.name = Font(rx, extra, static_cast<int>(rx.GetNameRatio(extra) * n), n,
                      static_cast<int>(rx.GetNameWeight(extra)));
      // The extra face is used as stored, "*" and all.
      f.name.lfFaceName = extra;
      break;
    }
    case FontRecipe::FixedExtraName:
      f.body = Font(rx, main, 2 * g, gw, 300);
      f.name = Font(rx, rx.extraFontName, static_cast<int>(2.5 * n), n, d.extraNameWeight);
      f.name.lfFaceName = rx.extraFontName;
      break;
  }
  return f;
}

PrinterFlowFace::PrinterFlowFace(CPrintRX& rx, const FlowDescription& d, const FlowArgs& a)
    : rx_(rx),
      dc_(*rx.GetDC()),
      d_(d),
      fonts_(MakePrinterFlowFonts(rx, d, a)),
      dpi_(dc_.unitsPerInch()),
      current_(&fonts_.body),
      ownPlacement_(d.boxed || d.columns.layout != ColumnLayout::Member),
      wasQuiet_(dc_.SetQuiet(d.layoutOnly)) {}

PrinterFlowFace::~PrinterFlowFace() { dc_.SetQuiet(wasQuiet_); }

void PrinterFlowFace::Begin(const FlowArgs& a, FlowState& st) {
  dc_.SetBkMode(CDC::kTransparent);
  dc_.SelectFont(d_.measureInBodyFont ? fonts_.body : fonts_.name);
  QSize extent = dc_.GetTextExtent(QStringLiteral("孙"));
  // A device that cannot measure (no page yet) still gives the column flows
  // a glyph width to divide by: a full-width glyph is twice the font's width.
  if (d_.measureFallback && extent.width() <= 0)
    extent.setWidth(std::max(2 * fonts_.body.lfWidth, 1));
  const int w = extent.width() * 72 / dpi_;
  Select(d_.startInNameFont ? fonts_.name : fonts_.body);
  stopLine_ = a.limitX + (d_.stopLineW ? w : 0) + d_.stopMargin;
  st.W = w;
  columnStep_ = ColumnStep(a.columnStep);
  glyphStep_ = a.glyphStep;
  st.Wdevice = extent.width();
  st.H = extent.height();
  st.X = a.x * dpi_ / 72;
  st.braceX = st.X - FromPoints(25);
  st.Y0 = a.y * dpi_ / 72 - FromPoints(d_.topLiftPoints);
  st.Y = d_.startFourStepsUp ? st.Y0 - 4 * a.glyphStep : st.Y0;
  st.h = a.glyphStep;
  st.w = a.glyphWidth;
  st.s = rx_.bodySpacing;
}

void PrinterFlowFace::Select(const LOGFONT& font) {
  current_ = &font;
  dc_.SelectFont(font);
}

void PrinterFlowFace::Once(const LOGFONT& font, int x, int y, const QString& glyph) {
  dc_.SelectFont(font);
  dc_.TextOut(x, y, glyph);
  if (d_.rotatedBackToBody) return Select(fonts_.body);
  dc_.SelectFont(*current_);
}

int PrinterFlowFace::HalfGlyphRoom(const FlowState& st) const {
  const int pitch = FromPoints(d_.pitchTenths) / 10;
  if (ColumnFlow()) return ColumnHalfGlyphAdvance(d_, st.h, st.s, pitch, glyphStep_, rx_.halfStepMode == 1, false);
  if (d_.halfStep > 0) return static_cast<int>(d_.halfStep * st.h);
  if (d_.halfDoubleStep) return 2 * st.h;
  return GlyphAdvance(d_, st.h, st.s, pitch, glyphStep_);
}

void PrinterFlowFace::Turned(const FlowState& st, int x, int y, const QString& g) {
  const LOGFONT& font = fonts_.rotated;
  const char16_t byte = g.size() == 1 ? g[0].unicode() : 0;
  if (byte == 0 || byte >= turned_.size()) return Once(font, x, y, g);
  TurnedMeasure& m = turned_[byte];
  if (m.advance < 0) {
    dc_.SelectFont(font);
    m.advance = dc_.GetTextExtent(g).width();
    m.ink = dc_.GetTextInk(g);
    dc_.SelectFont(*current_);
  }
  const int room = HalfGlyphRoom(st);
  if (room <= 0 || font.lfWidth <= 0) return Once(font, x, y, g);
  // Narrower by as much as it is too long: the advance and the ink go with
  // the width.
  const auto narrowedTo = [&font](long long have, long long fit) {
    LOGFONT narrowed = font;
    narrowed.lfWidth = std::max(1, static_cast<int>(font.lfWidth * fit / have));
    return narrowed;
  };
  LOGFONT drawn = m.advance > room ? narrowedTo(m.advance, room) : font;
  // Right after a full-width glyph, whose ink reaches near the foot of its
  // cell, the ink begins a tenth of the room down, and ends as far clear
  // of the room's end, narrowed where it has not that much room.
  if (!afterFull_ || !m.ink || m.ink->second <= m.ink->first || d_.upward) return Once(drawn, x, y, g);
  const int clear = room / 10;
  const auto inked = [&](const LOGFONT& f) {
    const double scale = static_cast<double>(f.lfWidth) / font.lfWidth;
    return std::make_pair(static_cast<int>(std::floor(m.ink->first * scale)),
                          static_cast<int>(std::ceil(m.ink->second * scale)));
  };
  auto [from, to] = inked(drawn);
  if (from >= clear) return Once(drawn, x, y, g);
  if (to - from > room - 2 * clear) {
    drawn = narrowedTo(m.ink->second - m.ink->first, room - 2 * clear);
    std::tie(from, to) = inked(drawn);
  }
  Once(drawn, x, y + std::max(0, std::min(clear - from, room - clear - to)), g);
}

void PrinterFlowFace::NameRun(FlowState&, bool open) { Select(open ? fonts_.name : fonts_.body); }

void PrinterFlowFace::BraceRun(FlowState&, bool open) {
  if (ColumnFlow()) return Select(open ? fonts_.narrow : fonts_.body);
  if (d_.braceRed) dc_.SetTextColor(open ? QColor(255, 0, 0) : QColor(0, 0, 0));
  switch (d_.braceFont) {
    case BraceFont::Current:
      break;
    case BraceFont::HeavyRotated:
      Select(open ? fonts_.heavyRotated : fonts_.body);
      break;
    case BraceFont::HeavyUpright:
      Select(open ? fonts_.heavyUpright : fonts_.body);
      break;
    case BraceFont::Fixed:
      Select(open ? fonts_.fixed : fonts_.body);
      break;
    case BraceFont::Body:
      Select(fonts_.body);
      break;
  }
}

void PrinterFlowFace::RedRun(FlowState&, bool open) {
  dc_.SetTextColor(open ? QColor(d_.redRunRed, 0, 0) : QColor(0, 0, 0));
}

void PrinterFlowFace::WhiteRun(FlowState&, bool open) {
  dc_.SetTextColor(open ? QColor(255, 255, 255) : QColor(0, 0, 0));
}

bool PrinterFlowFace::NameGlyphLeft(const FlowState& st) const {
  using Left = FlowDescription::NameGlyph;
  return d_.nameGlyph == Left::FifthLeft ||
         (d_.nameGlyph == Left::FifthLeftAfterBreak && st.breakSeen);
}

void PrinterFlowFace::Box(const FlowState& st) {
  if (!st.inWhite) return;
  // As high as a glyph's advance.
  const int pitch = d_.advance == Advance::Pitch ? FromPoints(d_.pitchTenths) / 10
                                                 : static_cast<int>(st.h * st.s);
  rx_.FillRectNoOutline(st.X - 10, st.Y, st.X + st.Wdevice + 10, st.Y + pitch);
}

void PrinterFlowFace::DrawBoxedFull(FlowState& st, const QString& g) {
  const int X = st.X, Y = st.Y, h = st.h;
  const GlyphClass kind = ClassOf(g);
  const bool closing = kind == GlyphClass::Closing;
  if (closing || kind == GlyphClass::Opening) {
    if (st.inName) return Once(fonts_.rotated, static_cast<int>(X + 1.2 * h), Y - h, g);
    Box(st);
    return Once(fonts_.rotated, X + 2 * h - 2, closing ? Y : Y - h, g);
  }
  if (kind == GlyphClass::Pause || kind == GlyphClass::End) {
    Box(st);
    return DrawMark(X, Y, h, kind, g);
  }
  if (st.inBrace) return dc_.TextOut(X, Y, g);
  if (st.inName && st.breakSeen) return dc_.TextOut(X - columnStep_, Y, g);
  Box(st);
  dc_.TextOut(X, Y, g);
}

// A mark of a column in its cell, as the PDF face sets it: ：； in their
// vertical forms where the face has them, set in the cell as any glyph;
// otherwise the upright marks half a cell right, and ，。、 (inked in the
// cell's lower left) half a cell up as well, into its upper right.
void PrinterFlowFace::DrawMark(int X, int Y, int h, GlyphClass kind, const QString& g) {
  if (IsMiddleMark(g)) {
    const QString drawn = ColumnMarkGlyph(CPrintRX::StripFontName(current_->lfFaceName), g);
    return drawn != g ? dc_.TextOut(X, Y, drawn) : dc_.TextOut(X + h, Y, g);
  }
  dc_.TextOut(X + h, kind == GlyphClass::Pause ? Y - h : Y, g);
}

int PrinterFlowFace::PauseMarkCell(const FlowState& state, const QString& mark) const {
  return IsMiddleMark(mark) ? CellHeight(state) : CellHeight(state) - state.h;
}

// Across the column the mark keeps where its ink would be in a row of its
// own (DrawMark: a cell's upright ，。、 moved right by h). Down it, its cell
// ends with the digit's: within the row the digit's cell takes and the
// cell the walk kept above the floor for it. Upward flows and the faces
// that place their half-width glyphs their own way keep the carried digit.
bool PrinterFlowFace::SqueezesMark(const FlowState& st) const {
  return !d_.upward && !st.inName && !st.inWhite && !st.inSmall && d_.halfGlyphs == FlowDescription::HalfGlyphs::Usual &&
         !d_.smallRuns && CellHeight(st) > 0;
}

void PrinterFlowFace::DrawSqueezedMark(FlowState& st, const QString& g, int inkFoot) {
  LOGFONT small = *current_;
  small.lfHeight = static_cast<int>(small.lfHeight * kSqueezedMarkScale);
  small.lfWidth = static_cast<int>(small.lfWidth * kSqueezedMarkScale);
  const int cell = CellHeight(st);
  const int size = std::abs(small.lfHeight);
  // The upright mark inks the lower left quarter of its cell: that cell's
  // foot at the ink's, its left where the full-size ink would begin, moved
  // right by the half of the size it lost.
  const int x = st.X + st.h + (cell - size) / 2;
  Once(small, x, inkFoot - size, g);
}

void PrinterFlowFace::DrawFull(FlowState& st, const QString& g) {
  afterFull_ = true;
  if (ownPlacement_) return d_.boxed ? DrawBoxedFull(st, g) : DrawColumnFull(st, g);
  const int X = st.X, Y = st.Y, h = st.h;
  const GlyphClass kind = ClassOf(g);
  const bool closing = kind == GlyphClass::Closing;
  const bool bracket = closing || kind == GlyphClass::Opening;
  const bool pause = kind == GlyphClass::Pause;
  const bool end = kind == GlyphClass::End;
  const bool other = kind == GlyphClass::Other;
  if (st.inBrace && other && d_.braceHeavyPlacement) {
    Once(fonts_.heavyUpright, X + h / 5, Y - h, g);
  } else if (st.inBrace && other && d_.braceGlyphsShifted) {
    dc_.TextOut(X + 2 * h, Y, g);
  } else if (st.inBrace && other && d_.braceAcross) {
    dc_.TextOut(st.braceX + 3 * h, Y, g);
  } else if (other && st.inName && NameGlyphLeft(st)) {
    dc_.TextOut(X - columnStep_ / 5, Y, g);
  } else if (bracket && d_.bracketRule != FlowDescription::Brackets::Usual) {
    DrawOwnBracket(st, g, closing);
  } else if (bracket && st.inName) {
    Once(fonts_.rotated, static_cast<int>(X + 1.2 * h), Y - h, g);
  } else if (bracket) {
    Once(fonts_.rotated, X + 2 * h - 2, closing ? Y : Y - h, g);
  } else if (pause || end) {
    DrawMark(X, Y, h, kind, g);
  } else if (d_.tabooPrefix && st.inName && !st.inBrace && !st.firstGlyphSet && g == u"讳") {
    Once(fonts_.body, X + 2 * h / 3, Y + h / 2, g);
  } else {
    dc_.TextOut(X, Y, g);
  }
  if (other && !st.inBrace) st.firstGlyphSet = true;
}

void PrinterFlowFace::DrawHalf(FlowState& st, const QString& g) {
  const int X = st.X, Y = st.Y, h = st.h;
  if (ownPlacement_) Box(st);
  if (st.inBrace && d_.braceHeavyPlacement) {
    Once(fonts_.heavyUpright, static_cast<int>(X + 0.6 * h), Y - h / 2 - 5, g);
  } else if (st.inBrace && d_.braceHalfShift > 0) {
    dc_.TextOut(X + d_.braceHalfShift * h, Y, g);
  } else if (d_.halfGlyphs != FlowDescription::HalfGlyphs::Usual) {
    DrawOwnHalf(st, g);
  } else if (g == u"." && !st.signInRun) {
    Once(fonts_.body, static_cast<int>(X + 0.6 * h), Y - h / 2 - 5, g);
  } else if (d_.smallRuns && st.inSmall) {
    Once(fonts_.upright, X, Y + h / 2, g);
  } else if (d_.smallRuns) {
    Once(fonts_.upright, X + rx_.wordPos * dpi_ / 72, Y, g);
  } else {
    const double across = d_.arrows && st.arrow ? 1.7 : d_.halfAcross;
    Turned(st, static_cast<int>(X + across * h) + rx_.wordPos * dpi_ / 72, Y, g);
  }
  afterFull_ = false;
}

FlowOutcome RunPrinterFlow(CPrintRX& rx, const FlowDescription& description, FlowArgs args) {
  const std::optional<QString> prepared =
      description.lengthLimit ? PrepareFlowText(args.text, description.prePass)
                              : ApplyPrePass(args.text, description.prePass);
  if (!prepared) {
    FlowOutcome refused;
    refused.refused = true;
    return refused;
  }
  return RunPreparedOnPrinter(rx, description, args, *prepared);
}

FlowOutcome RunPreparedOnPrinter(CPrintRX& rx, const FlowDescription& description,
                                 const FlowArgs& args, const QString& prepared) {
  CDC& dc = *rx.GetDC();
  const LOGFONT before = dc.font();
  PrinterFlowFace face(rx, description, args);
  FlowState state;
  face.Begin(args, state);
  FlowOutcome out = WalkFlow(rx, description, args, prepared, face, state);
  dc.SelectFont(before);
  return out;
}

int PrinterFlowFace::NameFontSize() const { return rx_.nameFontSize; }

int PrinterFlowFace::CellHeight(const FlowState& st) const {
  return std::max({std::abs(current_->lfHeight), st.h, 0});
}

// A glyph's cell hangs from where the walk stands (a small run's glyphs half
// a step lower); the faces that place their glyphs their own way, or up a
// column, do not tell.
std::optional<double> PrinterFlowFace::GlyphFoot(const FlowState& st, bool) const {
  if (ownPlacement_ || d_.upward || dpi_ <= 0) return std::nullopt;
  const int lower = d_.smallRuns && st.inSmall ? st.h / 2 : 0;
  return double(st.Y + lower + CellHeight(st)) * 72 / dpi_;
}

QSize PrinterFlowFace::NameGlyphExtent() {
  dc_.SelectFont(fonts_.name);
  const QSize extent = dc_.GetTextExtent(QStringLiteral("孙"));
  dc_.SelectFont(*current_);
  return extent;
}

namespace {
bool IsDash(const QString& g) { return g == u"…" || g == u"—"; }
}  // namespace

void PrinterFlowFace::DrawColumnFull(FlowState& st, const QString& g) {
  const int X = st.X, Y = st.Y, h = st.h;
  const GlyphClass kind = ClassOf(g);
  const bool closing = kind == GlyphClass::Closing;
  if (kind == GlyphClass::Opening || closing) {
    const bool indexName = d_.brackets == BracketPlacement::Index && st.inName;
    if (!indexName) Box(st);
    int x = X + 2 * h - 2, y = Y;
    switch (d_.brackets) {
      case BracketPlacement::SixthStep:
        y = closing ? Y + h / 6 : Y - h / 6;
        break;
      case BracketPlacement::HalfUp:
        y = closing ? Y : Y - h / 2;
        break;
      case BracketPlacement::Index:
        if (st.inName) {
          x = X + h;
          y = closing ? Y : Y + h / 2;
        } else {
          y = closing ? Y + h / 2 : Y - h / 2;
        }
        break;
      case BracketPlacement::FullUp:
        y = closing ? Y : Y - h;
        break;
    }
    return Once(fonts_.rotated, x, y, g);
  }
  if (kind == GlyphClass::Pause || kind == GlyphClass::End) {
    Box(st);
    return DrawMark(X, Y, h, kind, g);
  }
  if (d_.dashes && IsDash(g)) {
    if (!st.inName) Box(st);
    // Turned, along the column, where a turned digit stands: upright it
    // lay across the column and out of it.
    return Once(fonts_.rotated, static_cast<int>(X + d_.halfAcross * h) + rx_.wordPos * dpi_ / 72, Y, g);
  }
  if (st.narrow) return dc_.TextOut(X + h / 2, Y, g);
  if (st.inName && d_.firstNameGlyphSmall && st.firstOfName) {
    st.firstOfName = false;
    return Once(fonts_.small, X - h / 3, Y, g);
  }
  if (st.inName) return dc_.TextOut(X - (st.nameShift >= 0 ? st.nameShift : h / 2), Y, g);
  Box(st);
  dc_.TextOut(d_.otherGlyphsHalfLeft ? X - h / 2 : X, Y, g);
}

void PrinterFlowFace::DrawOwnBracket(FlowState& st, const QString& g, bool closing) {
  const int X = st.X, Y = st.Y, h = st.h;
  if (d_.bracketRule == FlowDescription::Brackets::SixthOffRow)
    return Once(fonts_.rotated, X + 2 * h - 2, closing ? Y + h / 6 : Y - h / 6, g);
  // The turned （ stands half a row up, its arc low in its own cell (a
  // quarter row up its arc reached into the glyph it opens, which stands
  // right under it); the turned ） inks the top of its length, so it keeps
  // to its own row (half a row up it lay on the glyph before it).
  if (g == u"（") return Once(fonts_.rotated, X + 2 * h - 5, Y - h + 5, g);
  if (g == u"）") return Once(fonts_.rotated, X + 2 * h - 5, Y, g);
  dc_.TextOut(X, Y, g);
}

void PrinterFlowFace::DrawOwnHalf(FlowState& st, const QString& g) {
  const int X = st.X, Y = st.Y, h = st.h;
  const bool twoSteps = d_.halfGlyphs == FlowDescription::HalfGlyphs::TwoStepsAcross;
  if (g == u"." && !st.signInRun)
    Once(fonts_.body, twoSteps ? X + static_cast<int>(0.6 * h) : static_cast<int>(X + 0.6 * h),
         Y - h / 2 - 5, g);
  else if (twoSteps)
    Turned(st, X + 2 * h + rx_.wordPos * dpi_ / 72, Y, g);
  else
    Turned(st, static_cast<int>(X + 1.8 * h), Y, g);
}
