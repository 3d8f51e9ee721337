// clanbook-driver print-preset and print-fields: a preset applied and saved
// as the print configuration dialog does, and the rows it leaves.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/IniFile.h"

namespace {

class DriverPrintSettings : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) {
    QProcess process;
    process.start(QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver"),
                  QStringList{"--dir", dir.path()} + args);
    process.waitForFinished(60000);
    if (out) *out = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
  }
  QString Key(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<absent>", dir.filePath("key.ini"));
  }
  QTemporaryDir dir;
};

TEST_F(DriverPrintSettings, BuiltInPresetsAreSavedAsTheConfiguration) {
  ASSERT_EQ(Driver({"init"}), 0);
  struct Case {
    const char* preset;
    const char* lineContent;
    const char* leftDiffer;
    const char* suPos;
  };
  const Case cases[] = {{"欧式普通设置", "1", "10", "0"},
                        {"dedud设置", "1.6", "5", "-5"},
                        {"苏氏普通设置", "1.6", "0", "0"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Driver({"print-preset", c.preset}), 0) << c.preset;
    EXPECT_EQ(Key("PRINT", "LINE_CONTENT"), c.lineContent) << c.preset;
    EXPECT_EQ(Key("PRINT", "LEFT_DIFFER"), c.leftDiffer) << c.preset;
    EXPECT_EQ(Key("PRINT", "SU_POS"), c.suPos) << c.preset;
  }
  QString out;
  ASSERT_EQ(Driver({"print-fields"}, &out), 0);
  const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 20 + 19 + 5);
  EXPECT_EQ(lines.mid(0, 4),
            (QStringList{"1|listnum|，|0", "2|mother|，|0", "3|bename|，|0", "4|hight|，|0"}));
  EXPECT_EQ(lines.at(19), "20|wife||0");
  EXPECT_TRUE(lines.contains("106|生几子显示2|生*子|0"));
  EXPECT_TRUE(lines.contains("117|世派显示2|世|0"));
  EXPECT_EQ(lines.last(), "304|堂号字体2|宋体|0");
}

TEST_F(DriverPrintSettings, UnknownPresetsAndStrayArgumentsAreRefused) {
  ASSERT_EQ(Driver({"init"}), 0);
  QString before, after;
  ASSERT_EQ(Driver({"print-fields"}, &before), 0);
  EXPECT_EQ(Driver({"print-preset", "无此设置"}), 1);
  EXPECT_EQ(Driver({"print-preset"}), 2);
  EXPECT_EQ(Driver({"print-fields", "x"}), 2);
  ASSERT_EQ(Driver({"print-fields"}, &after), 0);
  EXPECT_EQ(after, before);
}

}  // namespace
