/*
 * Turns a log of recorded drawing calls into pages of texts, rules and fills measured in points
 * with y downwards, and writes those pages as text lines or reads them back. Each call passes
 * through the unit conversion into the page opened by the latest begin-page call, with an order
 * number that later restores the drawing sequence across the kinds. The text form holds one item
 * per line, so the writer's quoting and the reader's patterns must change together. Text queries
 * and fault reports are built on the same pages.
 */
#include "PageLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Converts the caller's units of one call into points, y downwards.
struct ToPoints {
  DeviceUnits units;
  double pageHeight = 0;
  double Length(double v) const { return v * 72.0 / units.perInch; }
  // With yUp the flip needs pageHeight already set, in points: on a page 842 high, a y of 100
  // points becomes 742.
  QPointF Point(const QPointF& p) const {
    const double y = Length(p.y());
    return {Length(p.x()), units.yUp ? pageHeight - y : y};
  }
};

QString Number(double v) {
  // Rounding happens before the zero test, so -0.001, which rounds to negative zero, prints as
  // "0.00" and not "-0.00".
  const double rounded = std::round(v * 100) / 100;
  return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

// No space after the comma: ReadLayoutText splits rule and fill lines at spaces and expects a
// point to be one word.
QString PointText(const QPointF& p) { return Number(p.x()) + u',' + Number(p.y()); }

QString Quoted(QString text) {
  // Backslashes go first; later, this would double the ones added for quotes and line breaks.
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u'"', QStringLiteral("\\\""));
  text.replace(u'\n', QStringLiteral("\\n"));
  return u'"' + text + u'"';
}

// The glyph cells of a text, rotated about its anchor: as long as the
// layout rule makes them, or as `measure` does.
QRectF TextBox(const RecordedCall& call, const ToPoints& to, PageDevice* measure) {
  const double em = to.Length(call.font.emSize);
  double advance = 0;
  if (measure) {
    // The device must be in the call's units before it measures, because the extent is converted
    // back with those same units.
    measure->SetUnits(call.units);
    advance = to.Length(measure->TextExtent(call.font, call.text).width());
  } else {
    double ems = 0;
    // Counted by code point, so a surrogate pair is one glyph. Two full-width and two other glyphs
    // make 3 ems: 30 points at an em of 10 and a scale of 1.
    for (char32_t c : call.text.toUcs4()) ems += RecordingDevice::IsFullWidth(c) ? 1.0 : 0.5;
    advance = ems * em * call.font.horizontalScale;
  }
  const double top = call.anchor == TextAnchor::Baseline ? -kCellAscent * em : 0.0;
  QTransform turn;
  turn.rotate(-call.font.rotation);  // counter-clockwise on a page whose y grows downwards
  const QPointF at = to.Point(call.points.front());
  // The cell is turned while its anchor is still the origin, and only then moved to the page, so
  // the anchor stays fixed. A top-anchored 30 by 10 cell rotated by 90 becomes a box 10 wide and
  // 30 high, standing above its anchor.
  const QPolygonF cell = turn.map(QPolygonF(QRectF(0, top, advance, em)));
  return cell.boundingRect().translated(at);
}

void AddRules(LaidPage& page, const std::vector<QPointF>& points, bool closed, const Pen& pen, const ToPoints& to,
              int order) {
  // Four points give three segments when open and four when closed, the last one wrapping to the
  // first point. Comparing i + 1 rather than subtracting from the unsigned size keeps an empty
  // list from running the loop.
  for (size_t i = 0; i + 1 < points.size() + (closed ? 1 : 0); ++i) {
    const QPointF a = to.Point(points[i]);
    const QPointF b = to.Point(points[(i + 1) % points.size()]);
    page.rules.push_back({QLineF(a, b), to.Length(pen.width), pen.colour, order});
  }
}

std::vector<QPointF> RectCorners(const RecordedCall& call) {
  // The two points are opposite corners; the result walks round the edge, so that joining
  // neighbours never draws a diagonal.
  const QPointF& a = call.points[0];
  const QPointF& b = call.points[1];
  return {a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())};
}

void Add(LaidPage& page, const RecordedCall& call, const ToPoints& to, int order, PageDevice* measure) {
  if (call.op == u"text") {
    // Written as a negated comparison so that an em size that is not a number is rejected too.
    if (call.points.empty() || !(call.font.emSize > 0) || call.text.isEmpty()) return;
    page.texts.push_back({call.text, TextBox(call, to, measure), call.colour, call.font.face, to.Length(call.font.emSize),
                          call.font.horizontalScale, call.font.weight, call.font.rotation, order});
  } else if (call.op == u"line" || call.op == u"polyline") {
    // A line or polyline must come with a pen, whereas the closed shapes below may have a pen, a
    // fill, both or neither.
    AddRules(page, call.points, false, *call.pen, to, order);
  } else if (call.op == u"polygon" || call.op == u"rect") {
    const std::vector<QPointF> corners = call.op == u"rect" ? RectCorners(call) : call.points;
    if (call.fill) {
      QPolygonF shape;
      for (const QPointF& p : corners) shape << to.Point(p);
      page.fills.push_back({shape, *call.fill, order});
    }
    if (call.pen) AddRules(page, corners, true, *call.pen, to, order);
  } else if (call.op == u"ellipse") {
    // Ellipses and images are kept only as finished lines without an order, so they print after
    // the sorted items.
    page.others << QStringLiteral("ellipse %1 %2,%3")
                       .arg(PointText(to.Point(call.points.front())), Number(to.Length(call.size.width())),
                            Number(to.Length(call.size.height())));
  } else if (call.op == u"image") {
    page.others << QStringLiteral("image %1 %2").arg(PointText(to.Point(call.points[0])),
                                                    PointText(to.Point(call.points[1])));
  }
}


}  // namespace

QString LaidPoint(const QPointF& p) { return PointText(p); }

namespace {
std::vector<LaidPage> LaidPagesMeasured(const CallLog& log, PageDevice* measure) {
  std::vector<LaidPage> pages;
  ToPoints to;
  int order = 0;
  for (const RecordedCall& call : log) {
    if (call.op == u"begin-page") {
      pages.push_back({});
      // The page size is taken as points already; it is not converted by the call's units.
      pages.back().paper = call.size;
      to.pageHeight = call.size.height();
      order = 0;
      continue;
    }
    if (pages.empty() || call.op.endsWith(u"document") || call.op == u"end-page") continue;
    // Units are taken afresh from each call, as they may change within a page. The order advances
    // even for a call that adds nothing, so the numbers can have gaps.
    to.units = call.units;
    Add(pages.back(), call, to, order++, measure);
  }
  return pages;
}
}  // namespace

std::vector<LaidPage> LaidPages(const CallLog& log) { return LaidPagesMeasured(log, nullptr); }

std::vector<LaidPage> LaidPages(const CallLog& log, PageDevice& measure) { return LaidPagesMeasured(log, &measure); }

LaidPage LaidA4Page(const CallLog& calls, PageDevice* measure) {
  RecordedCall page;
  page.op = QStringLiteral("begin-page");
  page.size = QSizeF(595, 842);
  CallLog log{page};
  // Page marks in the calls are dropped so that everything lands on the one A4 page opened above,
  // 595 by 842 points.
  for (const RecordedCall& call : calls)
    if (call.op != u"begin-page" && call.op != u"end-page") log.push_back(call);
  std::vector<LaidPage> pages = LaidPagesMeasured(log, measure);
  return pages.size() == 1 ? std::move(pages.front()) : LaidPage{};
}

QString PageLayoutText(const LaidPage& page, int number) {
  QString out = QStringLiteral("page %1 %2x%3\n").arg(number).arg(Number(page.paper.width()), Number(page.paper.height()));
  // In drawing order, whatever the kind.
  std::vector<std::pair<int, QString>> lines;
  // The text goes in with the last arg call, so a "%1" inside it is not taken for a placeholder.
  for (const LaidText& t : page.texts)
    lines.emplace_back(t.order, QStringLiteral("text %1 %2 %3 %4 %5 %6 %7 %8 %9")
                                    .arg(PointText(t.box.topLeft()), PointText(t.box.bottomRight()),
                                         t.colour.name(), Quoted(t.face), Number(t.em), Number(t.scale))
                                    .arg(t.weight)
                                    .arg(Number(t.rotation), Quoted(t.text)));
  for (const LaidRule& r : page.rules)
    lines.emplace_back(r.order, QStringLiteral("rule %1 %2 %3 %4")
                                    .arg(PointText(r.line.p1()), PointText(r.line.p2()), Number(r.width),
                                         r.colour.name()));
  for (const LaidFill& f : page.fills) {
    QStringList corners;
    for (const QPointF& p : f.shape) corners << PointText(p);
    lines.emplace_back(f.order, QStringLiteral("fill %1 %2").arg(f.colour.name(), corners.join(u' ')));
  }
  // The sort must be stable: the sides of one shape share an order and keep their sequence, and
  // its outline stays ahead of its fill.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, line] : lines) out += line + u'\n';
  for (const QString& other : page.others) out += other + u'\n';
  return out;
}

QString LayoutText(const std::vector<LaidPage>& pages) {
  QString out;
  for (size_t n = 0; n < pages.size(); ++n) out += PageLayoutText(pages[n], static_cast<int>(n + 1));
  return out;
}

// Full-width forms map to ASCII by a fixed distance: U+FF21 less 0xFEE0 is U+0041, "A". Characters
// outside that range pass through unchanged, apart from the two brackets.
QString AsTypedText(const QString& text) {
  QString out;
  for (QChar c : text) {
    // A column sets a square bracket in its vertical form (﹇ ﹈).
    if (c == u'﹇' || c == u'﹈') out += c == u'﹇' ? u'[' : u']';
    else out += c.unicode() >= 0xff01 && c.unicode() <= 0xff5e ? QChar(char16_t(c.unicode() - 0xfee0)) : c;
  }
  return out;
}

QString DrawnPageText(const LaidPage& page) {
  QString all;
  // Texts are joined with no separator, so a search can match across the end of one and the start
  // of the next.
  for (const LaidText& t : page.texts) all += AsTypedText(t.text);
  return all;
}

// Counts after the conversion to typed forms, so ask for the ASCII form: a full-width comma finds
// nothing, a plain one finds both.
int DrawnGlyphCount(const std::vector<LaidPage>& pages, QChar glyph) {
  int n = 0;
  for (const LaidPage& p : pages) n += int(DrawnPageText(p).count(glyph));
  return n;
}

std::vector<LaidPage> ReadLayoutText(const QString& text) {
  static const QRegularExpression kPoint(QStringLiteral("(-?[0-9.]+),(-?[0-9.]+)"));
  // Face and text are matched as quoted runs that may hold spaces and escaped quotes, which
  // splitting the line at spaces would break apart.
  static const QRegularExpression kText(QStringLiteral(
      "^text (\\S+) (\\S+) (#\\w+) \"((?:[^\"\\\\]|\\\\.)*)\" (\\S+) (\\S+) (\\S+) (\\S+) \"((?:[^\"\\\\]|\\\\.)*)\"$"));
  auto point = [](const QString& s) {
    const QRegularExpressionMatch m = kPoint.match(s);
    return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
  };
  auto unquote = [](QString s) {
    s.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return s;
  };
  std::vector<LaidPage> pages;
  int order = 0;
  // Splitting at line breaks is sound because Quoted escapes those inside a face or text.
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList words = line.split(u' ');
    if (words.first() == u"page" && words.size() == 3) {
      pages.push_back({});
      const QStringList size = words.at(2).split(u'x');
      pages.back().paper = QSizeF(size.value(0).toDouble(), size.value(1).toDouble());
      order = 0;
      continue;
    }
    if (pages.empty()) continue;
    LaidPage& page = pages.back();
    if (words.first() == u"text") {
      const QRegularExpressionMatch m = kText.match(line);
      if (!m.hasMatch()) continue;
      LaidText t;
      t.box = QRectF(point(m.captured(1)), point(m.captured(2)));
      t.colour = QColor(m.captured(3));
      t.face = unquote(m.captured(4));
      t.em = m.captured(5).toDouble();
      t.scale = m.captured(6).toDouble();
      t.weight = m.captured(7).toInt();
      t.rotation = m.captured(8).toDouble();
      t.text = unquote(m.captured(9));
      // Order is renumbered line by line, so four sides that shared one number when recorded get
      // four successive ones here; their sequence is kept.
      t.order = order++;
      page.texts.push_back(t);
    } else if (words.first() == u"rule" && words.size() == 5) {
      page.rules.push_back({QLineF(point(words.at(1)), point(words.at(2))), words.at(3).toDouble(),
                            QColor(words.at(4)), order++});
    } else if (words.first() == u"fill" && words.size() >= 3) {
      LaidFill f;
      f.colour = QColor(words.at(1));
      for (const QString& w : words.mid(2)) f.shape << point(w);
      f.order = order++;
      page.fills.push_back(f);
    } else {
      // Ellipses and images land here verbatim, as does a rule or fill with the wrong number of
      // words.
      page.others << line;
    }
  }
  return pages;
}

QStringList PdfLayoutFaults(const QString& pdf) {
  QFile file(pdf + QStringLiteral(".layout"));
  // A record that cannot be opened is itself a fault, so its absence does not pass as a page
  // without faults.
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("no page record beside %1").arg(pdf)};
  return DocumentFaults(ReadLayoutText(QString::fromUtf8(file.readAll())));
}

std::string FaultSummary(const QStringList& faults) {
  // The count covers the whole list but only the first eight are printed: 12 faults give "12
  // faults:" and eight lines.
  return (QString::number(faults.size()) + QStringLiteral(" faults:\n  ") + faults.mid(0, 8).join(QStringLiteral("\n  ")))
      .toStdString();
}
