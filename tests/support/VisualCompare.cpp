#include "VisualCompare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace {

QString BlessedPath(const QString& name) {
  return QStringLiteral(CLANBOOK_SOURCE_DIR "/tests/visual/blessed/") + name + QStringLiteral(".png");
}

QString BuildPath(const char* kind, const QString& name) {
  const QString folder = QStringLiteral(CLANBOOK_BINARY_DIR "/visual/") + QLatin1String(kind);
  QDir().mkpath(folder);
  return folder + u'/' + name + QStringLiteral(".png");
}

bool Blessing() { return !qEnvironmentVariableIsEmpty("CLANBOOK_BLESS_VISUALS"); }

int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

struct Difference {
  qint64 pixels = 0;   // pixels beyond the channel tolerance
  int largest = 0;     // the largest channel difference anywhere
  QImage picture;      // changed pixels in red over a pale copy of the render
};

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
      if (diff > channel) {
        ++d.pixels;
        out[x] = qRgb(255, 0, 0);
      } else {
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
  const QImage actual = render.convertToFormat(QImage::Format_RGB32);
  const QString blessedPath = BlessedPath(name);
  const QString actualPath = BuildPath("actual", name);
  const QString diffPath = BuildPath("diff", name);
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

  const QImage blessed = QImage(blessedPath).convertToFormat(QImage::Format_RGB32);
  if (blessed.isNull())
    return ::testing::AssertionFailure()
           << name.toStdString() << ": no blessed picture " << blessedPath.toStdString()
           << "; look at the render " << actualPath.toStdString()
           << " and, when it is right, run scripts/bless-visuals";
  if (blessed.size() != actual.size())
    return ::testing::AssertionFailure()
           << name.toStdString() << ": rendered " << actual.width() << "x" << actual.height()
           << ", blessed " << blessed.width() << "x" << blessed.height() << "; render at "
           << actualPath.toStdString();

  const Difference d = Compare(actual, blessed, tolerance.channel);
  const qint64 total = qint64(actual.width()) * actual.height();
  const double share = total ? double(d.pixels) / double(total) : 0.0;
  if (share <= tolerance.pixelShare) return ::testing::AssertionSuccess();
  d.picture.save(diffPath);
  return ::testing::AssertionFailure()
         << name.toStdString() << ": " << d.pixels << " of " << total << " pixels (" << share * 100
         << "%, allowed " << tolerance.pixelShare * 100 << "%) differ by more than "
         << tolerance.channel << " (largest difference " << d.largest << "); render "
         << actualPath.toStdString() << ", diff " << diffPath.toStdString();
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page),
                  QStringLiteral("-singlefile"), pdf, prefix});
  const bool finished = pdftoppm.waitForFinished(60000);
  const QImage image(prefix + QStringLiteral(".png"));
  EXPECT_TRUE(finished && pdftoppm.exitCode() == 0 && !image.isNull())
      << "pdftoppm failed on " << pdf.toStdString() << ": "
      << pdftoppm.readAllStandardError().toStdString();
  return image;
}
