// The photo branch of the member columns with stored portraits: the member's
// own portrait, the spouses' below it and to its left, the details moved
// left past them. xR = 475, y = 264, two glyph heights 30 x 4 x 72 / 600 = 14.
#include <gtest/gtest.h>

#include <QImage>

#include "SuColumnPage.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "vertical/SuColumns.h"

namespace {

class SuPortraitColumns : public SuColumnPage {
 protected:
  void SetUp() override {
    SuColumnPage::SetUp();
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(
        " create table if not exists listinfo ( bname VARCHAR(200), name VARCHAR(100), "
        "filename VARCHAR(100), filename_tail VARCHAR(20), fzip  BLOB(100) ) "));
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(folder.file(QStringLiteral("p.png"))));
    struInfo& member = family.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏"));
    member.gene = QStringLiteral("2");
    member.wife = QStringLiteral("李氏,王氏,赵氏");
  }
  void StorePortrait(const QString& key, bool spouse) {
    ASSERT_TRUE(InsertPortraitFromFile(family.tree.GenealogyName(), key, folder.file(QStringLiteral("p.png"))));
    if (spouse) family.tree.m_spousePortraits[key] = 1;
    else family.tree.theMemberMap[key].portrait = key;
  }
  // The left edges of the drawn pictures, in points.
  QStringList PictureLefts() const {
    QStringList lefts;
    for (const RecordedCall& image : rs.Calls(QStringLiteral("image")))
      lefts << QStringLiteral("%1,%2").arg(qRound(image.points[0].x() * 72 / 600)).arg(qRound(image.points[0].y() * 72 / 600));
    return lefts;
  }
  SuColumnState Draw() {
    g.printPictures = true;
    SuColumnState state;
    CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
    columns.DrawMemberColumn({QStringLiteral("[文华]T生于1900"), 2, 1, true, QStringLiteral("文华")}, state);
    return state;
  }

  TempWorkingFolder folder;
};

TEST_F(SuPortraitColumns, ASpouseWithoutPortraitGivesItsSlotToTheNext) {
  StorePortrait(QStringLiteral("文华"), false);
  StorePortrait(QStringLiteral("文华李氏"), true);
  StorePortrait(QStringLiteral("文华赵氏"), true);
  Draw();
  // Own portrait at 475 - 50 - 5 + 3 = 423, 264 - 14 = 250; the first spouse
  // below it (y + 60 - 14 = 310); 赵氏 takes 王氏's empty slot 2 (373).
  EXPECT_EQ(PictureLefts(), QStringList({"423,250", "423,310", "373,310"}));
  ASSERT_EQ(calls.size(), 2u);
  // Shift 50 for the own column and 50 once for the second spouse column.
  EXPECT_EQ(calls[1].flow, QStringLiteral("besidePhoto"));
  EXPECT_EQ(calls[1].x, 475 - 100 - 5);
}

TEST_F(SuPortraitColumns, WithoutAnyPortraitTheDetailsFollowTheName) {
  Draw();
  EXPECT_TRUE(PictureLefts().isEmpty());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].x, 470);
}

}  // namespace
