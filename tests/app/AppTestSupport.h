#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "app/DialogBase.h"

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

// Answers the next modal dialog built from template `templateId` when it
// opens: `act` works it (and normally closes it). Several can wait at once,
// each for its own dialog.
template <class Act>
void AnswerDialog(int templateId, Act act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, templateId, act] {
    auto* dialog = qobject_cast<CDialogBase*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog->TemplateId() != templateId) return;
    timer->stop();
    timer->deleteLater();
    act(dialog);
  });
  timer->start();
}
