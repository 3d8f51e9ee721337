/*
 * Puts an inotify watch on each file and turns the queued open events into the paths they were
 * asked under. Reading takes events off the queue, so a call reports only what came since the one
 * before.
 */
#include "FileOpenWatch.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

FileOpenWatch::FileOpenWatch(const QStringList& paths) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  for (const QString& path : paths) {
    const int watch = ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN);
    // Left out of both lists, so that their indexes stay paired.
    if (watch < 0) continue;
    paths_ << path;
    watches_ << watch;
  }
}

FileOpenWatch::~FileOpenWatch() {
  if (fd_ >= 0) ::close(fd_);
}

QStringList FileOpenWatch::Opened() {
  QStringList opened;
  // The events of an open are queued before the open returns.
  alignas(struct inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    // The descriptor does not block: an empty queue ends the loop.
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
      const qsizetype index = watches_.indexOf(event->wd);
      if ((event->mask & IN_OPEN) && index >= 0 && !opened.contains(paths_.at(index))) opened << paths_.at(index);
      at += static_cast<ssize_t>(sizeof(struct inotify_event)) + event->len;
    }
  }
  return opened;
}
