/*
 * Checks the helpers that carry paper and copy settings between a QPrinter and a PrinterChoice.
 * Paper and page sizes are QSizeF values in points, and a width above the height means landscape.
 * One helper sets a printer up for a page, another reads the printer back into a choice, and
 * AcceptPaper then keeps, replaces or refuses that choice's paper. The last test maps a paper to
 * its media name and orientation.
 */
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>

#include "TestSupport.h"
#include "print/dialog/PrintDialogChooser.h"

TEST(PrintDialogChooser, TakesCopiesAndTheWholeSheet) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setCopyCount(4);
  printer.setPageSize(QPageSize(QPageSize::A3));
  const PrinterChoice choice = ChoiceFromPrinter(printer);
  EXPECT_EQ(choice.copies, 4);
  // A3 is 297 x 420 mm, which is 841.9 x 1190.6 points at 72 to the inch, so the tolerance of one
  // point covers rounding.
  EXPECT_NEAR(choice.paper.width(), 842, 1);
  EXPECT_NEAR(choice.paper.height(), 1191, 1);
}

// The dialog's printer starts on the paper and orientation of the pages.
TEST(PrintDialogChooser, OffersThePapersOfThePages) {
  for (const QSizeF page : {QSizeF(595, 842), QSizeF(1190, 842), QSizeF(842, 595), QSizeF(1684, 1190)}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    OfferPaper(printer, page);
    const QSizeF offered = ChoiceFromPrinter(printer).paper;
    EXPECT_NEAR(offered.width(), page.width(), 1.5) << page.width() << "x" << page.height();
    EXPECT_NEAR(offered.height(), page.height(), 1.5) << page.width() << "x" << page.height();
  }
}

// A paper the pages do not fit, in size or in orientation, is refused with a
// message naming the paper to choose; a file keeps the pages' own paper.
TEST(PrintDialogChooser, RefusesAPaperThePagesDoNotFit) {
  ScriptedMessages messages;
  const QSizeF a4(595, 842), a4Turned(842, 595), a3(1191, 842), a3Upright(842, 1191);
  // A page of 1190 still fits a paper of 1191. An A4 page on A3 keeps A3 on a printer but becomes
  // A4 in a file. A file is no exemption from the fit check: turned A4 is 595 high and cannot hold
  // a page 842 high.
  const struct {
    QSizeF paper, page;
    bool file;
    bool accepted;
    QSizeF result;
    const char* message;
  } cases[] = {
      {a3, QSizeF(1190, 842), false, true, a3, nullptr},
      {a3, a4, false, true, a3, nullptr},
      {a4, a4, true, true, a4, nullptr},
      {a3, a4, true, true, a4, nullptr},
      {a4, QSizeF(1190, 842), false, false, {}, "所选纸张小于版面，请选择a3横向纸张！"},
      {a3Upright, QSizeF(1190, 842), false, false, {}, "所选纸张小于版面，请选择a3横向纸张！"},
      {a4Turned, a4, true, false, {}, "所选纸张小于版面，请选择a4纵向纸张！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paper.width() << "x" << c.paper.height() << " for " << c.page.width()
                                    << "x" << c.page.height() << (c.file ? " to a file" : ""));
    messages.clear();
    PrinterChoice choice{QStringLiteral("Office"), 1, c.paper};
    if (c.file) choice.outputFile = QStringLiteral("/tmp/out.pdf");
    const std::optional<PrinterChoice> accepted = AcceptPaper(choice, c.page);
    // A mismatch ends the test here, so the branches below read only the column, result or
    // message, that the row fills in.
    ASSERT_EQ(accepted.has_value(), c.accepted);
    if (accepted) {
      EXPECT_EQ(accepted->paper, c.result);
      EXPECT_TRUE(messages.texts().isEmpty());
    } else {
      EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    }
  }
}

// The queue is told the media by its PWG name, whichever way it lies.
TEST(PrintDialogChooser, NamesTheMediaOfAPaper) {
  // Both 1190 and 1191 must give A3, so the lookup has to tolerate a point of rounding.
  const struct {
    QSizeF paper;
    const char* media;
    bool landscape;
  } cases[] = {{{595, 842}, "iso_a4_210x297mm", false},
               {{842, 595}, "iso_a4_210x297mm", true},
               {{1191, 842}, "iso_a3_297x420mm", true},
               {{1190, 842}, "iso_a3_297x420mm", true},
               {{1684, 1190}, "iso_a2_420x594mm", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(MediaOfPaper(c.paper), QString::fromUtf8(c.media)) << c.paper.width();
    EXPECT_EQ(IsLandscapePaper(c.paper), c.landscape) << c.paper.width();
  }
  // A default QSizeF is invalid (-1 x -1) and must give an empty name rather than some nearest
  // paper.
  EXPECT_TRUE(MediaOfPaper(QSizeF()).isEmpty());
}
