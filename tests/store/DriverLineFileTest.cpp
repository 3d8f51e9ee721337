// clanbook-driver line-file: a line file's kept lines, its one-read reload
// that takes in what was appended since, and its lock taken and released.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

TEST(DriverLineFile, TheReloadReadsWhatTheFileHoldsNow) {
  QTemporaryDir dir;
  QFile written(dir.filePath(QStringLiteral("old.txt")));
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write("甲\r\n\r\n乙\n丙");
  written.close();
  const struct {
    QStringList steps;
    QStringList lines;
  } cases[] = {
      // CR dropped, an empty line kept, a last line without LF kept.
      {{"old.txt", "count", "line", "0", "line", "1", "line", "3", "line", "4"},
       {"count=4", "line=甲", "line=", "line=丙", "line=-"}},
      // The lines load once; the reload takes in the append.
      {{"new.txt", "append", "一", "count", "append", "二", "count", "line", "1", "reload", "line", "1", "lock"},
       {"append=1", "count=1", "append=1", "count=1", "line=-", "reload=1 count=2", "line=二", "lock=1"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = RunDriverIn(dir.path(), QStringList{"line-file"} + c.steps);
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    EXPECT_EQ(out.Lines(), c.lines) << c.steps.join(u' ').toStdString();
  }
  EXPECT_EQ(RunDriverIn(dir.path(), {"line-file", "new.txt", "line", "x"}).exitCode, 2);
  EXPECT_EQ(RunDriverIn(dir.path(), {"line-file"}).exitCode, 2);
}

}  // namespace
