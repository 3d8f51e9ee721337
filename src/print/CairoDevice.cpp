/*
 * Draws shapes, text and pictures through cairo, turning the caller's units into points and
 * flipping y where the units run upwards. Shapes and pictures go straight to the context, whereas
 * DrawText shapes its runs and gathers their glyphs, which FlushText shows in one call when the
 * face, matrix or colour changes or something else is drawn. Measuring goes through scaled fonts
 * of its own and needs no context. Shaped runs, advances, ink spans and measuring fonts are
 * cached, and each cache is emptied whole once it has grown past its limit. SetContext must supply
 * a context before drawing has any effect.
 */
#include "print/CairoDevice.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <QHashFunctions>

namespace {

constexpr double kHairline = 0.1;  // points

void SetColour(cairo_t* cr, const QColor& c) {
  cairo_set_source_rgba(cr, c.redF(), c.greenF(), c.blueF(), c.alphaF());
}

// False for NaN or infinity in either coordinate; DrawLine and DrawText test with it before the
// point reaches cairo.
bool Finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Made on the first call and kept for good. The page contexts and the measuring fonts share it, so
// that a text is drawn as wide as it was measured: with metrics hinting off, advances are not
// rounded to whole pixels.
cairo_font_options_t* LinearMetrics() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
  }();
  return options;
}

}  // namespace

// The scaling and turning part of a font matrix. It has no translation, since positions travel
// with the glyphs. Comparison is exact, because it decides whether runs may share one show call or
// one cache entry.
struct CairoDevice::GlyphMatrix {
  double xx = 0, yx = 0, xy = 0, yy = 0;
  bool operator==(const GlyphMatrix& o) const { return xx == o.xx && yx == o.yx && xy == o.xy && yy == o.yy; }
  bool operator!=(const GlyphMatrix& o) const { return !(*this == o); }
  void Apply(cairo_t* cr) const {
    cairo_matrix_t m;
    cairo_matrix_init(&m, xx, yx, xy, yy, 0, 0);
    cairo_set_font_matrix(cr, &m);
  }
};

// Text waiting to be shown. The bytes, glyphs and clusters describe each other in order, so they
// must be appended and cleared together. The face is a borrowed pointer and has to outlive the
// flush.
struct CairoDevice::HeldText {
  cairo_font_face_t* face = nullptr;
  GlyphMatrix matrix;
  QColor colour;
  QByteArray utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
};

// The result of shaping, cached even when the run cannot join; then joins is false and the vectors
// stay empty.
struct CairoDevice::ShapedRun {
  bool joins = false;
  std::vector<cairo_glyph_t> glyphs;  // from the run's origin
  std::vector<cairo_text_cluster_t> clusters;
  double advanceX = 0, advanceY = 0;
};

struct CairoDevice::ShapeKey {
  cairo_font_face_t* face;
  GlyphMatrix matrix;
  QByteArray utf8;
  bool operator==(const ShapeKey& o) const { return face == o.face && matrix == o.matrix && utf8 == o.utf8; }
};

struct CairoDevice::ShapeHash {
  size_t operator()(const ShapeKey& k) const {
    // A matrix can hold -0.0, which compares equal to 0.0; Qt hashes the two alike, so equal keys
    // still meet in one bucket.
    return qHashMulti(0, k.face, k.matrix.xx, k.matrix.yx, k.matrix.xy, k.matrix.yy, k.utf8);
  }
};

// A struct derived from the map rather than an alias, because the header can declare a nested
// struct ahead but not an alias.
struct CairoDevice::ShapeCache : std::unordered_map<ShapeKey, ShapedRun, ShapeHash> {};

// The size is kept in points, so entries stay valid when the device's units change. Rotation and
// colour are left out, as neither alters the width along the baseline.
struct CairoDevice::AdvanceKey {
  QString face;
  bool bold, italic;
  double em, scale;
  QString text;
  bool operator==(const AdvanceKey& o) const {
    return em == o.em && scale == o.scale && bold == o.bold && italic == o.italic && text == o.text && face == o.face;
  }
};

struct CairoDevice::AdvanceHash {
  size_t operator()(const AdvanceKey& k) const { return qHashMulti(0, k.face, k.bold, k.italic, k.em, k.scale, k.text); }
};

struct CairoDevice::AdvanceCache : std::unordered_map<AdvanceKey, double, AdvanceHash> {};
// An empty value is an answer too: it records that a text, such as a space, leaves no ink, and
// saves measuring it again.
struct CairoDevice::InkCache : std::unordered_map<AdvanceKey, std::optional<InkSpan>, AdvanceHash> {};

// The measuring fonts, kept by face and size: asking cairo for a scaled font
// goes through its font map and, for a face it has let go, FreeType opening
// the font file again, once for every text not measured before.
struct CairoDevice::MeasuringFonts {
  struct Key {
    cairo_font_face_t* face;
    double xScale, em;
    bool operator==(const Key& o) const { return face == o.face && xScale == o.xScale && em == o.em; }
  };
  struct Hash {
    size_t operator()(const Key& k) const { return qHashMulti(0, k.face, k.xScale, k.em); }
  };
  // Holds one reference to each font, given back in Clear.
  std::unordered_map<Key, cairo_scaled_font_t*, Hash> fonts;

  ~MeasuringFonts() { Clear(); }
  void Clear() {
    for (auto& [key, font] : fonts) cairo_scaled_font_destroy(font);
    fonts.clear();
  }
  // The font returned is borrowed and lasts only until a later call empties the map, so callers
  // use it at once. The map is emptied on the first miss after it has reached 257 fonts.
  cairo_scaled_font_t* Get(cairo_font_face_t* face, double xScale, double em) {
    const Key key{face, xScale, em};
    const auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    // A layout uses a few faces at a few sizes; a run of many sizes is not
    // kept beyond this.
    if (fonts.size() > 256) Clear();
    cairo_matrix_t fontMatrix, identity;
    // Width and height scale separately, which gives condensed or widened text. With the identity
    // as the device transform, extents come out in the unit of em, here points.
    cairo_matrix_init(&fontMatrix, xScale, 0, 0, em, 0, 0);
    cairo_matrix_init_identity(&identity);
    return fonts.emplace(key, cairo_scaled_font_create(face, &fontMatrix, &identity, LinearMetrics())).first->second;
  }
};

CairoDevice::CairoDevice()
    : held_(std::make_unique<HeldText>()),
      shapes_(std::make_unique<ShapeCache>()),
      advances_(std::make_unique<AdvanceCache>()),
      inks_(std::make_unique<InkCache>()),
      measuring_(std::make_unique<MeasuringFonts>()) {}

// Defined here, where the types behind the unique_ptr members are complete, as their deletion
// requires.
CairoDevice::~CairoDevice() = default;

void CairoDevice::FlushText() const {
  HeldText& held = *held_;
  // Without a context the held text is dropped rather than kept for a later page.
  if (cr_ && !held.glyphs.empty()) {
    cairo_set_font_face(cr_, held.face);
    held.matrix.Apply(cr_);
    SetColour(cr_, held.colour);
    cairo_show_text_glyphs(cr_, held.utf8.constData(), static_cast<int>(held.utf8.size()), held.glyphs.data(),
                           static_cast<int>(held.glyphs.size()), held.clusters.data(),
                           static_cast<int>(held.clusters.size()), cairo_text_cluster_flags_t(0));
    // Leaves no path or current point for the next shape to join on to.
    cairo_new_path(cr_);
  }
  held.utf8.clear();
  held.glyphs.clear();
  held.clusters.clear();
}

bool CairoDevice::HoldRun(const FontLibrary::Run& run, const GlyphMatrix& matrix, const QColor& colour,
                          QPointF& origin) {
  HeldText& held = *held_;
  // One show call has one face, matrix and colour, so a run that differs in any of them sends the
  // earlier text out first.
  if (!held.glyphs.empty() && (held.face != run.face || held.matrix != matrix || held.colour != colour))
    FlushText();
  // The reference points into the cache and holds until Shape is next called, which does not
  // happen again in this method.
  const ShapedRun& shaped = Shape(run, matrix);
  if (!shaped.joins) return false;
  // Where a current point would put the run: cairo keeps points in 24.8
  // fixed point on the device, so held text lands where shown text did.
  double dx = origin.x(), dy = origin.y();
  cairo_user_to_device(cr_, &dx, &dy);
  // For example, a device x of 10.3 becomes 2636.8 steps, is rounded to 2637 and comes back as
  // 10.30078125.
  dx = std::nearbyint(dx * 256) / 256;
  dy = std::nearbyint(dy * 256) / 256;
  cairo_device_to_user(cr_, &dx, &dy);
  held.face = run.face;
  held.matrix = matrix;
  held.colour = colour;
  held.utf8 += run.utf8;
  // Each glyph is copied, so that the cached ones stay relative to the run's origin.
  for (cairo_glyph_t g : shaped.glyphs) {
    g.x += dx;
    g.y += dy;
    held.glyphs.push_back(g);
  }
  // Clusters hold counts of bytes and glyphs, not positions, so they can be appended unchanged.
  held.clusters.insert(held.clusters.end(), shaped.clusters.begin(), shaped.clusters.end());
  // Starts the next run from the rounded point, so the rounding carries on from run to run.
  origin = QPointF(dx + shaped.advanceX, dy + shaped.advanceY);
  return true;
}

const CairoDevice::ShapedRun& CairoDevice::Shape(const FontLibrary::Run& run, const GlyphMatrix& matrix) {
  ShapeKey key{run.face, matrix, run.utf8};
  const auto found = shapes_->find(key);
  if (found != shapes_->end()) return found->second;
  ShapedRun shaped;
  cairo_set_font_face(cr_, run.face);
  matrix.Apply(cr_);
  // Taken from the context, so it carries the context's transform and the font options set in
  // SetContext. It belongs to the context and is not destroyed here.
  cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr_);
  cairo_glyph_t* glyphs = nullptr;
  cairo_text_cluster_t* clusters = nullptr;
  int glyphCount = 0, clusterCount = 0;
  cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
  const cairo_status_t status =
      cairo_scaled_font_text_to_glyphs(scaled, 0, 0, run.utf8.constData(), static_cast<int>(run.utf8.size()),
                                       &glyphs, &glyphCount, &clusters, &clusterCount, &flags);
  // Right-to-left clusters cannot be joined to a forward run.
  shaped.joins = status == CAIRO_STATUS_SUCCESS && !(flags & CAIRO_TEXT_CLUSTER_FLAG_BACKWARD);
  if (shaped.joins) {
    // The glyphs were laid out from 0, 0, so HoldRun only has to add an origin to place them.
    shaped.glyphs.assign(glyphs, glyphs + glyphCount);
    shaped.clusters.assign(clusters, clusters + clusterCount);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled, run.utf8.constData(), &extents);
    shaped.advanceX = extents.x_advance;
    shaped.advanceY = extents.y_advance;
  }
  // Both arrays belong to the caller once cairo has filled them; the vectors hold copies by now.
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
  // A page of columns uses a few thousand glyphs; a run of many distinct
  // texts is not kept beyond that.
  if (shapes_->size() > 20000) shapes_->clear();
  return shapes_->emplace(std::move(key), std::move(shaped)).first->second;
}

void CairoDevice::SetContext(cairo_t* cr, double pageHeightInPoints) {
  // Must run while the old context is still set, or the last text of one page would land on the
  // next.
  FlushText();
  cr_ = cr;
  pageHeight_ = pageHeightInPoints;
  if (cr_) cairo_set_font_options(cr_, LinearMetrics());
}

void CairoDevice::ReleaseCairo(cairo_t*& cr, cairo_surface_t*& surface) {
  // Comes first because it draws the held text, for which the context must still be alive.
  SetContext(nullptr, 0);
  if (cr) cairo_destroy(cr);
  cr = nullptr;
  if (surface) {
    // Finishing completes the surface's output even if something else still holds a reference to
    // it.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
  }
  surface = nullptr;
}

QPointF CairoDevice::Map(const QPointF& p) const {
  const double x = Length(p.x());
  const double y = Length(p.y());
  // With y running upwards on a page 842 points high, a point 72 points from the bottom maps to
  // 842 - 72 = 770 from the top.
  return {x, units_.yUp ? pageHeight_ - y : y};
}

void CairoDevice::TracePoints(const std::vector<QPointF>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    const QPointF p = Map(points[i]);
    if (i == 0)
      cairo_move_to(cr_, p.x(), p.y());
    else
      cairo_line_to(cr_, p.x(), p.y());
  }
}

double CairoDevice::HairlineWidth() const {
  // A vector surface (PDF) keeps any width, so the hairline is 0.1 point; a
  // device unit there is a whole point, ten times too thick. On pixels the
  // thinnest visible line is one pixel.
  if (cairo_surface_get_type(cairo_get_target(cr_)) != CAIRO_SURFACE_TYPE_IMAGE) return kHairline;
  // One pixel turned back into points: at 2 pixels a point this gives 0.5, while at 20 pixels a
  // point the 0.05 is raised to 0.1. The hypotenuse keeps the result right under a turned
  // transform.
  double px = 1, py = 0;
  cairo_device_to_user_distance(cr_, &px, &py);
  return std::max(kHairline, std::hypot(px, py));
}

void CairoDevice::ApplyPen(const Pen& pen) {
  double width = Length(pen.width);
  // Written as a negated test so that NaN and negative widths get the hairline as well as zero.
  if (!(width > 0)) width = HairlineWidth();
  cairo_set_line_width(cr_, width);
  switch (pen.cap) {
    case LineCap::Flat: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT); break;
    case LineCap::Square: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE); break;
    case LineCap::Round: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND); break;
  }
  switch (pen.join) {
    case LineJoin::Miter: cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER); break;
    case LineJoin::Round: cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND); break;
    case LineJoin::Bevel: cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL); break;
  }
  SetColour(cr_, pen.colour);
}

// Fills first, so that the outline lies on top of the fill; the path is preserved only when a
// stroke still needs it.
void CairoDevice::Finish(const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  if (fill) {
    SetColour(cr_, *fill);
    if (outline)
      cairo_fill_preserve(cr_);
    else
      cairo_fill(cr_);
  }
  if (outline) {
    ApplyPen(*outline);
    cairo_stroke(cr_);
  }
  // With neither outline nor fill the path is still there, and would otherwise be joined to the
  // next shape.
  cairo_new_path(cr_);
}

void CairoDevice::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  // Comes before the checks, so held text goes to the page even when the line itself is rejected.
  FlushText();
  if (!cr_ || !Finite(from) || !Finite(to)) return;
  const QPointF a = Map(from), b = Map(to);
  cairo_move_to(cr_, a.x(), a.y());
  cairo_line_to(cr_, b.x(), b.y());
  ApplyPen(pen);
  cairo_stroke(cr_);
}

void CairoDevice::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  FlushText();
  if (!cr_ || points.size() < 2) return;
  TracePoints(points);
  ApplyPen(pen);
  cairo_stroke(cr_);
}

void CairoDevice::DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                              const std::optional<QColor>& fill) {
  FlushText();
  if (!cr_ || points.size() < 2) return;
  TracePoints(points);
  // Two points are let through: closed, they make a line there and back, which an outline strokes
  // and a fill leaves empty.
  cairo_close_path(cr_);
  Finish(outline, fill);
}

void CairoDevice::DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                           const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  FlushText();
  if (!cr_) return;
  const QPointF a = Map(corner1), b = Map(corner2);
  // Sorted after mapping, because flipping y can swap which corner is on top; callers may give any
  // two opposite corners.
  const double x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
  const double y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
  // The corner size is a whole ellipse's width and height, so it is halved, then capped at half
  // the side. A 60 x 60 corner on a 100 x 40 point rectangle gives radii of 30 and 20.
  const double rx = std::min(Length(corner.width()) / 2, (x1 - x0) / 2);
  const double ry = std::min(Length(corner.height()) / 2, (y1 - y0) / 2);
  if (rx > 0 && ry > 0) {
    // Adds a quarter of a unit circle stretched to the radii. The transform is restored after each
    // arc, so the later stroke keeps an even width.
    auto arc = [&](double cx, double cy, double from, double to) {
      cairo_save(cr_);
      cairo_translate(cr_, cx, cy);
      cairo_scale(cr_, rx, ry);
      cairo_arc(cr_, 0, 0, 1, from, to);
      cairo_restore(cr_);
    };
    // Clears the current point, so the first arc is not joined by a line to whatever came before.
    cairo_new_sub_path(cr_);
    // The arcs go clockwise from the top right, and cairo joins each to the one before with a
    // straight line, which draws the sides.
    arc(x1 - rx, y0 + ry, -M_PI / 2, 0);
    arc(x1 - rx, y1 - ry, 0, M_PI / 2);
    arc(x0 + rx, y1 - ry, M_PI / 2, M_PI);
    arc(x0 + rx, y0 + ry, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
  } else {
    // Also taken when just one of the radii is zero, which leaves the corners square.
    cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
  }
  Finish(outline, fill);
}

void CairoDevice::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                              const std::optional<Pen>& outline,
                              const std::optional<QColor>& fill) {
  FlushText();
  if (!cr_) return;
  const QPointF c = Map(centre);
  const double rx = Length(std::abs(radiusX)), ry = Length(std::abs(radiusY));
  // Scaling by zero would put the context into an error state that lasts, so a flat or NaN ellipse
  // is left out.
  if (!(rx > 0) || !(ry > 0)) return;
  cairo_save(cr_);
  cairo_translate(cr_, c.x(), c.y());
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // Closed, so a thick ring is joined where it starts instead of capped twice.
  cairo_close_path(cr_);
  // Restored before Finish, since a pen applied under this scale would be stretched with the
  // ellipse.
  cairo_restore(cr_);
  Finish(outline, fill);
}

// Holds as many leading runs as can join and shows the rest directly. Unlike the shape methods it
// does not flush on entry, which is what lets text from successive calls gather.
void CairoDevice::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font,
                           const QString& text, const QColor& colour) {
  const double em = Length(font.emSize);
  if (!cr_ || !(em > 0) || !(font.horizontalScale > 0) || text.isEmpty() || !Finite(at)) return;
  // The run list is a member reused by the measuring methods as well, so its contents last only
  // until the next call that asks for runs.
  FontLibrary::Instance().Runs(font.face, font.bold(), font.italic, text, runs_);
  const QPointF p = Map(at);
  const double baseline = anchor == TextAnchor::CellTopLeft ? kCellAscent * em : 0;
  const double xScale = em * font.horizontalScale;
  // Turned text turns its glyphs (the font matrix) about the anchor; the
  // baseline lies below the anchor in the turned frame.
  const double turn = -font.rotation * M_PI / 180.0;
  const double c = font.rotation == 0 ? 1 : std::cos(turn);
  const double s = font.rotation == 0 ? 0 : std::sin(turn);
  // Columns are the images of the glyph's x and y axes. At a rotation of 90 the cosine is about 0
  // and the sine -1, so the text advances up the page and its glyphs' down direction points right.
  const GlyphMatrix matrix{c * xScale, s * xScale, font.rotation == 0 ? 0 : -s * em, c * em};
  // Moves from the anchor to the baseline along the turned down direction: at a rotation of 90
  // that is to the right by the baseline distance.
  QPointF origin(p.x() - s * baseline, p.y() + c * baseline);
  size_t held = 0;
  while (held < runs_.size() && HoldRun(runs_[held], matrix, colour, origin)) ++held;
  if (held == runs_.size()) return;
  // A run that cannot be held is shown at once, and so is the rest after it.
  FlushText();
  // The origin has already moved past the held runs, so the rest follows on directly.
  cairo_move_to(cr_, origin.x(), origin.y());
  matrix.Apply(cr_);
  SetColour(cr_, colour);
  for (size_t i = held; i < runs_.size(); ++i) {
    cairo_set_font_face(cr_, runs_[i].face);
    // Showing text moves the current point by its advance, so each run starts where the one before
    // ended.
    cairo_show_text(cr_, runs_[i].utf8.constData());
  }
  cairo_new_path(cr_);
}

QSizeF CairoDevice::TextExtent(const FontStyle& font, const QString& text) {
  const double em = Length(font.emSize);
  // Empty text still has the height of its line; only the width is zero.
  if (!(em > 0) || !(font.horizontalScale > 0) || text.isEmpty()) return {0, font.emSize > 0 ? font.emSize : 0};
  // Turns points back into the caller's units: an advance of 36 points at 254 units an inch gives
  // 127.
  return {Advance(font, em, text) * units_.perInch / 72.0, font.emSize};
}

std::optional<InkSpan> CairoDevice::TextInk(const FontStyle& font, const QString& text) {
  const double em = Length(font.emSize);
  if (!(em > 0) || !(font.horizontalScale > 0) || text.isEmpty()) return std::nullopt;
  const double toUnits = units_.perInch / 72.0;
  // The cache keeps spans in points, and they are converted on the way out, so entries survive a
  // change of units.
  const auto inUnits = [toUnits](const std::optional<InkSpan>& ink) {
    return ink ? std::optional<InkSpan>(InkSpan{ink->from * toUnits, ink->to * toUnits}) : std::nullopt;
  };
  AdvanceKey key{font.face, font.bold(), font.italic, em, font.horizontalScale, text};
  const auto found = inks_->find(key);
  if (found != inks_->end()) return inUnits(found->second);
  FontLibrary::Instance().Runs(font.face, font.bold(), font.italic, text, runs_);
  std::optional<InkSpan> ink;
  double origin = 0;
  for (const FontLibrary::Run& run : runs_) {
    cairo_scaled_font_t* scaled = measuring_->Get(run.face, em * font.horizontalScale, em);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled, run.utf8.constData(), &extents);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) continue;
    // A run without ink, such as spaces, still moves the origin below but does not widen the span.
    if (extents.width > 0) {
      const InkSpan span{origin + extents.x_bearing, origin + extents.x_bearing + extents.width};
      // A first run inking 1 to 9 and a second inking 10.5 to 17.5 give a span of 1 to 17.5.
      ink = ink ? InkSpan{std::min(ink->from, span.from), std::max(ink->to, span.to)} : span;
    }
    origin += extents.x_advance;
  }
  if (inks_->size() > 20000) inks_->clear();
  inks_->emplace(std::move(key), ink);
  return inUnits(ink);
}

// Sums the advances of the runs, each measured in its own face. A run whose font is in an error
// state adds nothing.
double CairoDevice::Advance(const FontStyle& font, double em, const QString& text) {
  AdvanceKey key{font.face, font.bold(), font.italic, em, font.horizontalScale, text};
  const auto found = advances_->find(key);
  if (found != advances_->end()) return found->second;
  FontLibrary::Instance().Runs(font.face, font.bold(), font.italic, text, runs_);
  double advance = 0;
  for (const FontLibrary::Run& run : runs_) {
    cairo_scaled_font_t* scaled = measuring_->Get(run.face, em * font.horizontalScale, em);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled, run.utf8.constData(), &extents);
    if (cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS) advance += extents.x_advance;
  }
  // A run of many distinct texts is not kept beyond this.
  if (advances_->size() > 20000) advances_->clear();
  advances_->emplace(std::move(key), advance);
  return advance;
}

void CairoDevice::DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) {
  FlushText();
  if (!cr_ || image.isNull()) return;
  const QPointF a = Map(corner1), b = Map(corner2);
  // The top-left of the mapped corners, so the picture stands upright whichever way round the
  // corners are given.
  const double x0 = std::min(a.x(), b.x()), y0 = std::min(a.y(), b.y());
  const double w = std::abs(b.x() - a.x()), h = std::abs(b.y() - a.y());
  // A zero extent would make the scale below singular.
  if (!(w > 0) || !(h > 0)) return;
  // cairo keeps the source until the page is written, so it gets its own copy.
  const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, source.width(), source.height());
  // Cairo asks for a flush before its pixels are touched directly, and for the surface to be
  // marked dirty afterwards.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // cairo refuses images past its size limit (or without memory for them):
  // the picture is left out and the page goes on.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || !data) {
    cairo_surface_destroy(surface);
    return;
  }
  // Copied row by row because the two images may pad their rows differently. Both formats are
  // premultiplied 32-bit words, so the bytes need no conversion.
  for (int y = 0; y < source.height(); ++y)
    std::copy_n(source.constScanLine(y), source.width() * 4, data + y * stride);
  cairo_surface_mark_dirty(surface);
  cairo_save(cr_);
  cairo_translate(cr_, x0, y0);
  // The source is measured in pixels, so this fits it to the target: 300 pixels across 72 points
  // scale by 0.24.
  cairo_scale(cr_, w / source.width(), h / source.height());
  cairo_set_source_surface(cr_, surface, 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
  // Gives up this method's reference only; cairo holds its own for as long as the page still needs
  // the picture.
  cairo_surface_destroy(surface);
}
