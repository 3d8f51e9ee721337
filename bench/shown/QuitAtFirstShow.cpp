// clanbook-quit-at-show: a module preloaded (LD_PRELOAD) into the window
// program by the start-up benchmark. The process ends as soon as its first
// window is shown and the events that showing queued (the first expose and
// paint) are handled: the process's lifetime is then its start-up, without
// the user's session or the program's close.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class QuitAtFirstShow : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      // Ended from the event loop's next turn, without the close: the
      // program's own teardown is no part of its start-up.
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Runs when the program makes its application object.
void InstallQuitAtFirstShow() {
  QCoreApplication::instance()->installEventFilter(new QuitAtFirstShow);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitAtFirstShow)
