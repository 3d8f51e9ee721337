// The window side of the visual tests: only the window test binaries link it.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

#include "VisualCompare.h"
#include "platform/FontSetup.h"

void PrepareVisualTest() {
  LoadFontAliases();
  if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Taken after the style is settled, because the palette is that style's own and replaces the
  // desktop's colours.
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg"), 9));
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  for (Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                              Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip, Qt::UI_AnimateToolBox})
    QApplication::setEffectEnabled(effect, false);
}

QImage RenderWindow(QWidget* window, QSize size) {
  // The default QSize is invalid, which stands for the window's own size.
  if (!size.isValid()) size = window->size();
  window->resize(size);
  window->show();
  // A window not exposed within 60 seconds gives a null image, which MatchesBlessedPicture reports
  // as a failure.
  if (!QTest::qWaitForWindowExposed(window, 60000)) return {};
  window->resize(size);  // showing may have moved or resized it
  // Lets the events of the second resize be handled before the picture is taken.
  QApplication::processEvents();
  return window->grab().toImage();
}

