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
// page (rendered in grey) fails when more than `pixels` pixels differ, plus
// `pixelShare` of all its pixels when asked; a window when more than
// `pixelShare` of its pixels differ, at least 0.2 % for its anti-aliasing.
// The page budget is absolute so that it does not grow with the page: one
// glyph of a page rendered at 150 dpi inks well over a hundred pixels, so a
// missing, added or moved glyph fails while anti-aliasing noise passes.
struct VisualTolerance {
  int channel = 48;
  double pixelShare = 0;
  int pixels = 40;
};

// The resolution pages are compared at, at the least.
inline constexpr int kVisualPageDpi = 150;

// Compares `actual` with the blessed picture `name`. On a mismatch it writes
// the render and a diff image (changed pixels in red over a pale copy) under
// the build folder's visual/ folder and fails with the figures; a missing
// blessed picture fails with a hint to run the bless script. A render that
// carries the layout of its page (RenderPdfPage of a PDF the driver wrote)
// also compares that layout, exactly, with blessed/<name>.layout: every text
// with its position and every rule, so that a glyph that moves by a fraction
// of a point fails even where the pixels hardly change; a render without one
// fails where a layout is blessed. Pages are stored and compared in grey.
::testing::AssertionResult MatchesBlessedPicture(const QImage& actual, const QString& name,
                                                 VisualTolerance tolerance = {});

// Compares the picture at `actualPath` with the one at `expectedPath` (one
// kept beside a document, not a blessed one) as windows are compared: both
// the same size, at most `pixelShare` of the pixels (at least the windows'
// share) differing by more than `channel`. On a mismatch a diff image is
// written under the build folder's visual/diff/ and named.
::testing::AssertionResult PicturesAlike(const QString& actualPath, const QString& expectedPath,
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

// One page of a PDF as pdftoppm renders it in grey at `dpi`, at least
// kVisualPageDpi; a null image (and a test failure) when pdftoppm fails. When
// the driver wrote the PDF's layout beside it (--layout: OUT.pdf.layout), the
// image carries that page's layout as its text "layout".
QImage RenderPdfPage(const QString& pdf, int page, int dpi);

// The layout of one page (1-based) out of the text form of a document's
// layout; empty when the page is not there.
QString LayoutOfPage(const QString& layout, int page);
