#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// ini files with the semantics of the Windows profile functions, which the
// settings of key.ini, config.ini and the named configurations rely on:
//  - a missing file, section or key gives the caller's default;
//  - section and key names match case-insensitively;
//  - values are trimmed and lose one pair of surrounding quotes;
//  - a read is cut to the caller's buffer (bufferSize - 1 characters);
//  - a write creates the file or section, replaces the value in place and
//    keeps every other line and its order.
// Files are written as UTF-8; a file that is not valid UTF-8 is read as GBK.
// A file is parsed once per version (its size, time and inode), not at every
// read. A file larger than kMaxFileBytes, and anything under the name that
// is no plain file (a FIFO, a link to a device), is refused unread with a
// message naming it: its reads give the defaults and writes to it fail,
// leaving it as it is.
// Paths go through ResolvePath, so ".\key.ini" names the working folder's file.
class IniFile {
 public:
  static constexpr int kDefaultBuffer = 32768;
  static constexpr qint64 kMaxFileBytes = 1024 * 1024;

  static QString GetString(const QString& section, const QString& key,
                           const QString& defaultValue, const QString& path,
                           int bufferSize = kDefaultBuffer);
  // As GetPrivateProfileInt: the value's leading number, the default when the
  // key is missing.
  static int GetInt(const QString& section, const QString& key, int defaultValue,
                    const QString& path);
  // value == nullopt removes the key. Returns false when the file cannot be written.
  static bool WriteString(const QString& section, const QString& key,
                          const std::optional<QString>& value, const QString& path);
  static bool DeleteSection(const QString& section, const QString& path);
  // The key names of a section, in file order.
  static QStringList Keys(const QString& section, const QString& path);
  // Whether the file was refused unread (a folder, a FIFO, a file too
  // large): a run on values that could not be read stops, with no refusal
  // of a value it never read. The refusal is said again, naming the file,
  // unless a read has said it since the last time this was asked.
  static bool Refused(const QString& path);
};
