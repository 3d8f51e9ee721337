#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <source_location>
#include <gtest/gtest.h>

#include "app/DialogBase.h"

// Answers one modal dialog while it lives. The answer waits on a timer for a
// matching dialog to open; the guard that holds it stops the timer when it
// goes out of scope and fails the test when the dialog never opened, so a
// regression cannot leave the timer answering a later test's dialog through
// captures that no longer exist. Keep the guard until the command that opens
// the dialog has returned:
//   const auto answer = AnswerDialog(181, [&](CDialogBase* d) { ... });
//   frame->SendCommand(ID_NEW_GENEALOGY);
class [[nodiscard]] DialogAnswer {
 public:
  using Match = std::function<bool(QDialog*)>;
  using Act = std::function<void(QDialog*)>;

  DialogAnswer(QString what, Match match, Act act, std::source_location where)
      : state_(std::make_shared<State>()), what_(std::move(what)), where_(where) {
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(5);
    QTimer* timer = timer_.get();
    // The timer and the state outlive every call of this slot: the guard
    // deletes the timer, which disconnects it, before the state can go.
    std::shared_ptr<State> state = state_;
    QObject::connect(timer, &QTimer::timeout, [timer, state, match = std::move(match), act = std::move(act)] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || !match(dialog)) return;
      timer->stop();
      state->answered = true;
      act(dialog);
    });
    timer_->start();
  }
  DialogAnswer(DialogAnswer&&) = default;
  DialogAnswer& operator=(DialogAnswer&&) = delete;
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  ~DialogAnswer() {
    if (!timer_) return;  // moved from
    timer_.reset();
    // A test that already stopped on a fatal failure never reached the dialog.
    if (!state_->answered && !::testing::Test::HasFatalFailure())
      ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line()))
          << "the dialog to answer never opened: " << what_.toStdString();
  }

  bool answered() const { return state_->answered; }

 private:
  struct State {
    bool answered = false;
  };
  std::unique_ptr<QTimer> timer_;
  std::shared_ptr<State> state_;
  QString what_;
  std::source_location where_;
};

// Answers the next modal dialog that opens: runs `inspect` on it (when
// given), then closes it with `result` (a negative result leaves closing to
// `inspect`).
inline DialogAnswer AnswerNextDialog(int result, std::function<void(QDialog*)> inspect = {},
                                     std::source_location where = std::source_location::current()) {
  return DialogAnswer(
      QStringLiteral("any modal dialog"), [](QDialog*) { return true; },
      [result, inspect = std::move(inspect)](QDialog* dialog) {
        if (inspect) inspect(dialog);
        if (result >= 0 && dialog->isVisible()) dialog->done(result);
      },
      where);
}

// Answers the next modal dialog built from template `templateId` when it
// opens: `act` works it (and normally closes it). Several can wait at once,
// each for its own dialog.
template <class Act>
DialogAnswer AnswerDialog(int templateId, Act act,
                          std::source_location where = std::source_location::current()) {
  return DialogAnswer(
      QStringLiteral("dialog template %1").arg(templateId),
      [templateId](QDialog* dialog) {
        auto* base = qobject_cast<CDialogBase*>(dialog);
        return base && base->TemplateId() == templateId;
      },
      [act = std::move(act)](QDialog* dialog) { act(static_cast<CDialogBase*>(dialog)); }, where);
}
