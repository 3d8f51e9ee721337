// The printing-house book's sheet frames and header strips, as element
// lists in drawing order.
#include <QFileInfo>
#include <QTemporaryDir>
#include <variant>

#include "CommandsHouseForm.h"
#include "DriverCommand.h"
#include "LayoutDumpPdf.h"
#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"
#include "store/TreeListData.h"
#include "styles/sujp/HouseFramePageHook.h"
#include "styles/sujp/HouseFrameSettings.h"
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/HouseHeaderColumns.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

namespace {

// Names the drawing routine a text element stands for, so that a printed line shows how the text
// is set. A form without a case of its own prints as "other" rather than stopping the listing.
QString HouseRoutineOf(FrameText::Form form) {
  switch (form) {
    case FrameText::Form::Vertical: return QStringLiteral("DrawVerticalText");
    case FrameText::Form::CellMedium: return QStringLiteral("DrawCellColumnMedium");
    case FrameText::Form::CellMarked: return QStringLiteral("DrawCellColumnMarked");
    case FrameText::Form::CellBlack: return QStringLiteral("DrawCellColumnBlack");
    case FrameText::Form::CellHei: return QStringLiteral("DrawCellColumnHei");
    case FrameText::Form::CellCompact: return QStringLiteral("DrawCellColumnCompact");
    case FrameText::Form::CellLight: return QStringLiteral("DrawCellColumnLight");
    case FrameText::Form::CellStep: return QStringLiteral("DrawCellColumnStep");
    case FrameText::Form::Line: return QStringLiteral("DrawTextLine");
    case FrameText::Form::LineRight: return QStringLiteral("DrawTextRight");
    case FrameText::Form::Upward: return QStringLiteral("FlowVerticalTextFoldUpward");
    case FrameText::Form::FoldFlow: return QStringLiteral("FlowVerticalTextFoldMetrics");
    default: return QStringLiteral("other");
  }
}

// The points (1,2) and (3,4) become "1,2|3,4"; an empty list gives an empty string, so the
// element's line then ends right after its separator.
QString HousePoints(const std::vector<POINT>& points) {
  QStringList out;
  for (const POINT& p : points) out << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
  return out.join(u'|');
}

// Prints one line per element, in the order the frame holds them. Each line starts with a word for
// the element's kind, and its fields are separated by bars.
void PrintHouseElements(const PageFrame& frame) {
  for (const FrameElement& e : frame.Elements()) {
    std::visit(
        [](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          // The shape's type is settled at compile time, so each branch may use fields that only
          // its own type has. A shape type without a branch prints nothing.
          if constexpr (std::is_same_v<T, FrameLine>) {
            QString line = QStringLiteral("line|%1|%2|%3|%4|%5")
                               .arg(s.from.x).arg(s.from.y).arg(s.to.x).arg(s.to.y).arg(s.width);
            // A line can be white in two ways, by its stroke or by its colour, and either one adds
            // the mark.
            if (s.stroke == FrameLine::Stroke::White || s.colour == QColor(Qt::white)) line += QStringLiteral("|white");
            PrintLine(line);
          } else if constexpr (std::is_same_v<T, FrameFill>) {
            PrintLine(QStringLiteral("fill|") + HousePoints(s.points));
          } else if constexpr (std::is_same_v<T, FramePolyline>) {
            PrintLine(QStringLiteral("polyline|%1|").arg(s.width) + HousePoints(s.points));
          } else if constexpr (std::is_same_v<T, FrameBox>) {
            PrintLine(QStringLiteral("box|%1|%2|%3|%4|%5")
                          .arg(s.rect.left).arg(s.rect.top).arg(s.rect.right).arg(s.rect.bottom)
                          .arg(s.form == FrameBox::Form::RoundFilled || s.form == FrameBox::Form::Filled
                                   ? QStringLiteral("filled")
                                   : QStringLiteral("outline")));
          } else if constexpr (std::is_same_v<T, FrameLabelBox>) {
            PrintLine(QStringLiteral("labelbox|%1|%2|").arg(s.size).arg(s.text) + HousePoints(s.points));
          } else if constexpr (std::is_same_v<T, FrameText>) {
            PrintLine(QStringLiteral("text|%1|%2|%3|%4|%5|%6|%7")
                          .arg(HouseRoutineOf(s.form)).arg(s.x).arg(s.y).arg(s.text).arg(s.w).arg(s.h)
                          .arg(s.cellWidth));
          } else if constexpr (std::is_same_v<T, FrameTextColour>) {
            // Only white is told apart here: every other text colour is listed as black.
            PrintLine(s.colour == QColor(Qt::white) ? QStringLiteral("colour|white") : QStringLiteral("colour|black"));
          } else if constexpr (std::is_same_v<T, FramePdfColour>) {
            PrintLine(s.white ? QStringLiteral("colour|white") : QStringLiteral("colour|black"));
          }
        },
        e.shape);
  }
}

// The sheet frames by the names the book gives them: the style and the
// sheet's place they stand for, the variant (PDF, 打印总世代) then chosen
// as the run chooses it.
struct HouseNamedFrame {
  const char* name;
  int style;
  HouseSheetRole role;
  bool older = false;  // 苏式普通's older frames
};
// Each row gives the style and sheet role from which HouseFrameKindOf picks the frame. Rows that
// leave out the last value get older = false, so the plain frames appear twice, with the same
// style and roles, and differ only in that flag.
constexpr HouseNamedFrame kHouseNamedFrames[] = {
    {"DrawFirstPageFrame", 0, HouseSheetRole::FirstOfRun},
    {"DrawGenerationPageFrame", 0, HouseSheetRole::Generation},
    {"DrawContinuationPageFrame", 0, HouseSheetRole::Continuation},
    {"DrawCompactPageFrame", 0, HouseSheetRole::Compact},
    {"DrawPlainPageFrame", 2, HouseSheetRole::FirstOfRun},
    {"DrawPlainPageFrame2", 2, HouseSheetRole::Generation},
    {"DrawPlainPageFrame3", 2, HouseSheetRole::Continuation},
    {"DrawPlainPageFrameOld", 2, HouseSheetRole::FirstOfRun, true},
    {"DrawPlainPageFrameOld2", 2, HouseSheetRole::Generation, true},
    {"DrawPlainPageFrameOld3", 2, HouseSheetRole::Continuation, true},
    {"DrawOuColumnsPageFrame", 3, HouseSheetRole::Continuation},
    {"DrawOuDataPageFrame", 4, HouseSheetRole::FirstOfRun},
    {"DrawOuDataPageFrame2", 4, HouseSheetRole::Generation},
};

// An A3 sheet across, open on the printer face or, when the genealogy
// prints to PDF, the PDF face, writing OUT.pdf (and its layout). The frame
// is measured on it, as a run measures its frames on the surface it draws
// them on, and then drawn.
class HouseFrameSheet {
 public:
  // Puts in a spooler that answers every printer and paper question with the one fixed sheet, then
  // sets up the surface and opens a page on it. The constructor cannot return a failure, so the
  // caller has to ask Open() before measuring or drawing.
  HouseFrameSheet(bool pdf, const QString& out) : pdf_(pdf) {
    PrintSpooler spooler;
    spooler.choose = [](const QSizeF&) { return std::optional<PrinterChoice>(Printer()); };
    spooler.paperOf = [](const QString&) { return std::optional<QSizeF>(Printer().paper); };
    spooler.submit = [](const PrintJob&) { return true; };
    previous_ = SetPrintSpooler(std::move(spooler));
    surface.SetMainFontName(QStringLiteral("宋体"));
    surface.outputMode = pdf ? 1 : 0;
    surface.paperIndex = kHouseSheetPaper;
    // Whatever output kind or printer is asked for, the pages go to the same file, so both faces
    // can be compared by their layout.
    surface.SetOutputFactory([out](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::unique_ptr<PageDevice>(std::make_unique<LayoutDumpPdf>(out));
    });
    // The PDF face opens without a printer name and has no StartDoc step; the printer face needs
    // both. The calls are chained, so the first one that does not return 0 skips the rest and
    // leaves the sheet closed.
    open_ = pdf ? surface.OpenPrinter() == 0 && surface.StartPage() == 0
                : surface.OpenPrinter(Printer().name) == 0 && surface.StartDoc() == 0 && surface.StartPage() == 0;
  }
  // The spooler is shared beyond this object, so the one found at construction is put back.
  // Copying is forbidden because a second owner would restore it a second time.
  ~HouseFrameSheet() { SetPrintSpooler(std::move(previous_)); }
  HouseFrameSheet(const HouseFrameSheet&) = delete;
  HouseFrameSheet& operator=(const HouseFrameSheet&) = delete;

  bool Open() const { return open_; }
  // Draws the frame and closes the document.
  bool Draw(const PageFrame& frame) {
    if (!open_) return false;
    DrawPageFrame(surface, frame, MemberFlowServices());
    // Each face is closed its own way. On the printer face EndPage passes with any value from 0
    // up, while EndDoc must return exactly 0.
    return pdf_ ? surface.EndPdfDocument() == 0 : surface.EndPage() >= 0 && surface.EndDoc() == 0;
  }

  CPrintRX surface;

 private:
  // In points of 1/72 inch, 1190 by 842 is about 420 by 297 mm, which is A3 lying across.
  static PrinterChoice Printer() { return {QStringLiteral("Office"), 1, QSizeF(1190, 842)}; }
  bool pdf_;
  bool open_ = false;
  PrintSpooler previous_;
};

// house-frame GENEALOGY FRAME [--generation G] [--page C] [--mode N] [--x X]
// [--out FILE.pdf] [KEY=VALUE...]
int HouseFrame(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  // A mode of -1 means none was given, and the form's own mode then stands.
  int generation = 1, counter = 1, mode = -1, x = 0;
  QString out;
  int i = 2;
  // This command's own options come first, in pairs. The loop stops at --preset or at the first
  // word without dashes, and i then marks where the form arguments begin. With "--page 3 --preset
  // P" after the frame name, i goes from 2 to 4 and the preset is left for ReadHouseFormArgs.
  for (; i + 1 < a.size() && a.at(i).startsWith(QStringLiteral("--")) && a.at(i) != QStringLiteral("--preset");
       i += 2) {
    if (a.at(i) == QStringLiteral("--out")) {
      out = QFileInfo(a.at(i + 1)).absoluteFilePath();
      continue;
    }
    int value = 0;
    if (!ParseIntArgument(a.at(i + 1), value)) return UsageError(context);
    if (a.at(i) == QStringLiteral("--generation")) generation = value;
    else if (a.at(i) == QStringLiteral("--page")) counter = value;
    else if (a.at(i) == QStringLiteral("--mode")) mode = value;
    else if (a.at(i) == QStringLiteral("--x")) x = value;
    else return UsageError(context);
  }
  HouseFormArgs args;
  QStringList rest;
  // One of this command's options placed after the form arguments ends up in rest, and so is
  // refused as a usage error.
  if (!ReadHouseFormArgs(a.mid(i), args, rest) || !rest.isEmpty()) return UsageError(context);
  CTreeListData tree;
  SuJiapuOutputSettings settings;
  if (!OpenHouseForm(args, a.at(0), tree, settings)) return kDriverFailed;
  const int dpi = HouseFormDpi(tree);
  if (!settings.ReadLayoutSettings(dpi)) return kDriverFailed;
  const CBookText text(tree, tree.Config());
  // The values come from the form first; the counter and a mode from the command line then replace
  // theirs.
  HouseFrameValues v = HouseFrameValuesOf(settings, tree, text, dpi);
  v.pageCounter = counter;
  if (mode >= 0) v.mode = mode;
  // Without --out the sheet is written where it is dropped again.
  QTemporaryDir scratch;
  // The sheet is declared after the scratch folder, so it is destroyed first and the folder is
  // removed only when the sheet is done with its file.
  HouseFrameSheet sheet(v.pdf, out.isEmpty() ? scratch.filePath(QStringLiteral("frame.pdf")) : out);
  if (!sheet.Open()) {
    PrintLine(QStringLiteral("cannot write ") + (out.isEmpty() ? QStringLiteral("a sheet") : out));
    return kDriverFailed;
  }
  // Measuring needs the open surface, and has to come before any frame or strip is built because
  // those are computed from v.
  MeasureHouseFrameBy(sheet.surface, v);

  const QString name = a.at(1);
  PageFrame frame;
  int headerWidth = 0;
  const HouseNamedFrame* named = nullptr;
  for (const HouseNamedFrame& n : kHouseNamedFrames)
    if (name == QLatin1String(n.name)) named = &n;
  if (named) {
    // The row's style and age go into a copy that serves only to choose the kind. The frame itself
    // is built from v, which keeps the form's own style.
    HouseFrameValues styled = v;
    styled.styleChoice = named->style;
    styled.olderPlainFrames = named->older;
    const HouseFrameKind kind = HouseFrameKindOf(styled, named->role);
    // The compact sheet starts a new sheet itself: the counter given is the
    // one before it, and its frame is numbered by the advanced counter.
    if (kind == HouseFrameKind::Compact) ++v.pageCounter;
    // Built only after the counter has moved on: a compact sheet given --page 3 is numbered and
    // reported with 4.
    frame = HouseFrameOf(kind, v, generation);
    headerWidth = HouseHeaderWidth(kind, v);
    // A compact sheet sets its own column position, which replaces --x; for the other named frames
    // the given x is printed back unchanged.
    if (kind == HouseFrameKind::Compact) x = HouseCompactSheetOf(v).columnX;
  } else {
    HouseHeaderStrip strip;
    // This strip takes no x from the command line, unlike the two below; the x printed is in each
    // case the one the strip hands back.
    if (name == QStringLiteral("DrawGenerationHeaderColumns")) strip = HouseGenerationHeaderColumns(v, generation);
    else if (name == QStringLiteral("DrawGenerationHeaderColumnsCompact"))
      strip = HouseGenerationHeaderColumnsCompact(v, generation, x);
    else if (name == QStringLiteral("DrawGenerationHeaderColumnsDirect"))
      strip = HouseGenerationHeaderColumnsDirect(v, generation, x);
    else {
      PrintLine(QStringLiteral("unknown frame: ") + name);
      return kDriverFailed;
    }
    frame = strip.frame;
    headerWidth = strip.headerWidth;
    x = strip.x;
  }
  // The values and elements are printed before the sheet is drawn, so the listing is complete even
  // when the file cannot be written.
  PrintLine(QStringLiteral("headerWidth=%1").arg(headerWidth));
  PrintLine(QStringLiteral("pageCounter=%1").arg(v.pageCounter));
  PrintLine(QStringLiteral("x=%1").arg(x));
  PrintHouseElements(frame);
  // Draw comes first in the condition so that it runs in every case. Its failure only counts when
  // the caller asked for a file; for a scratch sheet the listing is the result.
  if (!sheet.Draw(frame) && !out.isEmpty()) {
    PrintLine(QStringLiteral("cannot write ") + out);
    return kDriverFailed;
  }
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("house-frame",
               "house-frame GENEALOGY FRAME [--generation G] [--page C] [--mode N] [--x X] [--out FILE.pdf] "
               "[KEY=VALUE...]",
               HouseFrame);
