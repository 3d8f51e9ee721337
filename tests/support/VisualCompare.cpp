/*
 * Compares rendered images with stored ones and reports the outcome as gtest assertion results.
 * RenderPdfPage has pdftoppm draw a page and attaches the page's layout to the image as text;
 * MatchesBlessedPicture reads that text back, checks it exactly, and then counts differing pixels.
 * When blessing, the same path stores the layout and picture in the source tree instead of
 * comparing them. PicturesAlike runs the same pixel count on two files, without layouts or
 * blessing. Renders and diffs go under the build folder.
 */
#include "VisualCompare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace {

QString BlessedPath(const QString& name, const char* suffix = ".png") {
  return QStringLiteral(CLANBOOK_SOURCE_DIR "/tests/visual/blessed/") + name + QLatin1String(suffix);
}

// Makes the folder as well, since saving a file does not create the folders above it.
QString BuildPath(const char* kind, const QString& name, const char* suffix = ".png") {
  const QString folder = QStringLiteral(CLANBOOK_BINARY_DIR "/visual/") + QLatin1String(kind);
  QDir().mkpath(folder);
  return folder + u'/' + name + QLatin1String(suffix);
}

// The share of a window's pixels that may differ besides the budget.
constexpr double kWindowPixelShare = 0.002;

// Any value that is not empty turns blessing on, even "0".
bool Blessing() { return !qEnvironmentVariableIsEmpty("CLANBOOK_BLESS_VISUALS"); }

// A file that cannot be opened reads as empty text. RenderPdfPage relies on this: a PDF with no
// layout beside it simply yields none.
QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Counts zero bytes written as success, so an empty text can be stored; a failed write returns -1.
bool WriteText(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// The first lines where a layout differs from its blessed one.
QString LayoutDifference(const QString& actual, const QString& blessed) {
  const QStringList a = actual.split(u'\n');
  const QStringList b = blessed.split(u'\n');
  QString out;
  int shown = 0;
  // Lines are paired by number, so one inserted line makes those after it differ too; six are
  // enough to show where it begins.
  for (qsizetype i = 0; i < std::max(a.size(), b.size()) && shown < 6; ++i) {
    // value() gives an empty string past the end, so the shorter layout is compared, and shown, as
    // if it had blank lines there.
    if (a.value(i) == b.value(i)) continue;
    // Both texts go into one arg() call so that a "%3" inside a layout line is not taken for a
    // place marker.
    out += QStringLiteral("\n  line %1: blessed \"%2\"\n          now     \"%3\"").arg(i + 1).arg(b.value(i), a.value(i));
    ++shown;
  }
  return out;
}

// The layout a page carries: the same exactly as blessed beside its picture.
::testing::AssertionResult MatchesBlessedLayout(const QString& layout, const QString& name) {
  const QString blessedPath = BlessedPath(name, ".layout");
  const QString actualPath = BuildPath("actual", name, ".layout");
  // Written before any comparison, so that the failure message can point to it.
  if (!WriteText(actualPath, layout))
    return ::testing::AssertionFailure() << "cannot write " << actualPath.toStdString();
  if (Blessing()) {
    if (!WriteText(blessedPath, layout))
      return ::testing::AssertionFailure() << "cannot write " << blessedPath.toStdString();
    return ::testing::AssertionSuccess();
  }
  if (!QFile::exists(blessedPath))
    return ::testing::AssertionFailure() << name.toStdString() << ": no blessed layout " << blessedPath.toStdString()
                                         << "; run scripts/bless-visuals after a look at the page";
  const QString blessed = ReadText(blessedPath);
  if (blessed == layout) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name.toStdString() << ": the layout differs from "
                                       << blessedPath.toStdString() << " (now " << actualPath.toStdString() << "):"
                                       << LayoutDifference(layout, blessed).toStdString();
}

// The largest of the three differences, not their sum: (10, 20, 30) against (60, 25, 30) gives 50.
// Alpha is left out.
int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

struct Difference {
  qint64 pixels = 0;   // pixels beyond the channel tolerance
  int largest = 0;     // the largest channel difference anywhere
  QImage picture;      // changed pixels in red over a pale copy of the render
};

// Both images must have the same size and 32 bits a pixel: rows are read as QRgb over the width
// and height of `actual` alone. The callers convert and check sizes first.
Difference Compare(const QImage& actual, const QImage& blessed, int channel) {
  Difference d;
  d.picture = QImage(actual.size(), QImage::Format_RGB32);
  for (int y = 0; y < actual.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(blessed.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(d.picture.scanLine(y));
    for (int x = 0; x < actual.width(); ++x) {
      const int diff = ChannelDifference(a[x], b[x]);
      d.largest = std::max(d.largest, diff);
      // Strictly more: with a tolerance of 48, a difference of 48 still passes.
      if (diff > channel) {
        ++d.pixels;
        out[x] = qRgb(255, 0, 0);
      } else {
        // Squeezes the render into 192 to 255 (black becomes 192, white stays 255), so the red
        // pixels stand out.
        const int grey = 192 + qGray(a[x]) / 4;
        out[x] = qRgb(grey, grey, grey);
      }
    }
  }
  return d;
}

}  // namespace

::testing::AssertionResult MatchesBlessedPicture(const QImage& render, const QString& name,
                                                 VisualTolerance tolerance) {
  if (render.isNull()) return ::testing::AssertionFailure() << name.toStdString() << ": nothing was rendered";
  const QString layout = render.text(QStringLiteral("layout"));
  if (!layout.isEmpty()) {
    // The layout goes first, since its failure names the lines that moved; the pixels are compared
    // only once it matches.
    if (::testing::AssertionResult r = MatchesBlessedLayout(layout, name); !r) return r;
  } else if (QFile::exists(BlessedPath(name, ".layout"))) {
    // A page whose layout is blessed is compared by it too: a run that
    // wrote none would pass on its pixels alone.
    return ::testing::AssertionFailure() << name.toStdString() << ": the page carries no layout, though "
                                         << BlessedPath(name, ".layout").toStdString()
                                         << " is blessed; run the driver with --layout";
  }
  // Pages stay grey (small files); windows keep their colours.
  const bool grey = render.format() == QImage::Format_Grayscale8;
  // The render's own format, not a parameter, tells page from window, and it picks the pixel
  // budget further down too.
  const QImage actual = render.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  const QString blessedPath = BlessedPath(name);
  const QString actualPath = BuildPath("actual", name);
  const QString diffPath = BuildPath("diff", name);
  // Removes the diff of an earlier run, so that one found afterwards belongs to this run.
  QFile::remove(diffPath);
  // Every render is kept for a look by eye, matching or not.
  if (!actual.save(actualPath))
    return ::testing::AssertionFailure() << "cannot write " << actualPath.toStdString();

  if (Blessing()) {
    QDir().mkpath(QFileInfo(blessedPath).path());
    if (!actual.save(blessedPath))
      return ::testing::AssertionFailure() << "cannot write " << blessedPath.toStdString();
    return ::testing::AssertionSuccess();
  }

  // A missing file loads as a null image and stays null when converted, so the test for null can
  // follow.
  const QImage blessed = QImage(blessedPath).convertToFormat(QImage::Format_RGB32);
  // A page is grey with one byte a pixel here, while Compare reads four.
  const QImage compared = actual.convertToFormat(QImage::Format_RGB32);
  if (blessed.isNull())
    return ::testing::AssertionFailure()
           << name.toStdString() << ": no blessed picture " << blessedPath.toStdString()
           << "; look at the render " << actualPath.toStdString()
           << " and, when it is right, run scripts/bless-visuals";
  // Must come before Compare, which would otherwise read beyond the smaller picture.
  if (blessed.size() != actual.size())
    return ::testing::AssertionFailure()
           << name.toStdString() << ": rendered " << actual.width() << "x" << actual.height()
           << ", blessed " << blessed.width() << "x" << blessed.height() << "; render at "
           << actualPath.toStdString();

  const Difference d = Compare(compared, blessed, tolerance.channel);
  // Widened before multiplying, so that a large sheet does not overflow an int.
  const qint64 total = qint64(actual.width()) * actual.height();
  // Windows keep the share their anti-aliasing has always had; pages have
  // the absolute budget.
  const qint64 budget = grey ? tolerance.pixels + qint64(tolerance.pixelShare * double(total))
                             : qint64(std::max(tolerance.pixelShare, kWindowPixelShare) * double(total));
  if (d.pixels <= budget) return ::testing::AssertionSuccess();
  d.picture.save(diffPath);
  return ::testing::AssertionFailure()
         << name.toStdString() << ": " << d.pixels << " of " << total << " pixels (allowed " << budget
         << ") differ by more than " << tolerance.channel << " (largest difference " << d.largest << "); render "
         << actualPath.toStdString() << ", diff " << diffPath.toStdString();
}

::testing::AssertionResult PicturesAlike(const QString& actualPath, const QString& expectedPath,
                                         VisualTolerance tolerance) {
  const QImage actual = QImage(actualPath).convertToFormat(QImage::Format_RGB32);
  const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_RGB32);
  if (actual.isNull()) return ::testing::AssertionFailure() << "no picture " << actualPath.toStdString();
  if (expected.isNull()) return ::testing::AssertionFailure() << "no picture " << expectedPath.toStdString();
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actualPath.toStdString() << " is " << actual.width() << "x"
                                         << actual.height() << ", " << expectedPath.toStdString() << " "
                                         << expected.width() << "x" << expected.height();
  const Difference d = Compare(actual, expected, tolerance.channel);
  const qint64 total = qint64(actual.width()) * actual.height();
  // The windows' budget whatever the pictures' format, so `tolerance.pixels` has no effect here.
  const qint64 budget = qint64(std::max(tolerance.pixelShare, kWindowPixelShare) * double(total));
  if (d.pixels <= budget) return ::testing::AssertionSuccess();
  // Named after the file alone, without its folder and last suffix: "a.b.png" gives "a.b".
  const QString diffPath = BuildPath("diff", QFileInfo(actualPath).completeBaseName());
  d.picture.save(diffPath);
  return ::testing::AssertionFailure() << actualPath.toStdString() << ": " << d.pixels << " of " << total
                                       << " pixels (allowed " << budget << ") differ by more than "
                                       << tolerance.channel << " from " << expectedPath.toStdString()
                                       << "; diff " << diffPath.toStdString();
}

QString LayoutOfPage(const QString& layout, int page) {
  // The space after the number keeps page 1 from matching the head of page 10.
  const QString head = QStringLiteral("page %1 ").arg(page);
  // A head counts only at the start of a line: at the very start of the text or right after a
  // newline.
  const qsizetype start = layout.startsWith(head) ? 0 : layout.indexOf(u'\n' + head);
  if (start < 0) return {};
  // Steps over the newline that was matched with the head.
  const qsizetype from = start == 0 ? 0 : start + 1;
  const qsizetype end = layout.indexOf(QStringLiteral("\npage "), from);
  // The extra 1 keeps the newline ending the page's last line. In "page 1 a\nx\npage 2 b\n", page
  // 1 runs from 0 to the newline at 10, 11 characters; page 2 has no head after it and takes the
  // rest.
  return end < 0 ? layout.mid(from) : layout.mid(from, end - from + 1);
}

// pdftoppm writes into a temporary folder that goes when the function returns; by then the picture
// is in memory. A `dpi` of 100 is raised to 150.
QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                  QString::number(std::max(dpi, kVisualPageDpi)), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page),
                  QStringLiteral("-singlefile"), pdf, prefix});
  // Also false when pdftoppm could not be started, not only after 60 seconds.
  const bool finished = pdftoppm.waitForFinished(60000);
  // A large sheet at this resolution is more than Qt's default limit for
  // one picture read from a file.
  QImageReader::setAllocationLimit(1024);
  // -singlefile leaves the page number out of the file name, so the prefix and ".png" is enough.
  // The grey format is what makes MatchesBlessedPicture treat the image as a page.
  QImage image = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
  // Records the failure without returning, so the caller still gets the null image.
  EXPECT_TRUE(finished && pdftoppm.exitCode() == 0 && !image.isNull())
      << "pdftoppm failed on " << pdf.toStdString() << ": "
      << pdftoppm.readAllStandardError().toStdString();
  const QString layout = LayoutOfPage(ReadText(pdf + QStringLiteral(".layout")), page);
  // Set after the conversion, on the very image that is returned.
  if (!image.isNull() && !layout.isEmpty()) image.setText(QStringLiteral("layout"), layout);
  return image;
}
