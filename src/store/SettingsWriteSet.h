#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CTransaction;

// Settings kept half in the database and half in ini files (key.ini, the
// named configurations' res/key_NAME.ini) change together or not at all,
// even when the program is killed half way:
//  1. every new file is written whole beside the one it replaces and synced;
//  2. the database rows change in one transaction that also records the
//     pending renames (table settingswrite);
//  3. after the commit the new files are renamed over the old ones (or the
//     removed files deleted), the folders synced and the record dropped.
// A kill before the commit leaves the old rows and the old files (the files
// written beside are swept away at the next start); a kill after it leaves
// the record, and the next start finishes the renames.
class SettingsWriteSet {
 public:
  SettingsWriteSet() = default;
  ~SettingsWriteSet();  // removes the files written beside that were not put in place
  SettingsWriteSet(const SettingsWriteSet&) = delete;
  SettingsWriteSet& operator=(const SettingsWriteSet&) = delete;

  // One key of an ini file (".\key.ini" ...), set over the file as it stands
  // or as this set already changed it; nullopt removes the key.
  void SetValue(const QString& file, const QString& section, const QString& key,
                const std::optional<QString>& value);
  // A file replaced by these bytes, or removed.
  void SetBytes(const QString& file, const QByteArray& bytes);
  void Remove(const QString& file);

  // Writes the files, then runs `rows` and commits it with the record of the
  // renames, then puts the files in place. False (and nothing changed, the
  // caller tells the user) when a file cannot be written, `rows` fails or the
  // commit does.
  bool Commit(const std::function<bool(CTransaction&)>& rows);
  // The files alone, without database rows: each file replaced whole (for
  // one file, all or nothing).
  bool Commit();

 private:
  struct Change {
    QString target;                    // absolute path
    std::optional<QByteArray> bytes;   // nullopt: the file is removed
    QString staged;                    // the new file beside the target
    int fd = -1;                       // held (and locked) until it is in place
  };
  Change& ChangeOf(const QString& file);
  bool Stage();
  // (staged, target) of each change as recorded: relative paths, staged
  // empty for a removal.
  std::vector<std::pair<QString, QString>> Records() const;
  bool Record(CTransaction& tx);
  void PutInPlace();
  void DropStaged();

  std::vector<Change> changes_;
  bool readFailed_ = false;
};

// At start: finishes the renames a committed write left pending and removes
// the new files of writes that never committed, the hidden temporaries of
// outputs whose write was cut short and the partial copies of backups a
// kill cut short (unless another running copy of the program is still
// writing them). Both programs run it as they start.
void FinishPendingSettingsWrites();
