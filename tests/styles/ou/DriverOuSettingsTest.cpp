// clanbook-driver ou-settings and dialog-preset ep: the Ou output form's
// layout values, presets, 对称, settings step and configurations from the
// command line.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverOuSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
    ASSERT_EQ(RunDriverIn(dir.path(), {"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Settings(const QStringList& args) {
    return RunDriverIn(dir.path(), QStringList{"ou-settings", "陈氏"} + args);
  }
  ProcessOutput Preset(const QStringList& args) {
    return RunDriverIn(dir.path(), QStringList{"dialog-preset", "ep", "陈氏"} + args);
  }
  QString KeyIni() const {
    QFile file(dir.filePath("key.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  static void ExpectLines(const ProcessOutput& run, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(line))) << line;
  }
  QTemporaryDir dir;
};

TEST_F(DriverOuSettings, PrintsTheLayoutValuesSortedAndWritesTheSettings) {
  const ProcessOutput run = Settings({"WIDTH=185", "LEFT=12", "家谱名称=陈氏宗谱", "隐藏失考=1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  // The rest as a new folder's form holds them: 普通设置's (body size 16, 32 characters a column).
  ExpectLines(run, {"pageWidth=479", "frontMargin=34", "frontRightEdge=468", "bookName=陈氏宗谱", "hideLost=1",
                    "bodyFontSize=66", "columnChars=32", "frontFirst=1"});
  QStringList sorted = run.Lines();
  sorted.sort();
  EXPECT_EQ(run.Lines(), sorted);
  EXPECT_TRUE(KeyIni().contains("GENE_START=")) << KeyIni().toStdString();
  EXPECT_TRUE(KeyIni().contains("WIFE_LINE=0"));
  // The headings went with the genealogy: the next opening shows them.
  ExpectLines(Settings({}), {"bookName=陈氏宗谱", "pageWidth=479"});
  // In PDF mode the glyph sizes are the printer's half device units too.
  ExpectLines(Settings({"PRINT.PRINT_PDF=1", "TEXT_WIDTH=16"}), {"bodyFontSize=66"});
}

TEST_F(DriverOuSettings, PresetMirrorAndConfiguration) {
  // 普通设置 of the classic book: the fish tail at 58 mm and the hall name
  // at 243 mm for a four-character book name and a two-character hall name.
  const ProcessOutput plain = Settings({"--preset", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川"});
  ASSERT_EQ(plain.exitCode, 0) << plain.out.toStdString();
  ExpectLines(plain, {"pageWidth=459", "fishTailPos=164", "hallNamePos=688", "columnChars=32"});
  EXPECT_TRUE(KeyIni().contains("GENE_HIGHT=58"));
  EXPECT_TRUE(KeyIni().contains("BENAME_WIDTH=28"));
  // The table styles' 普通设置.
  ExpectLines(Settings({"--style", "3", "--preset", "普通设置"}), {"pageWidth=479", "tableLayout=1", "columnChars=23"});

  const ProcessOutput mirrored = Settings({"--mirror", "WIDTH=178", "LEFT=17.5", "--save-config", "家用"});
  ASSERT_EQ(mirrored.exitCode, 0) << mirrored.out.toStdString();
  ExpectLines(mirrored, {"backMargin=32", "box: 族谱编印|保存配置成功！"});
  EXPECT_TRUE(KeyIni().contains("RIGHT=11.3"));
  QFile saved(dir.filePath("res/key_家用.ini"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains("RIGHT=11.3"));
}

TEST_F(DriverOuSettings, ARefusedFormPrintsItsMessageFailsAndStoresNothing) {
  const struct {
    const char* pair;
    const char* box;
  } cases[] = {{"TEXT_COUNT=0", "box: 族谱编印|竖行显示字数设置不正确，请修改！"},
               {"TEXT_DIFFER=0", "box: 族谱编印|竖行文字间距设置不正确，请修改！"},
               {"WIDTH=15", "box: 族谱编印|页面宽度设置不正确，请修改！"},
               {"HIGHT=10", "box: 族谱编印|页面高度设置不正确，请修改！"},
               {"正文字号=0", "box: 族谱编印|正文字号设置不正确，请修改！"}};
  // Each run leaves its key.ini values: every case sets the others back to
  // the new folder's (普通设置's), which a run prints on.
  for (const auto& c : cases) {
    const ProcessOutput run =
        Settings({"TEXT_COUNT=32", "TEXT_DIFFER=12", "WIDTH=178", "HIGHT=270", "家谱名称=新谱", c.pair});
    EXPECT_EQ(run.exitCode, 1) << c.pair;
    EXPECT_EQ(run.Lines(), QStringList{QString::fromUtf8(c.box)}) << c.pair;
  }
  ExpectLines(Settings({}), {"bookName="});
  EXPECT_EQ(RunDriverIn(dir.path(), {"ou-settings"}).exitCode, 2);
  EXPECT_EQ(RunDriverIn(dir.path(), {"ou-settings", "无此谱"}).exitCode, 1);
  EXPECT_EQ(Settings({"无此=1"}).Lines(), QStringList{"unknown field: 无此"});
  EXPECT_EQ(Settings({"--preset", "无此"}).exitCode, 1);
}

// The shared preset command drives the Ou form through its table.
TEST_F(DriverOuSettings, DialogPresetDrivesTheOuForm) {
  const QString ask = QStringLiteral("box: 参数设置|默认参数设置？");
  const ProcessOutput list = Preset({"list"});
  ASSERT_EQ(list.exitCode, 0) << list.out.toStdString();
  // A new folder's form opens on 普通设置.
  ExpectLines(list, {"页面宽度=178", "打印方式选择=正面", "preset=普通设置", "取消配偶竖线=0"});

  const ProcessOutput plain = Preset({"apply", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川"});
  ASSERT_EQ(plain.exitCode, 0) << plain.out.toStdString();
  EXPECT_TRUE(plain.Lines().contains(ask));
  ExpectLines(plain, {"页面宽度=178", "鱼尾位置=58", "堂号位置=243", "正文字号=16"});

  // A name stored twice is listed once, with the second values.
  ASSERT_EQ(Preset({"add", "A4", "页面宽度=200"}).exitCode, 0);
  const ProcessOutput again = Preset({"add", "A4", "EPRINT.WIDTH=210"});
  ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
  EXPECT_EQ(again.Lines().count("preset=A4"), 1);
  ExpectLines(Preset({"apply", "A4", "页面宽度=100"}), {"页面宽度=210", "preset=A4"});
  const ProcessOutput removed = Preset({"delete", "A4"});
  ASSERT_EQ(removed.exitCode, 0);
  EXPECT_FALSE(removed.Lines().contains("preset=A4"));
  EXPECT_EQ(Preset({"add", "普通设置"}).exitCode, 1);
}

}  // namespace
