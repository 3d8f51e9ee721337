#pragma once
#include <QByteArray>
#include <QString>

// The whole of a settings file (key.ini, config.ini, a preset's file), read
// only when it is a plain file of sane size. Anything else standing under
// the name -- a FIFO, a link to a device such as /dev/zero, a folder -- is
// refused without being read: a read of it would wait for a writer or never
// end.
struct SettingsFileBytes {
  enum State {
    Missing,     // no file of that name: the defaults hold
    Read,        // `bytes` holds the file
    NotAFile,    // something other than a plain file: refused unread
    TooLarge,    // more than the caller's limit: refused unread
    Unreadable,  // a plain file that could not be read
  } state = Missing;
  QByteArray bytes;
};
SettingsFileBytes ReadSettingsFile(const QString& path, qint64 maxBytes);

// What the user is told of a refused file, naming it: "配置文件过大，无法读取：
// key.ini" or "配置文件不是普通文件，无法读取：key.ini". Empty for the other states.
QString SettingsFileRefusal(SettingsFileBytes::State state, const QString& path);
