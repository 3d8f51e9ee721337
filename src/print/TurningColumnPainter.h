#pragma once
#include "print/ColumnEngine.h"
#include "print/DeviceContext.h"
#include "print/PrintTypes.h"

// The printer face of the column routines: each glyph goes to the device
// context in the font in force; full-width brackets and the half-width
// parentheses are turned in fonts of their own and set off their cell; in an
// upright column the marks ，。、；： stand in the upper right of their cell.
class TurningColumnPainter : public ColumnPainter {
 public:
  struct Fonts {
    const LOGFONT& body;
    const LOGFONT& name;
    const LOGFONT& paren;    // ( and )
    const LOGFONT& bracket;  // the full-width brackets
  };
  struct Options {
    // The engine's column is the device's y and its walk down the column the
    // device's x: the lineage chart's sideways text.
    bool sideways = false;
    // After a turned glyph the body font comes back, also inside a name run
    // (the short column routines); otherwise the font in force does.
    bool bodyAfterTurned = false;
    // The full-width brackets are turned too (else set upright in their cell).
    bool turnsBrackets = true;
  };

  TurningColumnPainter(CDC& dc, const Fonts& fonts, int height, Options options)
      : dc_(dc), fonts_(fonts), height_(height), options_(options) {}

  int Draw(const ColumnGlyph& g) override;
  void NameRun(bool inside) override { dc_.SelectFont(inside ? fonts_.name : fonts_.body); }

 private:
  void Turned(const LOGFONT& font, int x, int y, const QString& text);

  CDC& dc_;
  Fonts fonts_;
  int height_;
  Options options_;
};
