#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Answers the next modal dialog that opens: runs `inspect` on it (when
// given), then closes it with `result` (a negative result leaves closing to
// `inspect`).
inline void AnswerNextDialog(int result, std::function<void(QDialog*)> inspect = {}) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, result, inspect] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (inspect) inspect(dialog);
    if (result >= 0 && dialog->isVisible()) dialog->done(result);
  });
  timer->start();
}

// Where the tests write pictures for a look by eye.
inline QString ScreenshotPath(const QString& name) {
  return QStringLiteral(CLANBOOK_BINARY_DIR) + QStringLiteral("/screenshots/") + name + QStringLiteral(".png");
}
