#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>

#include "print/dialog/PrintDialogChooser.h"

TEST(PrintDialogChooser, TakesCopiesAndTheWholeSheet) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setCopyCount(4);
  printer.setPageSize(QPageSize(QPageSize::A3));
  const PrinterChoice choice = ChoiceFromPrinter(printer);
  EXPECT_EQ(choice.copies, 4);
  EXPECT_NEAR(choice.paper.width(), 842, 1);
  EXPECT_NEAR(choice.paper.height(), 1191, 1);
}
