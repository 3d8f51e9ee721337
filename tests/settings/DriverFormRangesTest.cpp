// The generation range and the page-number form's sizes: a value out of
// its range is refused with its field's message before anything is written,
// on every book form, and a print to the last int generation stops at once.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverFormRanges : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const QStringList& step : {QStringList{"init"}, QStringList{"create", "甲谱"},
                                     QStringList{"add-member", "甲谱", "甲谱", "甲一", "男"},
                                     QStringList{"add-member", "甲谱", "甲一", "甲二", "男"}})
      ASSERT_EQ(RunDriverIn(dir.path(), step).exitCode, 0) << step.join(' ').toStdString();
  }
  QString KeyIni() const {
    QFile file(dir.filePath("key.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  QTemporaryDir dir;
  QTemporaryDir output;
};

// The settings step of each form, with one field typed (FIELD=VALUE).
struct FormStep {
  const char* form;
  QStringList command;  // the field's pair follows
};

TEST_F(DriverFormRanges, EveryFormRefusesAValueOutOfRangeAndWritesNothing) {
  const QString pdf = output.filePath("out.pdf");
  const FormStep forms[] = {
      {"su", {"su-book", "甲谱", pdf}},
      {"ep", {"ou-settings", "甲谱"}},
      {"ep2", {"a3ou-settings", "甲谱"}},
      {"gua", {"gua-settings", "甲谱"}},
      {"su2", {"a3su-settings", "甲谱"}},
      {"su_jiapu", {"house-settings", "甲谱"}},
  };
  // The Su book's driver types the generations by key.
  const auto fieldName = [](const FormStep& f, const QString& label) {
    if (QString::fromUtf8(f.form) != u"su") return label;
    return label == u"起始世代" ? QStringLiteral("GENE_START") : QStringLiteral("GENE_END");
  };
  const char* badGenerations[] = {"-1", "abc", "", "10000", "2147483647", "99999999999", "1.5"};
  for (const FormStep& f : forms) {
    for (const QString& label : {QStringLiteral("起始世代"), QStringLiteral("结束世代")}) {
      for (const char* value : badGenerations) {
        SCOPED_TRACE(std::string(f.form) + " " + label.toStdString() + "=" + value);
        const QString before = KeyIni();
        const ProcessOutput run = RunDriverIn(dir.path(), f.command + QStringList{fieldName(f, label) + u'=' + value});
        EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
        EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(label)))
            << run.out.toStdString();
        EXPECT_EQ(KeyIni(), before);
      }
    }
    // A range inside the limit is taken.
    const ProcessOutput taken =
        RunDriverIn(dir.path(), f.command + QStringList{fieldName(f, QStringLiteral("结束世代")) + QStringLiteral("=9999")});
    EXPECT_EQ(taken.exitCode, 0) << f.form << "\n" << taken.out.toStdString();
  }

  const char* pageFields[] = {"页面宽度", "页面高度", "正文字号", "页码行数", "竖行显示字数", "正面页边距"};
  const char* badSizes[] = {"-1", "abc", "99999999999", "1e9", "0x10"};
  for (const char* field : pageFields) {
    for (const char* value : badSizes) {
      if (QString::fromUtf8(field) == u"正面页边距" && QString::fromUtf8(value) == u"-1") continue;
      SCOPED_TRACE(std::string("page ") + field + "=" + value);
      const QString before = KeyIni();
      const ProcessOutput run =
          RunDriverIn(dir.path(), {"page-settings", "甲谱", QString::fromUtf8(field) + u'=' + value});
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(field))))
          << run.out.toStdString();
      EXPECT_EQ(KeyIni(), before);
    }
  }
  // A negative margin is a number in range: taken where the A3 sheet's
  // frame, its outer rule 3 points inside the margin, still lies on it.
  EXPECT_EQ(RunDriverIn(dir.path(), {"page-settings", "甲谱", "页面宽度=178", "正面页边距=-1"}).exitCode, 0);
}

// The books that walk the generations in blocks: with 结束世代 at the last
// int the print is refused before a page is started.
TEST_F(DriverFormRanges, APrintToTheLastIntGenerationStopsAtOnce) {
  const QString pdf = output.filePath("out.pdf");
  const QStringList prints[] = {
      {"gua-book", "甲谱", pdf, "--select", "甲一", "结束世代=2147483647"},
      {"a3su-book", "甲谱", pdf, "--select", "甲一", "结束世代=2147483647"},
      {"house-book", "甲谱", pdf, "结束世代=2147483647"},
  };
  for (const QStringList& print : prints) {
    SCOPED_TRACE(print.join(' ').toStdString());
    const ProcessOutput run = RunDriverIn(dir.path(), print);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|结束世代设置不正确，请修改！"))) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

// A member stored at the last int generation (an import or an edit of the
// database can put him there): every book and document either prints or
// refuses with its message; none crashes, runs on or wraps a generation
// round. The forms open on the genealogy's highest generation and refuse
// it; typed down to 9999 the books print, the member himself selected too.
TEST_F(DriverFormRanges, AMemberAtTheLastIntGenerationNeverHangsOrCrashesARun) {
  ASSERT_EQ(RunDriverIn(dir.path(), {"add-member", "甲谱", "甲二", "甲三", "男"}).exitCode, 0);
  ASSERT_EQ(RunDriverIn(dir.path(), {"add-spouse", "甲谱", "甲三", "乙氏"}).exitCode, 0);
  const ProcessOutput stored = RunProgram(
      "sqlite3", {dir.filePath("systeminfo.db"), "update info set gene=2147483647 where bname='甲谱' and name='甲三'"});
  ASSERT_EQ(stored.exitCode, 0);
  const QString pdf = output.filePath("out.pdf");
  const QStringList runs[] = {
      {"su-book", "甲谱", pdf},
      {"su-book", "甲谱", pdf, "GENE_END=9999"},
      {"ou-book", "甲谱", pdf, "结束世代=9999"},
      {"ou-book", "甲谱", pdf, "--style", "5", "--select", "甲三", "结束世代=9999"},
      {"ou-book", "甲谱", pdf, "--style", "6", "--select", "甲二", "结束世代=9999"},
      {"ou-book", "甲谱", pdf, "--style", "2", "--select", "甲三", "结束世代=9999"},
      {"ou-book", "甲谱", pdf, "--style", "11", "结束世代=9999"},
      {"a3ou-book", "甲谱", pdf, "结束世代=9999"},
      {"a3ou-book", "甲谱", pdf, "--style", "1", "--select", "甲三", "结束世代=9999"},
      {"gua-book", "甲谱", pdf, "--select", "甲三", "结束世代=9999"},
      {"gua-book", "甲谱", pdf, "--select", "甲二", "结束世代=9999"},
      {"a3su-book", "甲谱", pdf, "--select", "甲三", "结束世代=9999"},
      {"a3su-book", "甲谱", pdf, "--mode", "lineage", "--select", "甲三", "结束世代=9999", "typeset", "print"},
      {"house-book", "甲谱", pdf, "结束世代=9999"},
      {"house-book", "甲谱", pdf, "--mode", "1", "--branch", "甲三", "结束世代=9999"},
      {"house-book", "甲谱", pdf, "--mode", "2", "--branch", "甲三", "结束世代=9999"},
      {"word-out", "甲谱", "su5", output.filePath("out.docx")},
      {"word-out", "甲谱", "generations", output.filePath("out.docx"), "结束世代=9999"},
  };
  for (const QStringList& run : runs) {
    SCOPED_TRACE(run.join(' ').toStdString());
    const ProcessOutput out = RunDriverIn(dir.path(), run);
    EXPECT_TRUE(out.exitCode == 0 || out.exitCode == 1) << out.exitCode << "\n" << out.out.right(3000).toStdString();
    if (out.exitCode == 1) {
      EXPECT_TRUE(out.out.contains(QStringLiteral("box: ")) || out.out.contains(QStringLiteral("message=")))
          << out.out.right(3000).toStdString();
    }
  }
  // The forms as they open, on the genealogy's lowest and highest generation:
  // refused by name.
  const ProcessOutput opened = RunDriverIn(dir.path(), {"gua-book", "甲谱", pdf, "--select", "甲一"});
  EXPECT_EQ(opened.exitCode, 1);
  EXPECT_TRUE(opened.Lines().contains(QStringLiteral("box: 族谱编印|结束世代设置不正确，请修改！"))) << opened.out.toStdString();
}

}  // namespace
