#pragma once
#include <QString>
#include <functional>

class OuPageRun;

// What a page break of the Ou-style book draws on the page it opens: a frame
// or a page-number stamp, one routine for front pages and one for back
// pages. Each routine draws on the run's surface for the run's current page
// and is given the generation the layout is placing (the stamps that have
// no use for it ignore it).
using OuDecorationDraw = std::function<void(OuPageRun& run, int generation)>;

struct OuDecorationSide {
  QString routine;  // its name in the run's frame log
  OuDecorationDraw draw;
};

struct OuDecoration {
  OuDecorationSide front;
  OuDecorationSide back;
  // A pair not yet made draws nothing: its pages are only turned.
  bool Drawn() const { return front.draw && back.draw; }
};

// The decoration pairs of the book's layouts, one slot each; a layout's page
// breaks take theirs from here. A pair is made by filling its slot
// (OuBookDecorations), nothing else changes.
struct OuDecorations {
  OuDecoration classic;       // 普通欧式, 并列配偶
  OuDecoration customer;      // 客户家谱, branch print
  OuDecoration picture;       // the picture frames
  OuDecoration family;        // the family frames (配偶打印 styles)
  OuDecoration modernStamp;   // 现代版式
  OuDecoration tableStamp;    // 表格版式
  OuDecoration table2Stamp;   // 表格配偶 and the horizontal tables
  OuDecoration tableFrame;    // the framed horizontal tables
  OuDecoration lineageStamp;  // 世系版式
};

// Every pair the book has: the classic, customer, picture and family frames,
// the stamps and the table frame.
OuDecorations OuBookDecorations();

// The frame routines: each draws its frame for the run's current page with
// the generation in the generation-and-date column, logs it and, on a
// classic PDF page, shows the page in the status bar.
void DrawClassicFrontFrame(OuPageRun& run, int generation);
void DrawClassicBackFrame(OuPageRun& run, int generation);
void DrawCustomerFrontFrame(OuPageRun& run, int generation);
void DrawCustomerBackFrame(OuPageRun& run, int generation);
void DrawPictureFrontFrame(OuPageRun& run, int generation);
void DrawPictureBackFrame(OuPageRun& run, int generation);

// The family frames: each names `generation` as the page's first (the
// closing range starts there) and draws the family frame of the run's
// surface: the PDF family frame on a PDF page (its volume, date and page
// number left to the closing texts where the style writes them, the page
// shown in the status bar), the register frame on paper under the
// register styles (the address heading the first page of the start
// generation, once per print), the printer family frame otherwise.
void DrawFamilyFrameFront(OuPageRun& run, int generation);
void DrawFamilyFrameBack(OuPageRun& run, int generation);
