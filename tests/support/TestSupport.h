#pragma once
#include <QString>
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "platform/MessageService.h"

// A fresh working folder for one test: a temporary directory set as the
// working folder, with the database created from the schema when asked.
// Restores the previous working folder and closes cached connections after.
class TempWorkingFolder {
 public:
  explicit TempWorkingFolder(bool withDatabase = true);
  ~TempWorkingFolder();
  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// Records every message box and answers from a script (then the default).
class ScriptedMessages {
 public:
  ScriptedMessages();
  ~ScriptedMessages();
  void Answer(int answer) { answers_.push_back(answer); }
  const std::vector<MessageRequest>& shown() const { return shown_; }
  QStringList texts() const;
  void clear() { shown_.clear(); }

 private:
  std::deque<int> answers_;
  std::vector<MessageRequest> shown_;
  MessageResponder previous_;
};

// Writes `bytes` as the whole file at `path` (a test failure when it cannot).
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// The whole file at `path`; "<missing>" when it cannot be read, so a file
// that vanished never passes for an empty one.
QByteArray ReadFileBytes(const QString& path);
