#pragma once
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Where the tests write pictures for a look by eye.
inline QString ScreenshotPath(const QString& name) {
  return QStringLiteral(CLANBOOK_BINARY_DIR) + QStringLiteral("/screenshots/") + name + QStringLiteral(".png");
}

// Shows `widget`, writes it to ScreenshotPath(name) and checks that the
// picture has content.
inline void SaveScreenshot(QWidget* widget, const QString& name) {
  QDir().mkpath(QFileInfo(ScreenshotPath(name)).path());
  widget->show();
  QApplication::processEvents();
  QTest::qWait(20);
  const QPixmap picture = widget->grab();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(ScreenshotPath(name)));
  // Something was drawn: more than a few colours.
  const QImage image = picture.toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 8) << name.toStdString();
}
