#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "DriverProcess.h"

namespace {

struct DriverRun {
  int exitCode = -1;
  QStringList lines;
};

DriverRun Driver(const QString& folder, const QStringList& arguments) {
  const ProcessOutput output = RunDriverIn(folder, arguments);
  DriverRun run;
  run.exitCode = output.exitCode;
  run.lines = output.Lines();
  return run;
}

TEST(ConvertDriver, InitPlacesTheProgramBesideItsDataAndTheCommandsReadIt) {
  QTemporaryDir dir;
  ASSERT_EQ(Driver(dir.path(), {QStringLiteral("init")}).exitCode, 0);
  const QFileInfo program(dir.filePath(QStringLiteral("tool/Convert")));
  EXPECT_TRUE(program.isFile() && program.isExecutable());
  // A link to the built program, not a copy of it (megabytes with debug
  // information) in every working folder and every copy of one.
  EXPECT_TRUE(program.isSymLink());
  EXPECT_EQ(program.canonicalFilePath(), QFileInfo(QStringLiteral(CLANBOOK_BINARY_DIR "/src/convert/Convert")).canonicalFilePath());
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("tool/cvt.dll"))).isFile());

  DriverRun run = Driver(dir.path(), {QStringLiteral("era-year"), QStringLiteral("1644")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines, (QStringList{QStringLiteral("公元1644年---->甲申年(明崇祯17年)"),
                                    QStringLiteral("公元1644年---->甲申年(清顺治1年)")}));

  run = Driver(dir.path(), {QStringLiteral("era-year"), QStringLiteral("2051")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.lines,
            QStringList{QStringLiteral(
                "box: Convert|数据输入不对或者超出查询范围(公元25年~2050年)，请检查!")});

  // Era names repeat: 元's second 至元 is told apart as 后至元, and 建武
  // belongs to several dynasties.
  run = Driver(dir.path(), {QStringLiteral("era-name"), QStringLiteral("元"), QStringLiteral("至元")});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 31);
  EXPECT_EQ(run.lines.first(), QStringLiteral("甲子年(至元1年)---->公元1264年"));
  run = Driver(dir.path(), {QStringLiteral("era-name"), QStringLiteral("元"), QStringLiteral("后至元")});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 6);
  EXPECT_EQ(run.lines.last(), QStringLiteral("庚辰年(后至元6年)---->公元1340年"));
  run = Driver(dir.path(),
               {QStringLiteral("era-name"), QStringLiteral("东晋(317-420)"), QStringLiteral("建武")});
  EXPECT_EQ(run.lines, (QStringList{QStringLiteral("丁丑年(建武1年)---->公元317年"),
                                    QStringLiteral("戊寅年(建武2年)---->公元318年")}));
  EXPECT_EQ(Driver(dir.path(), {QStringLiteral("era-name"), QStringLiteral("秦"),
                                QStringLiteral("建武")})
                .exitCode,
            1);

  // A damaged data file fails every era command with its message.
  {
    QFile damaged(dir.filePath(QStringLiteral("tool/cvt.dll")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray("\0\0\0\0", 4));
  }
  const QString damagedLine = QStringLiteral("box: Convert|重要文件已损坏，程序无法提供数据转化功能!");
  run = Driver(dir.path(), {QStringLiteral("era-year"), QStringLiteral("1644")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.lines, QStringList{damagedLine});
  run = Driver(dir.path(), {QStringLiteral("era-name"), QStringLiteral("元"), QStringLiteral("至元")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.lines, QStringList{damagedLine});

  // Without the data file the message shows and the republic years still answer.
  QFile::remove(dir.filePath(QStringLiteral("tool/cvt.dll")));
  run = Driver(dir.path(), {QStringLiteral("era-year"), QStringLiteral("1912")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines,
            (QStringList{QStringLiteral("box: Convert|重要文件丢失，程序无法提供数据转化功能!"),
                         QStringLiteral("公元1912年---->壬子年(民国1年)")}));
}

}  // namespace
