// clanbook-driver draw: the services of the Ou-style column layouts, each
// answering result= over the driver's genealogy (tests/driver/DrawOuServices.cpp
// says what it holds: spouse words 配, 适, 原配, 继配; 司马文 and his wife
// 李氏 with portraits; LEFT_DIFFER_PIC 20; front margin 34, back margin 39).
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverDrawOuServices : public ::testing::Test {
 protected:
  QString Result(const QStringList& args) {
    const ProcessOutput run = RunDriverIn(dir.path(), QStringList{"draw"} + args);
    for (const QString& line : run.Lines())
      if (line.startsWith(QStringLiteral("result="))) return line.mid(7);
    ADD_FAILURE() << args.join(' ').toStdString() << "\n" << run.out.toStdString();
    return {};
  }
  QTemporaryDir dir;
};

TEST_F(DriverDrawOuServices, EachServiceAnswers) {
  struct Case {
    QStringList args;
    const char* result;
  };
  const Case cases[] = {
      {{"OuNextSpouse", "甲,乙,丙", "乙"}, "丙"},
      {{"OuNextSpouse", "甲,乙,丙", "丙"}, ""},
      {{"--pdf", "OuGlyphWidth", "75"}, "10"},
      {{"OuHusbandTitle", "3"}, "配"},
      {{"OuHusbandTitle", "1"}, "适"},
      {{"OuWifeTitle", "2", "3"}, "继配"},
      {{"OuWifeTitle", "2", "1"}, "配"},
      {{"OuRecordedSpouseTitle", "司马文", "王氏"}, "继配"},
      {{"OuRecordedSpouseTitle", "欧阳全", "张诚"}, "三嫁"},
      {{"OuRecordedSpouseTitle", "司马武", "王氏"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.args), QString::fromUtf8(c.result)) << c.args.join(' ').toStdString();
}

// The portrait limit grows by 20 for 司马文's portrait and 20 for 李氏's; the
// measured limit by 60 when the next member has a portrait, on either side.
TEST_F(DriverDrawOuServices, TheLimitsMakeRoomForPortraits) {
  const int plain = Result({"OuPortraitPageLimit", "司马武", "李氏,王氏", "1"}).toInt();
  EXPECT_EQ(Result({"OuPortraitPageLimit", "司马文", "李氏,王氏", "1"}).toInt(), plain + 40);
  const int measured = Result({"OuMeasuredPageLimit", "司马武,司马武", "0", "", "1"}).toInt();
  EXPECT_EQ(Result({"OuMeasuredPageLimit", "司马武,司马文", "0", "", "1"}).toInt(), measured + 60);
  EXPECT_EQ(Result({"OuMeasuredPageLimit", "司马武,司马武", "0", "", "0"}).toInt(), measured - 34 - 35 + 39 + 5);
  EXPECT_EQ(Result({"OuMeasuredPageLimit", "司马文", "0", "李氏", "1"}).toInt(), measured + 60);
}

}  // namespace
