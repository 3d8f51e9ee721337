#pragma once
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "TestSupport.h"

// An open A4 page for the column routine tests, on a recording device.
// Printer face (600 dpi): x 100, y 50 points are (833, 416) device units.
// The main face "宋体*2" has body ratio 2, weight 400, name ratio 3, weight 600.
class PrinterPage : public ::testing::Test {
 protected:
  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体*2"));
    rs.surface.fontMetrics[QStringLiteral("宋体*2")] = struWord{2.0f, 400, 3.0f, 600};
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
  std::vector<RecordedCall> Texts() const { return rs.Calls(QStringLiteral("text")); }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
};

// PDF face: an A4 page 842 points high, y up.
class PdfPage : public ::testing::Test {
 protected:
  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
  std::vector<RecordedCall> Texts() const { return rs.Calls(QStringLiteral("text")); }

  ScriptedMessages messages;
  RecordedSurface rs{1};
};
