#include "print/ColumnEngine.h"
#include "print/ColumnGlyphs.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

// The short vertical columns of the second family: one printer walk and one
// PDF walk over the column engine; each member is a row of data.

namespace {

// How one font of a member is made. Body and Name take their height ratio and
// weight from the face's metrics; Fixed gives its own weight.
struct FontRule {
  enum Kind { Body, Name, Fixed } kind = Body;
  enum Base { Width, Height, NameSize } widthBase = Width;
  double widthFactor = 1;
  Base heightBase = Width;
  double heightFactor = 1;
  int weight = 0;
};

constexpr FontRule kFamilyBody{FontRule::Body, FontRule::Width, 1, FontRule::Width, 1, 0};
constexpr FontRule kFamilyName{FontRule::Name, FontRule::NameSize, 1, FontRule::NameSize, 1, 0};
constexpr FontRule kNameOfWidth{FontRule::Name, FontRule::Width, 1, FontRule::Width, 1, 0};

constexpr Marks kFamilyMarks = Marks(Mark::BreakLetter) | Mark::NameRun;

}  // namespace

struct CPrintRX::FamilyVariant {
  FontRule body;
  FontRule name;
  bool doubledNameRuns = true;  // the step U doubles inside a name run
  double glyphAdvance = 2;      // x U after a glyph
  enum class Spacing { None, NameFactor, RunFactor } spacing = Spacing::None;
  double breakShift = 2;        // at "T": x U, or x the width with breakByWidth
  bool breakByWidth = false;
  double fullShift = 2.5;       // after a column filled by a full-width glyph, x U
  bool placeMarks = true;       // brackets turned, the five marks in the cell's corner
  double nameBracketX = 1.2;    // a bracket in a name run at cx + this x U
  bool resultWidthPlus20 = false;  // rx - width + 20 instead of rx - memberSpacing
};

namespace {

using Variant = CPrintRX::FamilyVariant;
using Spacing = CPrintRX::FamilyVariant::Spacing;

const Variant kColumns{kFamilyBody, kFamilyName};
const Variant kSimple{{FontRule::Fixed, FontRule::Width, 1, FontRule::Height, 1, 700},
                      {FontRule::Fixed, FontRule::Width, 1.5, FontRule::Height, 1.5, 700},
                      true, 1, Spacing::None, 2.5, false, 2.5, false, 1.2, true};
const Variant kPhoto{kFamilyBody, kFamilyName, true, 2, Spacing::None, 2.5, false, 2.5};
const Variant kPdfForm{{FontRule::Body, FontRule::Width, 1, FontRule::Height, 1, 0},
                       {FontRule::Fixed, FontRule::Width, 1, FontRule::Height, 1.5, 3000},
                       false, 1.5, Spacing::None, 2.5, false, 2.5};
const Variant kEp2{kFamilyBody, kNameOfWidth, false, 1.5, Spacing::None, 2.5, false, 2.5};
const Variant kNameSpacing{kFamilyBody, kNameOfWidth, false, 0, Spacing::NameFactor, 1.5, false,
                           2.5};
const Variant kFace{kFamilyBody, kFamilyName, true, 1.5, Spacing::None, 2.5, true, 2.5, true, 1.0};
const Variant kFaceSpaced{kFamilyBody, kFamilyName, false, 0, Spacing::RunFactor, 2.5, true, 2.5,
                          true, 1.0};
const Variant kFacePdf{kFamilyBody, kFamilyName, true, 1.5, Spacing::None, 2, true, 2, true, 1.0};
const Variant kBold{{FontRule::Fixed, FontRule::Width, 1, FontRule::Height, 2, 1000},
                    {FontRule::Fixed, FontRule::Width, 1.5, FontRule::Height, 2.25, 3000},
                    true, 2, Spacing::None, 2, false, 2.5};
const Variant kFaceOu{kFamilyBody, kNameOfWidth, true, 2, Spacing::None, 2, false, 2.5};

// The printer face: glyph cells by their top-left corner, y down.
class FamilyPainter : public ColumnPainter {
 public:
  FamilyPainter(CDC& dc, const Variant& v, const LOGFONT& body, const LOGFONT& name,
                const LOGFONT& rotated)
      : dc_(dc), v_(v), body_(body), name_(name), rotated_(rotated) {}

  int Draw(const ColumnGlyph& g) override {
    const int u = g.step;
    if (v_.placeMarks && IsShortColumnBracket(g.text)) {
      const ScopedSelection turned(dc_, rotated_);
      if (g.inNameRun) {
        dc_.TextOut(g.x + static_cast<int>(v_.nameBracketX * u), g.y - u, g.text);
        return 0;
      }
      dc_.TextOut(g.x + 2 * u - 5, g.text == u"）" ? g.y : g.y - u, g.text);
      return -(u / 2);
    }
    if (v_.placeMarks && IsCornerMark(g.text)) {
      dc_.TextOut(g.x + u, IsMiddleMark(g.text) ? g.y : g.y - u, g.text);
      return 0;
    }
    dc_.TextOut(g.x, g.y, g.text);
    return 0;
  }
  void NameRun(bool inside) override { dc_.SelectFont(inside ? name_ : body_); }

 private:
  CDC& dc_;
  const Variant& v_;
  const LOGFONT& body_;
  const LOGFONT& name_;
  const LOGFONT& rotated_;
};

// The PDF twins (points, y up, text on its baseline): the glyphs upright; the
// five marks half a cell right and (but ：；) half a cell up, and the six brackets
// turned a quarter turn clockwise to lie along the column, as the printer
// face sets them: laid over the glyph's em box (baseline an eighth of the
// size in from the column's left edge, starting at the box's top), the
// opening ones and every bracket of a name run half a step higher, and the
// glyph after a bracket outside a name run a quarter step closer.
class FamilyPdfPainter : public ColumnPainter {
 public:
  FamilyPdfPainter(CPrintRX& rx, int width, std::optional<int> nameWidth)
      : rx_(rx), width_(width), nameWidth_(nameWidth) {}
  int Draw(const ColumnGlyph& g) override {
    const QByteArray utf8 = g.text.toUtf8();
    if (IsShortColumnBracket(g.text)) {
      const double size = rx_.pdfFont.emSize;
      const bool raised = g.inNameRun || g.text != u"）";
      const double top = g.y + size * 7 / 8 + (raised ? g.step / 2 : 0);
      rx_.PdfShowTextTurned(g.x + size / 8, top, utf8.constData(), -90);
      return g.inNameRun ? 0 : g.step / 4;
    }
    const int corner = IsCornerMark(g.text) ? g.step / 2 : 0;
    rx_.PdfShowText(g.x + corner, IsMiddleMark(g.text) ? g.y : g.y + corner, utf8.constData());
    return 0;
  }
  // Only the device form sets its name runs in a font of their own.
  void NameRun(bool inside) override {
    if (nameWidth_) rx_.PdfSetFont(rx_.mainFontName, inside ? *nameWidth_ : width_);
  }

 private:
  CPrintRX& rx_;
  int width_;
  std::optional<int> nameWidth_;
};

}  // namespace

int CPrintRX::FamilyColumns(const FamilyVariant& v, int x, int y, int step, int count,
                            const QString& text, int width, int height, const QString& face) {
  auto base = [&](FontRule::Base b) {
    return b == FontRule::Width ? width : b == FontRule::Height ? height : nameFontSize;
  };
  auto make = [&](const FontRule& rule) {
    const int w = static_cast<int>(rule.widthFactor * base(rule.widthBase));
    const double h = rule.heightFactor * base(rule.heightBase);
    switch (rule.kind) {
      case FontRule::Body:
        return MakeFaceFont(face, static_cast<int>(GetBodyRatio(face) * h), w,
                            static_cast<int>(GetBodyWeight(face)));
      case FontRule::Name:
        return MakeFaceFont(face, static_cast<int>(GetNameRatio(face) * h), w,
                            static_cast<int>(GetNameWeight(face)));
      case FontRule::Fixed:
        break;
    }
    return MakeFaceFont(face, static_cast<int>(h), w, rule.weight);
  };
  const LOGFONT body = make(v.body);
  const LOGFONT name = make(v.name);
  const LOGFONT rotated = MakeFaceFont(face, static_cast<int>(1.5 * height), width, 0, 2700);

  printerDC.SetBkMode(CDC::kTransparent);  // stays so after the call
  const ScopedSelection selected(printerDC, body);
  FamilyPainter painter(printerDC, v, body, name, rotated);
  ColumnGeometry geometry;
  geometry.bodyStep = height;
  geometry.nameStep = v.doubledNameRuns ? 2 * height : height;
  // A single-byte glyph stands upright in a cell as tall as a full-width
  // one's, so it steps as far: a shorter step set the digits and the point
  // of "3.5", or the letters of a Latin name, on each other.
  geometry.advance = v.glyphAdvance;
  if (v.spacing == Spacing::NameFactor) {
    const double factor = nameSpacing;
    geometry.advanceOf = [width, factor](const ColumnGlyph&) { return static_cast<int>(width * factor); };
  } else if (v.spacing == Spacing::RunFactor) {
    const double bodyFactor = bodySpacing, nameFactor = nameSpacing;
    geometry.advanceOf = [bodyFactor, nameFactor](const ColumnGlyph& g) {
      return static_cast<int>(g.step * (g.inNameRun ? nameFactor : bodyFactor) / 1.5);
    };
  }
  geometry.spaceIsGlyph = true;
  geometry.breakShift = v.breakShift;
  if (v.breakByWidth) {
    geometry.bodyBreakBase = width;
    geometry.nameBreakBase = v.doubledNameRuns ? 2 * width : width;
  }
  geometry.fullShift = v.fullShift;
  geometry.halfShift = 2;
  ColumnStart start;
  start.x = ToDevice(x);
  start.top = ToDevice(y);
  start.trackerX = x;
  start.columnStep = step;
  start.perColumn = count;
  start.honoured = kFamilyMarks;
  const int rx = SetColumns(text, geometry, start, painter).tracker;
  return v.resultWidthPlus20 ? rx - width + 20 : rx - memberSpacing;
}

int CPrintRX::PdfFamilyColumns(PdfTwinForm form, int x, int y, int step, int count,
                               const QString& text, int width, int height) {
  PdfSetFont(mainFontName, width);
  const bool doubled = form == PdfTwinForm::DoubledNameRuns;
  const bool device = form == PdfTwinForm::DeviceUnits;
  FamilyPdfPainter painter(*this, width,
                           device ? std::optional<int>(static_cast<int>(1.5 * width))
                                  : std::nullopt);
  ColumnGeometry geometry;
  geometry.bodyStep = height / 5;
  geometry.nameStep = doubled ? 2 * height / 5 : height / 5;
  geometry.advance = -1;
  geometry.spaceIsGlyph = true;
  if (doubled) {
    // A new column lies one glyph step to the left; the result follows it.
    geometry.fullShift = geometry.halfShift = 1;
    geometry.breakShift = 1;
    geometry.trackerFollowsShift = true;
  } else {
    geometry.fixedShift = step;
  }
  ColumnStart start;
  // The device form places the glyphs at the device's units without turning
  // y over against the page height: for a caller that has set the PDF text
  // matrix to map device units onto the page.
  start.x = device ? x * dpi / 72 : x;
  start.top = device ? y * dpi / 72 : pdfPageHeight - y - 8;
  start.trackerX = x;
  start.columnStep = step;
  start.perColumn = count;
  start.honoured = kFamilyMarks;
  return SetColumns(text, geometry, start, painter).tracker - memberSpacing;
}

int CPrintRX::DrawVerticalColumns(int x, int y, int step, int count, QString text, int width,
                                  int height) {
  return FamilyColumns(kColumns, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsSimple(int x, int y, int step, int count, QString text,
                                        int width, int height) {
  return FamilyColumns(kSimple, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsPhoto(int x, int y, int step, int count, QString text,
                                       int width, int height, const FlowServices& flows) {
  if (IsPdf() && flows.pdfColumn) {
    bool stopped = false;
    QString remainder;
    return flows.pdfColumn(*this, x, y, 12, count, text, width, height, &stopped, &remainder,
                           nullptr, 0);
  }
  return FamilyColumns(kPhoto, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsPdf(int x, int y, int step, int count, QString text, int width,
                                     int height) {
  if (IsPdf()) {
    PdfVerticalColumns(x, y + 5, static_cast<int>(step / 1.5), count, text, width, height,
                       mainFontName);
    return 0;
  }
  return FamilyColumns(kPdfForm, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsEp2(int x, int y, int step, int count, QString text, int width,
                                     int height) {
  return FamilyColumns(kEp2, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsNameSpacing(int x, int y, int step, int count, QString text,
                                             int width, int height) {
  return FamilyColumns(kNameSpacing, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsBold(int x, int y, int step, int count, QString text, int width,
                                      int height) {
  if (IsPdf()) {
    PdfVerticalColumnsB(x, y + 5, step, count, text, width, height, mainFontName);
    return 0;
  }
  return FamilyColumns(kBold, x, y, step, count, text, width, height, mainFontName);
}

int CPrintRX::DrawVerticalColumnsFace(int x, int y, int step, int count, QString text, int width,
                                      int height, QString face) {
  if (IsPdf()) {
    PdfVerticalColumns(x, y + 5, step, count, text, width, height, face);
    return 0;
  }
  return FamilyColumns(kFace, x, y, step, count, text, width, height, face);
}

int CPrintRX::DrawVerticalColumnsFaceSpaced(int x, int y, int step, int count, QString text,
                                            int width, int height, QString face) {
  return FamilyColumns(kFaceSpaced, x, y, step, count, text, width, height, face);
}

int CPrintRX::DrawVerticalColumnsFacePdf(int x, int y, int step, int count, QString text,
                                         int width, int height, QString face) {
  if (IsPdf()) {
    PdfVerticalColumns(x, y + 5, step, count, text, width, height, face);
    return 0;
  }
  return FamilyColumns(kFacePdf, x, y, step, count, text, width, height, face);
}

int CPrintRX::DrawVerticalColumnsFaceOu(int x, int y, int step, int count, QString text,
                                        int width, int height, QString face) {
  if (IsPdf()) {
    PdfVerticalColumnsB(x, y + 5, step, count, text, width, height, face);
    return 0;
  }
  return FamilyColumns(kFaceOu, x, y, step, count, text, width, height, face);
}

int CPrintRX::PdfVerticalColumns(int x, int y, int step, int count, QString text, int width,
                                 int height, QString) {
  return PdfFamilyColumns(PdfTwinForm::Plain, x, y, step, count, text, width, height);
}

int CPrintRX::PdfVerticalColumnsB(int x, int y, int step, int count, QString text, int width,
                                  int height, QString) {
  return PdfFamilyColumns(PdfTwinForm::DoubledNameRuns, x, y, step, count, text, width, height);
}

int CPrintRX::PdfVerticalColumnsDevice(int x, int y, int step, int count, QString text, int width,
                                       int height) {
  return PdfFamilyColumns(PdfTwinForm::DeviceUnits, x, y, step, count, text, width, height);
}
