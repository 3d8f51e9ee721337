#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/WorkingFolder.h"
#ifdef CLANBOOK_HAVE_STORE
#include "store/QXDataBase.h"
#endif

TempWorkingFolder::TempWorkingFolder(bool withDatabase) : previous_(WorkingFolder()) {
#ifdef CLANBOOK_HAVE_STORE
  CQXDataBase::CloseAll();
#endif
  SetWorkingFolder(dir_.path());
  for (const char* sub : {"file", "res", "bmp", "tool"}) QDir(dir_.path()).mkpath(sub);
#ifdef CLANBOOK_HAVE_STORE
  if (withDatabase) CQXDataBase::CreateDatabase();
#else
  (void)withDatabase;
#endif
}

TempWorkingFolder::~TempWorkingFolder() {
#ifdef CLANBOOK_HAVE_STORE
  CQXDataBase::CloseAll();
#endif
  SetWorkingFolder(previous_);
}

QString TempWorkingFolder::file(const QString& relative) const {
  return dir_.path() + u'/' + relative;
}

ScriptedMessages::ScriptedMessages() {
  previous_ = SetMessageResponder([this](const MessageRequest& r) {
    shown_.push_back(r);
    if (!answers_.empty()) {
      const int a = answers_.front();
      answers_.pop_front();
      return a;
    }
    return DefaultAnswer(r);
  });
}

ScriptedMessages::~ScriptedMessages() { SetMessageResponder(std::move(previous_)); }

QStringList ScriptedMessages::texts() const {
  QStringList out;
  for (const auto& r : shown_) out << r.text;
  return out;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray ReadFileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
