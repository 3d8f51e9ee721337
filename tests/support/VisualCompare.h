#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

class QWidget;

// Visual tests: windows and pages rendered from fixed fixtures are compared
// with blessed pictures kept in tests/visual/blessed/<name>.png. After a
// reviewed change of looks, scripts/bless-visuals writes new ones (it runs the
// visual tests with CLANBOOK_BLESS_VISUALS=1, which makes the comparison store
// what it got instead of comparing).

// How far a render may stray from its blessed picture: a pixel counts as
// different when one of its channels moves by more than `channel`; the
// render fails when more than `pixelShare` of its pixels differ. Small enough
// to catch a moved line or a missing word, loose enough for anti-aliasing.
struct VisualTolerance {
  int channel = 48;
  double pixelShare = 0.002;
};

// Compares `actual` with the blessed picture `name`. On a mismatch it writes
// the render and a diff image (changed pixels in red over a pale copy) under
// the build folder's visual/ folder and fails with the figures; a missing
// blessed picture fails with a hint to run the bless script.
::testing::AssertionResult MatchesBlessedPicture(const QImage& actual, const QString& name,
                                                 VisualTolerance tolerance = {});

// Fixes what would make windows render differently between runs and
// machines: the widget style, the application font (through the font
// aliases, so the same installed face stands in), a caret that does not
// blink, and no animation.
void PrepareVisualTest();

// Shows `window` at `size` (a fixed size: never the size the platform
// picks), lets it lay out and paint, and returns its picture. Without a size
// the window keeps its own (dialogs take theirs from their template).
QImage RenderWindow(QWidget* window, QSize size = {});

// One page of a PDF as pdftoppm renders it at `dpi`; a null image (and a test
// failure) when pdftoppm fails.
QImage RenderPdfPage(const QString& pdf, int page, int dpi);
