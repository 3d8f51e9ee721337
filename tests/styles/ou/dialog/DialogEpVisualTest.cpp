// Dialog 249 "欧式输出" rendered from a fixed fixture and compared with its
// blessed picture: the classic book's form and the coloured table's form,
// which shows the colour and width fields besides.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "VisualCompare.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/dialog/DialogEp.h"

namespace {

// Member order matters here: the folder is built before the tree and destroyed after it, so the
// tree never outlives the folder.
class OuDialogVisual : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareVisualTest();
    {
      // The inner block destroys this connection before the tree creates its genealogy. The row
      // inserted carries the same font name, 宋体, that the headings below take as body font.
      CQXDataBase db;
      ASSERT_TRUE(db.Connection());
      ASSERT_TRUE(db.ExecSQL("insert into public (bname, type, name) values ('字体', 'word', '宋体')", {}));
    }
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), {}));
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.hallName = QStringLiteral("颍川堂");
    headings.address = QStringLiteral("福建泉州");
    headings.frontDate = QStringLiteral("二〇二六年续修");
    headings.volume = QStringLiteral("卷一");
    headings.bodyFont = QStringLiteral("宋体");
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
  }
  // Each call builds a fresh dialog, so nothing set for one style carries into the next picture.
  // The settings are filled before the window is rendered, and the dialog only borrows the tree.
  QImage Render(int style) {
    CDialogEp dialog;
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.style = style;
    dialog.m_settings.lowestGeneration = 1;
    dialog.m_settings.highestGeneration = 12;
    return RenderWindow(&dialog);
  }

  TempWorkingFolder folder;
  CTreeListData tree;
};

// Style 4 shows both the colour and the width controls, while 3 and 14 show colours alone. EXPECT
// lets the second picture be compared even if the first differs.
TEST_F(OuDialogVisual, ClassicAndColouredTableForms) {
  EXPECT_TRUE(MatchesBlessedPicture(Render(0), QStringLiteral("ou-output-dialog")));
  EXPECT_TRUE(MatchesBlessedPicture(Render(4), QStringLiteral("ou-output-dialog-colour-table")));
}

}  // namespace
