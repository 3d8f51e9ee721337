#include "platform/IniFile.h"
#include "platform/IniFileText.h"
#include "platform/TextFileDecode.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <sys/stat.h>

#include <map>
#include <set>
#include <mutex>

#include "platform/KillPoint.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/ReplacingFile.h"
#include "platform/SettingsFileRead.h"
#include "platform/WorkingFolder.h"

namespace {

struct Lines {
  QStringList lines;
  QString eol = QStringLiteral("\r\n");
  bool exists = false;
  // Refused unread (too large, or no plain file): reads give the defaults,
  // writes fail.
  bool refused = false;
};

// What tells one version of a file from another without reading it.
struct FileStamp {
  qint64 size = 0;
  qint64 modifiedNs = 0;
  quint64 inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// Any file under the name has a stamp, a FIFO or a device too: whatever it
// is, it is judged once per version.
std::optional<FileStamp> StampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<qint64>(info.st_size),
                   static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                   static_cast<quint64>(info.st_ino)};
}

struct CachedFile {
  FileStamp stamp;
  Lines lines;
};

// Parsed files by absolute path: a file is parsed again only when its stamp
// changed, and every write of ours drops its entry.
std::mutex& CacheMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<QString, CachedFile>& Cache() {
  static std::map<QString, CachedFile> cache;
  return cache;
}

Lines ParseBytes(const QByteArray& bytes) {
  Lines result;
  result.exists = true;
  QString text = DecodeTextFileBytes(bytes);
  result.eol = text.contains(QStringLiteral("\r\n")) || !text.contains(u'\n')
                   ? QStringLiteral("\r\n")
                   : QStringLiteral("\n");
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.lines = text.split(u'\n');
  if (!result.lines.isEmpty() && result.lines.last().isEmpty()) result.lines.removeLast();
  return result;
}

// The files whose refusal a read has said since Refused last asked.
std::set<QString>& RefusalsJustSaid() {
  static std::set<QString> said;
  return said;
}

// The file's lines; a file refused unread is said once, naming it.
Lines Parse(const QString& resolved) {
  const SettingsFileBytes file = ReadSettingsFile(resolved, IniFile::kMaxFileBytes);
  if (file.state == SettingsFileBytes::Read) return ParseBytes(file.bytes);
  Lines lines;
  if (const QString refusal = SettingsFileRefusal(file.state, resolved); !refusal.isEmpty()) {
    lines.exists = true;
    lines.refused = true;
    ShowMessage(refusal);
    RefusalsJustSaid().insert(resolved);
  }
  return lines;
}

QByteArray BytesOf(const Lines& lines) {
  QString text = lines.lines.join(lines.eol);
  if (!lines.lines.isEmpty()) text += lines.eol;
  return text.toUtf8();
}

Lines ReadLines(const QString& path) {
  const QString resolved = ResolvePath(path);
  const std::optional<FileStamp> stamp = StampOf(resolved);
  std::lock_guard lock(CacheMutex());
  if (!stamp) {
    Cache().erase(resolved);
    return Parse(resolved);  // a file that cannot be read gives the defaults
  }
  const auto cached = Cache().find(resolved);
  if (cached != Cache().end() && cached->second.stamp == *stamp) return cached->second.lines;
  // A refusal is said once per version of the file, not at every key.
  const Lines lines = Parse(resolved);
  Cache()[resolved] = CachedFile{*stamp, lines};
  return lines;
}

bool WriteLines(const QString& path, const Lines& lines) {
  if (lines.refused) return false;  // never replace a file that was not read
  const QString resolved = ResolvePath(path);
  ReplacingFile file(resolved);
  if (!file.Open()) return false;
  file.Write(BytesOf(lines));
  KillPoint();
  const bool written = file.Commit();
  KillPoint();
  std::lock_guard lock(CacheMutex());
  Cache().erase(resolved);
  return written;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<QString> SectionOf(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith(u'[')) return std::nullopt;
  const int close = t.indexOf(u']');
  if (close < 0) return std::nullopt;
  return t.mid(1, close - 1).trimmed();
}

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Splits "key = value" into its trimmed parts; false for lines without '='.
bool SplitPair(const QString& line, QString* key, QString* value) {
  const int eq = line.indexOf(u'=');
  if (eq < 0) return false;
  *key = line.left(eq).trimmed();
  *value = line.mid(eq + 1).trimmed();
  return true;
}

QString Unquote(const QString& value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == u'"' || first == u'\'') && value.back() == first)
      return value.mid(1, value.size() - 2);
  }
  return value;
}

// [first, end) line range of a section's body; first == -1 when missing.
std::pair<int, int> FindSection(const QStringList& lines, const QString& section) {
  for (int i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i]);
    if (name && SameName(*name, section)) {
      int end = i + 1;
      while (end < lines.size() && !SectionOf(lines[end])) ++end;
      return {i + 1, end};
    }
  }
  return {-1, -1};
}

}  // namespace

QString IniFile::GetString(const QString& section, const QString& key,
                           const QString& defaultValue, const QString& path,
                           int bufferSize) {
  const Lines file = ReadLines(path);
  QString result = defaultValue.trimmed();
  const auto [first, end] = FindSection(file.lines, section);
  if (first >= 0) {
    for (int i = first; i < end; ++i) {
      QString k, v;
      if (SplitPair(file.lines[i], &k, &v) && SameName(k, key)) {
        result = Unquote(v);
        break;
      }
    }
  }
  if (bufferSize <= 0) return QString();
  if (result.size() > bufferSize - 1) result.truncate(bufferSize - 1);
  return result;
}

int IniFile::GetInt(const QString& section, const QString& key, int defaultValue,
                    const QString& path) {
  static const QString kMissing = QStringLiteral("\x01missing\x01");
  const QString value = GetString(section, key, kMissing, path);
  if (value == kMissing) return defaultValue;
  return WToI(value);
}

namespace {

// Sets (or with nullopt removes) one key in parsed lines by the rules of
// WriteString; false when nothing changed.
bool SetValue(Lines& file, const QString& section, const QString& key,
              const std::optional<QString>& value) {
  auto [first, end] = FindSection(file.lines, section);
  if (first < 0) {
    if (!value) return false;
    file.lines << QStringLiteral("[%1]").arg(section);
    file.lines << key + u'=' + *value;
    return true;
  }
  for (int i = first; i < end; ++i) {
    QString k, v;
    if (SplitPair(file.lines[i], &k, &v) && SameName(k, key)) {
      if (value)
        file.lines[i] = k + u'=' + *value;
      else
        file.lines.removeAt(i);
      return true;
    }
  }
  if (!value) return false;
  // Insert after the section's last non-blank line, so blank separators stay.
  int at = end;
  while (at > first && file.lines[at - 1].trimmed().isEmpty()) --at;
  file.lines.insert(at, key + u'=' + *value);
  return true;
}

}  // namespace

bool IniFile::WriteString(const QString& section, const QString& key,
                          const std::optional<QString>& value, const QString& path) {
  Lines file = ReadLines(path);
  if (file.refused) return false;
  if (!SetValue(file, section, key, value)) return true;
  return WriteLines(path, file);
}

QByteArray IniTextWithValue(const QByteArray& text, const QString& section, const QString& key,
                            const std::optional<QString>& value) {
  Lines file = ParseBytes(text);
  if (!SetValue(file, section, key, value)) return text;
  return BytesOf(file);
}

bool IniFile::Refused(const QString& path) {
  if (!ReadLines(path).refused) return false;
  const QString resolved = ResolvePath(path);
  std::lock_guard lock(CacheMutex());
  if (RefusalsJustSaid().erase(resolved) == 0)
    ShowMessage(SettingsFileRefusal(ReadSettingsFile(resolved, kMaxFileBytes).state, resolved));
  return true;
}

bool IniFile::DeleteSection(const QString& section, const QString& path) {
  Lines file = ReadLines(path);
  if (file.refused) return false;
  const auto [first, end] = FindSection(file.lines, section);
  if (first < 0) return true;
  file.lines.erase(file.lines.begin() + (first - 1), file.lines.begin() + end);
  return WriteLines(path, file);
}

QStringList IniFile::Keys(const QString& section, const QString& path) {
  const Lines file = ReadLines(path);
  QStringList keys;
  const auto [first, end] = FindSection(file.lines, section);
  if (first < 0) return keys;
  for (int i = first; i < end; ++i) {
    QString k, v;
    if (SplitPair(file.lines[i], &k, &v)) keys << k;
  }
  return keys;
}
