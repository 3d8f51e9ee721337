#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "convert/dialog/ConvertAboutDlg.h"
#include "convert/dialog/ConvertDlg.h"
#include "convert/ConvertMessages.h"
#include "ConvertTestSupport.h"
#include "platform/FontSetup.h"
#include "convert/dialog/LinkLabel.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "VisualCompare.h"

namespace {

QStringList Column(const QTableWidget* list, int column) {
  QStringList texts;
  for (int r = 0; r < list->rowCount(); ++r)
    texts << (list->item(r, column) ? list->item(r, column)->text() : QString());
  return texts;
}

void ChooseDynasty(CConvertDlg& dialog, const QString& name) {
  QComboBox* combo = dialog.dynastyCombo();
  const int index = combo->findText(name);
  ASSERT_GE(index, 0) << name.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// The program loads the font aliases first, so 宋体 resolves as it does there.
class ConvertDlg : public ::testing::Test {
 protected:
  void SetUp() override { LoadFontAliases(); }
};

TEST_F(ConvertDlg, OpensWithTheLastDynastyShownAndNoErasListed) {
  ScriptedMessages messages;
  CConvertDlg dialog(nullptr, ShippedEraFile());
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("纪年换算"));
  QComboBox* combo = dialog.dynastyCombo();
  ASSERT_EQ(combo->count(), dialog.table().DynastyCount());
  EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
  EXPECT_EQ(combo->currentText(), QStringLiteral("清(1636-1911)"));
  EXPECT_EQ(dialog.eraList()->rowCount(), 0);
  EXPECT_EQ(Column(dialog.eraList(), 0), QStringList());
  EXPECT_EQ(dialog.eraList()->horizontalHeaderItem(1)->text(), QStringLiteral("起始时间"));
}

TEST_F(ConvertDlg, ChoosingADynastyAndAnEraListsItsYears) {
  ScriptedMessages messages;
  CConvertDlg dialog(nullptr, ShippedEraFile());
  dialog.show();
  ChooseDynasty(dialog, QStringLiteral("东汉(25-220)"));
  QTableWidget* eras = dialog.eraList();
  ASSERT_GT(eras->rowCount(), 30);
  EXPECT_EQ(eras->item(0, 0)->text(), QStringLiteral("建武"));
  EXPECT_EQ(eras->item(0, 1)->text(), QStringLiteral("25"));
  EXPECT_EQ(eras->item(0, 2)->text(), QStringLiteral("32"));

  // Clicking a row, then moving with the arrow keys, refills the year list.
  QTest::mouseClick(eras->viewport(), Qt::LeftButton, {},
                    eras->visualRect(eras->model()->index(0, 0)).center());
  QStringList years = Column(dialog.yearList(), 0);
  ASSERT_EQ(years.size(), 32);
  EXPECT_EQ(years.first(), QStringLiteral("乙酉年(建武1年)---->公元25年"));
  QTest::keyClick(eras, Qt::Key_Down);
  years = Column(dialog.yearList(), 0);
  ASSERT_EQ(years.size(), 2);
  EXPECT_EQ(years.last(), QStringLiteral("丁巳年(建武中元2年)---->公元57年"));

  // Another dynasty replaces the era list; the year list keeps what it shows.
  ChooseDynasty(dialog, QStringLiteral("隋(581-618)"));
  EXPECT_EQ(Column(eras, 0).first(), QStringLiteral("开皇"));
  EXPECT_EQ(dialog.yearList()->rowCount(), 2);
  dialog.OnItemchangedEraList(0);
  EXPECT_EQ(dialog.yearList()->rowCount(), 20);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ConvertDlg, EnterInTheYearBoxRunsTheQueryAndKeepsTheWindowOpen) {
  ScriptedMessages messages;
  CConvertDlg dialog(nullptr, ShippedEraFile());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 60000));
  QLineEdit* edit = dialog.yearEdit();
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("1644"));
  edit->insert(QStringLiteral("年"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(Column(dialog.resultList(), 0),
            (QStringList{QStringLiteral("公元1644年---->甲申年(明崇祯17年)"),
                         QStringLiteral("公元1644年---->甲申年(清顺治1年)")}));

  // Out of range: the message, and the list keeps its lines.
  edit->clear();
  QTest::keyClicks(edit, QStringLiteral("2051"));
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages.texts(), QStringList{kYearOutOfRangeText});
  EXPECT_EQ(dialog.resultList()->rowCount(), 2);

  // The 查询 button does the same.
  edit->setText(QStringLiteral("1950"));
  QTest::mouseClick(dialog.Item<QPushButton>(CConvertDlg::IDC_QUERY), Qt::LeftButton);
  EXPECT_EQ(Column(dialog.resultList(), 0),
            QStringList{QStringLiteral("公元1950年---->庚寅年(共和国1年)")});

  // Escape still closes the program's window.
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ConvertDlg, WithoutTheDataFileTheMessageComesFirstAndRepublicYearsStillConvert) {
  QTemporaryDir dir;
  ScriptedMessages messages;
  CConvertDlg dialog(nullptr, dir.filePath(QStringLiteral("cvt.dll")));
  EXPECT_EQ(messages.texts(), QStringList{kEraFileMissingText});
  EXPECT_EQ(dialog.dynastyCombo()->count(), 0);
  dialog.yearEdit()->setText(QStringLiteral("1912"));
  dialog.OnQuery();
  EXPECT_EQ(Column(dialog.resultList(), 0),
            QStringList{QStringLiteral("公元1912年---->壬子年(民国1年)")});
  dialog.yearEdit()->setText(QStringLiteral("1911"));
  dialog.OnQuery();
  EXPECT_EQ(dialog.resultList()->rowCount(), 0);
}

TEST_F(ConvertDlg, VisualLooksAsBlessed) {
  PrepareVisualTest();
  ScriptedMessages messages;
  CConvertDlg dialog(nullptr, ShippedEraFile());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 60000));
  ChooseDynasty(dialog, QStringLiteral("唐(618-907)"));
  dialog.eraList()->setCurrentCell(3, 0);
  dialog.yearEdit()->setText(QStringLiteral("581"));
  dialog.OnQuery();
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&dialog), QStringLiteral("convert-dialog")));
  EXPECT_TRUE(ShowsItsTextsWhole(dialog));

  CConvertAboutDlg about(&dialog);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, 60000));
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于纪年换算"));
  EXPECT_EQ(about.Link(CConvertAboutDlg::IDC_LINK_MAIL)->target(),
            QStringLiteral("mailto:") + AboutLinks::MailAddress());
  EXPECT_EQ(about.Link(CConvertAboutDlg::IDC_LINK_WEB)->text(), AboutLinks::WebAddress());
  EXPECT_EQ(about.Link(CConvertAboutDlg::IDC_LINK_WEB)->target(), AboutLinks::WebPage());
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&about), QStringLiteral("convert-about")));
  EXPECT_TRUE(ShowsItsTextsWhole(about));
}

}  // namespace
