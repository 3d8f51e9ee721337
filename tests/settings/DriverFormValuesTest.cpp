// The form values a book command of the driver takes on its command line,
// in each form docs/driver.md shows (KEY=VALUE, SECTION.KEY=VALUE,
// LABEL=VALUE): each reaches the form's control it names; a name no form
// knows is a usage error before anything is written; a value goes into
// key.ini only with a run that accepts it, as the form stores it, so a
// value refused once refuses nothing later.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "TestSupport.h"

namespace {

// A new folder with 甲谱: a founder, his son and grandson.
class DriverFormValues : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const QStringList& args :
         {QStringList{"init"}, QStringList{"create", "甲谱"}, QStringList{"add-member", "甲谱", "甲谱", "始祖", "男"},
          QStringList{"add-child", "甲谱", "始祖", "二世", "男"}, QStringList{"add-child", "甲谱", "二世", "三世", "男"}})
      ASSERT_EQ(RunDriverIn(dir_.path(), args).exitCode, 0) << args.join(' ').toStdString();
  }
  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  QByteArray KeyIni() const { return ReadFileBytes(Path("key.ini")); }
  // The run's page lines ("NUMBER NAME..."), which say who was printed.
  static QStringList PageLines(const ProcessOutput& run) {
    return run.Lines().filter(QRegularExpression(QStringLiteral("^\\d+ ")));
  }

  QTemporaryDir dir_;
};

// The generation range by the label the form shows prints what the key
// prints, and leaves no key of that label in key.ini.
TEST_F(DriverFormValues, ALabelReachesItsControl) {
  const ProcessOutput byLabel = RunDriverIn(dir_.path(), {"su-book", "甲谱", Path("a.pdf"), "起始世代=2"});
  ASSERT_EQ(byLabel.exitCode, 0) << byLabel.out.toStdString();
  EXPECT_FALSE(KeyIni().contains("起始世代")) << "a label written into key.ini as a key";
  const ProcessOutput byKey = RunDriverIn(dir_.path(), {"su-book", "甲谱", Path("b.pdf"), "GENE_START=2"});
  ASSERT_EQ(byKey.exitCode, 0) << byKey.out.toStdString();
  const ProcessOutput whole = RunDriverIn(dir_.path(), {"su-book", "甲谱", Path("c.pdf"), "SPRINT.GENE_START=1"});
  ASSERT_EQ(whole.exitCode, 0) << whole.out.toStdString();
  EXPECT_EQ(PageLines(byLabel), PageLines(byKey));
  EXPECT_TRUE(PageLines(whole).join(u' ').contains(u"始祖")) << whole.out.toStdString();
  EXPECT_FALSE(PageLines(byLabel).join(u' ').contains(u"始祖")) << byLabel.out.toStdString();
}

// A name no form of the command knows: exit 2, naming it, before key.ini or
// any file is written.
TEST_F(DriverFormValues, AnUnknownNameIsAUsageErrorBeforeAnythingIsWritten) {
  const QByteArray before = KeyIni();
  const QString out = Path("out.pdf");
  const QList<QStringList> runs = {
      {"su-book", "甲谱", out, "无此项=1"},   {"su-book", "甲谱", out, "NO_SUCH_KEY=1"},
      {"ou-book", "甲谱", out, "无此项=1"},   {"ou-book", "甲谱", out, "NO_SUCH_KEY=1"},
      {"a3ou-book", "甲谱", out, "无此项=1"}, {"a3su-book", "甲谱", out, "NO_SUCH_KEY=1"},
      {"gua-book", "甲谱", out, "无此项=1"},  {"house-book", "甲谱", out, "NO_SUCH_KEY=1"},
  };
  for (const QStringList& args : runs) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const ProcessOutput run = RunDriverIn(dir_.path(), args);
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
    EXPECT_EQ(run.Lines(), QStringList{"unknown field: " + args.last().section(u'=', 0, 0)});
    EXPECT_EQ(KeyIni(), before);
    EXPECT_FALSE(QFileInfo::exists(out));
  }
}

// A value the run refuses, by label or by key, is not stored: key.ini is
// left as it was and the next print, without it, succeeds.
TEST_F(DriverFormValues, ARefusedValueIsNotStored) {
  const QString out = Path("out.pdf");
  const QList<QStringList> refused = {
      {"su-book", "甲谱", out, "页面高度=900"},
      {"su-book", "甲谱", out, "SPRINT.HIGHT=900"},
      {"ou-book", "甲谱", out, "页面高度=900"},
  };
  for (const QStringList& args : refused) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const QByteArray before = KeyIni();
    const ProcessOutput run = RunDriverIn(dir_.path(), args);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(KeyIni(), before);
    EXPECT_FALSE(QFileInfo::exists(out));
    const ProcessOutput again = RunDriverIn(dir_.path(), args.mid(0, 3));
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString();
    QFile::remove(out);
  }
}

// A key.ini that cannot be read (a folder stands there): each form's print
// says so and stops, with no refusal of a value it never read; applying a
// preset onto it fails, and says so.
TEST_F(DriverFormValues, AKeyIniThatCannotBeReadStopsThePrintWithItsOwnMessage) {
  ASSERT_TRUE(QFile::remove(Path("key.ini")));
  ASSERT_TRUE(QDir().mkpath(Path("key.ini")));
  const QString refusal = QStringLiteral("box: 族谱编印|配置文件不是普通文件，无法读取：key.ini");
  const QString out = Path("out.pdf");
  const QList<QStringList> runs = {{"su-book", "甲谱", out},   {"ou-book", "甲谱", out},
                                   {"a3ou-book", "甲谱", out}, {"gua-book", "甲谱", out, "--select", "始祖"},
                                   {"house-book", "甲谱", out}, {"a3su-book", "甲谱", out}};
  for (const QStringList& args : runs) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const ProcessOutput run = RunDriverIn(dir_.path(), args);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(run.Lines().filter(QRegularExpression(QStringLiteral("^box: "))), QStringList{refusal});
    EXPECT_FALSE(QFileInfo::exists(out));
  }
  const ProcessOutput apply = RunDriverIn(dir_.path(), {"dialog-preset", "su", "甲谱", "apply", "普通设置"});
  EXPECT_EQ(apply.exitCode, 1) << apply.out.toStdString();
}

}  // namespace
