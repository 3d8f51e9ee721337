#pragma once
#include <QColor>
#include <QString>

// The small value types the page layouts hand to the print surface: points
// and rectangles in whole points or device units, the font description every
// text routine fills, and the pens and brushes of the device context.

struct POINT {
  int x = 0;
  int y = 0;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Character sets of LOGFONT::lfCharSet.
enum : int {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  HANGUL_CHARSET = 129,
  GB2312_CHARSET = 134,
  CHINESEBIG5_CHARSET = 136,
  OEM_CHARSET = 255,
};

// A font request. Sizes are device units of the context the font is selected
// into. A height is the em height (its sign is ignored); a width sets the
// horizontal scale so that a full-width glyph is 2 x width wide (0 keeps the
// face's own proportions); a weight of 550 or more is bold.
struct LOGFONT {
  int lfHeight = 0;
  int lfWidth = 0;
  int lfEscapement = 0;  // tenths of a degree, counter-clockwise
  int lfOrientation = 0;
  int lfWeight = 0;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  int lfCharSet = DEFAULT_CHARSET;
  int lfPitchAndFamily = 0;
  QString lfFaceName;
};

inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }

// A pen of the device context: a cosmetic or wide solid pen, a geometric pen
// with square ends and bevelled joins (the thick frame lines), or no pen.
class CPen {
 public:
  enum class Kind { Solid, Geometric, Null };
  CPen() = default;
  // Solid pen of `width` device units (0 is the thinnest line the device draws).
  CPen(int width, const QColor& colour) : width_(width), colour_(colour) {}
  static CPen Geometric(int width, const QColor& colour) {
    CPen pen(width, colour);
    pen.kind_ = Kind::Geometric;
    return pen;
  }
  static CPen Null() {
    CPen pen;
    pen.kind_ = Kind::Null;
    return pen;
  }
  Kind kind() const { return kind_; }
  int width() const { return width_; }
  const QColor& colour() const { return colour_; }

 private:
  Kind kind_ = Kind::Solid;
  int width_ = 0;
  QColor colour_ = Qt::black;
};

// A brush of the device context: solid in one colour, or hollow.
class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(const QColor& colour) : colour_(colour) {}
  static CBrush Hollow() {
    CBrush brush;
    brush.hollow_ = true;
    return brush;
  }
  bool hollow() const { return hollow_; }
  const QColor& colour() const { return colour_; }

 private:
  bool hollow_ = false;
  QColor colour_ = Qt::white;
};
