// A page of every family of member flows written to a real PDF, in the
// printer face (a printer's page is a PDF handed to the spooler) and in the
// PDF face, and read back with poppler. FLOW_PAGES_KEEP=<folder> keeps the
// two files for looking at.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "FlowTestSupport.h"
#include "print/PdfDevice.h"

namespace {

const QString kMember =
    QStringLiteral("[陈文远]T生于1608年，(字子云)“号”松坡。卒于{承3页}ab.葬祖山");

struct Family {
  const char* name;
  FlowPage::Flow flow;
  bool besidePhoto = false;  // its callers set the name apart and pass the rest from "T"
};

const Family kFamilies[] = {
    {"plain", &FlowVerticalText},
    {"fixed font", &FlowVerticalTextFixedFont},
    {"Ou style", &FlowVerticalTextOuStyle},
    {"arrows", &FlowVerticalTextArrows},
    {"beside photo", &FlowVerticalTextBesidePhoto, true},
    {"carried column", &FlowVerticalTextCarriedColumn},
    {"wide step", &FlowVerticalTextWideStep},
    {"red heavy run", &FlowVerticalTextFixedFontRedBold},
};

// Each family in a band of its own, right to left.
void DrawFamilies(CPrintRX& rx, int glyph) {
  rx.SetNameFontName(QStringLiteral("黑体"));
  rx.SetNameFontSize(glyph * 3 / 2);
  rx.SetBodySpacing(2);
  rx.SetNameSpacing(2);
  rx.SetPrintWord2(QStringLiteral("1"));
  int x = 550;
  for (const Family& f : kFamilies) {
    bool overflow = false;
    QString remainder;
    const QString text = f.besidePhoto ? kMember.mid(kMember.indexOf(u'T')) : kMember;
    f.flow(rx, x, 60, 22, 30, text, glyph, glyph, &overflow, &remainder, nullptr, x - 60);
    EXPECT_FALSE(overflow) << f.name;
    x -= 66;
  }
}

QString Kept(const QString& name, const QTemporaryDir& dir) {
  const QString keep = QProcessEnvironment::systemEnvironment().value("FLOW_PAGES_KEEP");
  if (keep.isEmpty()) return dir.filePath(name);
  QDir().mkpath(keep);
  return QDir(keep).filePath(name);
}

void ExpectEveryGlyphOnThePage(const QString& pdf) {
  ASSERT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));
  const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  const int families = int(std::size(kFamilies));
  for (const QString& glyph : {QStringLiteral("松"), QStringLiteral("葬"), QStringLiteral("承"),
                               QStringLiteral("号"), QStringLiteral("年")})
    EXPECT_EQ(text.count(glyph), families) << glyph.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("陈")), families - 1);
}

TEST(FlowPages, ThePrinterFaceOfEveryFamilyReachesThePage) {
  QTemporaryDir dir;
  const QString pdf = Kept(QStringLiteral("flows-printer.pdf"), dir);
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  CPrintRX rx;
  rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) {
    return std::make_unique<PdfDevice>(pdf);
  });
  rx.SetMainFontName(QStringLiteral("宋体"));
  ASSERT_EQ(rx.OpenPrinter(QStringLiteral("Office")), 0);
  ASSERT_EQ(rx.StartDoc(), 0);
  ASSERT_EQ(rx.StartPage(), 0);
  DrawFamilies(rx, 41);  // 10 points at 600 dpi, in half device units
  ASSERT_GE(rx.EndPage(), 0);
  ASSERT_EQ(rx.EndDoc(), 0);
  ExpectEveryGlyphOnThePage(pdf);
}

TEST(FlowPages, ThePdfFaceOfEveryFamilyReachesThePage) {
  QTemporaryDir dir;
  const QString pdf = Kept(QStringLiteral("flows-pdf.pdf"), dir);
  ASSERT_TRUE(WritePdfPage(pdf, [](CPrintRX& rx) { DrawFamilies(rx, 50); }));
  ExpectEveryGlyphOnThePage(pdf);
}

}  // namespace
