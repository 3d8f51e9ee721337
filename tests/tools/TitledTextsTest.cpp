// Chronicle and figure entries: their life on the page and what the page refuses.
#include <functional>

#include "TextsFixture.h"
#include "tools/TitledTexts.h"

namespace {

// Each test runs once per table, and the table's name, root caption and rows are all taken from
// GetParam().
class TitledTexts : public TextsFixture, public ::testing::WithParamInterface<TitledTextTable> {
 protected:
  TitledTexts() : editor(GetParam()) { editor.Reset(genealogy); }
  QString Table() const { return QString::fromLatin1(GetParam().table); }
  // A table name cannot be bound as an SQL argument, so it is put into the text; the values are
  // bound.
  int Rows(const QString& title) {
    return Count(QStringLiteral("select count(*) as v from %1 where bname=? and name=?").arg(Table()),
                 {genealogy, title});
  }
  // Add() appends, so the new entry is the last title. Select() loads the entry's stored text into
  // editor.text, so the text must be set after it or it would be overwritten.
  void AddAndSave(const QString& title, const QString& text) {
    ASSERT_TRUE(editor.Add(title));
    editor.Select(static_cast<int>(editor.Titles().size()) - 1);
    editor.text = text;
    ASSERT_TRUE(editor.Save());
  }
  // The trigger has a fixed name, so a test must drop it before refusing another statement.
  void Refuse(const char* sql) {
    Exec(QString::fromLatin1("create trigger refuse before %1 on %2 begin select raise(abort, 'no'); end")
             .arg(QLatin1String(sql), Table()));
  }
  TitledTextsEditor editor;
};

TEST_P(TitledTexts, AnEntryIsAddedSavedRenamedAndDeleted) {
  AddAndSave(QStringLiteral("迁居"), QStringLiteral("自'江西'迁闽"));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存成功！")});
  editor.text = QStringLiteral("改过的");
  ASSERT_TRUE(editor.Save());
  // Saving the same entry twice leaves one row, not two.
  EXPECT_EQ(Rows(QStringLiteral("迁居")), 1);

  editor.Reset(genealogy);
  EXPECT_EQ(editor.Titles(), QStringList{QStringLiteral("迁居")});
  // After Reset() the titles are listed but the text stays empty until an entry is selected.
  EXPECT_EQ(editor.text, QString());
  editor.Select(0);
  EXPECT_EQ(editor.text, QStringLiteral("改过的"));

  messages.clear();
  ASSERT_TRUE(editor.Rename(QStringLiteral("迁徙")));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新成功！")});
  EXPECT_EQ(editor.Titles(), QStringList{QStringLiteral("迁徙")});
  EXPECT_EQ(Rows(QStringLiteral("迁徙")), 1);
  // Renaming onto its own title still writes and reports.
  EXPECT_TRUE(editor.Rename(QStringLiteral("迁徙")));

  // Delete() takes no title: it works on the selected entry, which is still the one renamed above.
  ASSERT_TRUE(editor.Delete());
  EXPECT_TRUE(editor.Titles().isEmpty());
  EXPECT_EQ(Rows(QStringLiteral("迁徙")), 0);
}

TEST_P(TitledTexts, ClickingAnEntryAgainDiscardsTypingAndAnUnsavedEntryIsGoneOnReload) {
  AddAndSave(QStringLiteral("修谱"), QStringLiteral("存"));
  editor.text = QStringLiteral("未存");
  editor.Select(0);
  EXPECT_EQ(editor.text, QStringLiteral("存"));
  // Add() changes only the list on the page; without a Save() there is no row, so Reset() drops
  // the title.
  ASSERT_TRUE(editor.Add(QStringLiteral("建祠")));
  editor.Reset(genealogy);
  EXPECT_EQ(editor.Titles(), QStringList{QStringLiteral("修谱")});
}


TEST_P(TitledTexts, TitlesThatWouldMergeOrVanishAreRefused) {
  AddAndSave(QStringLiteral("迁居"), QStringLiteral("甲"));
  AddAndSave(QStringLiteral("建祠"), QStringLiteral("乙"));
  const QString root = QString::fromUtf8(GetParam().root);
  // 建祠 is selected here, so renaming it to 迁居 would give two entries one title. The root's caption
  // is taken as well, although no entry has it.
  const std::vector<std::pair<QString, const char*>> cases = {
      {QString(), "名称不能为空！"},
      {QStringLiteral("迁居"), "名称已存在，请换一个名称！"},
      {root, "名称已存在，请换一个名称！"},
  };
  for (const auto& [title, message] : cases) {
    SCOPED_TRACE(title.toStdString());
    messages.clear();
    EXPECT_FALSE(editor.Rename(title));
    EXPECT_FALSE(editor.Add(title));
    // One message comes from Rename() and one from Add(), the same text for both.
    EXPECT_EQ(messages.texts(), QStringList(2, QString::fromUtf8(message)));
  }
  EXPECT_EQ(editor.Titles(), (QStringList{QStringLiteral("迁居"), QStringLiteral("建祠")}));
  EXPECT_EQ(Rows(QStringLiteral("迁居")), 1);
  EXPECT_EQ(Rows(QStringLiteral("建祠")), 1);
}

TEST_P(TitledTexts, TheRootAndAnEmptySelectionAreNeverWritten) {
  AddAndSave(QStringLiteral("迁居"), QStringLiteral("甲"));
  // With either selection the steps fail without a message, unlike the refusal without a
  // genealogy, which tells the user each time.
  for (int selection : {TitledTextsEditor::kRootSelected, TitledTextsEditor::kNoSelection}) {
    editor.Select(selection);
    editor.text = QStringLiteral("x");
    messages.clear();
    EXPECT_FALSE(editor.Save());
    EXPECT_FALSE(editor.Rename(QStringLiteral("新名")));
    EXPECT_FALSE(editor.Delete());
    EXPECT_TRUE(messages.texts().isEmpty());
  }
  EXPECT_EQ(editor.Titles(), QStringList{QStringLiteral("迁居")});
  // Counted over the whole table without a filter, so a stray row under another title or genealogy
  // would show.
  EXPECT_EQ(Count(QStringLiteral("select count(*) as v from %1").arg(Table())), 1);
}

TEST_P(TitledTexts, WithoutAGenealogyEveryStepButClearIsRefused) {
  editor.Reset(QString());
  EXPECT_FALSE(editor.Add(QStringLiteral("迁居")));
  EXPECT_FALSE(editor.Save());
  EXPECT_FALSE(editor.Rename(QStringLiteral("迁居")));
  EXPECT_FALSE(editor.Delete());
  // One message for each of the four refused steps; Reset() with an empty name adds none.
  EXPECT_EQ(messages.texts(), QStringList(4, QStringLiteral("请先打开家谱   !")));
}

TEST_P(TitledTexts, AFailedWriteKeepsTheOldRowsAndTheListAndShowsNoSuccess) {
  AddAndSave(QStringLiteral("迁居"), QStringLiteral("旧"));
  const struct {
    const char* refused;  // the statement the table refuses
    // Save() is listed twice because it fails when either statement is refused: it replaces an
    // entry by a delete and an insert. With the insert refused, the deleted row must come back.
    // Rename() goes through an update.
    std::function<bool(TitledTextsEditor&)> step;
  } cases[] = {
      {"insert", [](TitledTextsEditor& e) { return e.Save(); }},
      {"delete", [](TitledTextsEditor& e) { return e.Save(); }},
      {"delete", [](TitledTextsEditor& e) { return e.Delete(); }},
      {"update", [](TitledTextsEditor& e) { return e.Rename(QStringLiteral("迁徙")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    Refuse(c.refused);
    messages.clear();
    // The typed text differs from the stored 旧, so a write that got through would be noticed at
    // the end of the loop.
    editor.text = QStringLiteral("新");
    EXPECT_FALSE(c.step(editor));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存失败，数据未改变！")});
    Exec("drop trigger refuse");
    EXPECT_EQ(editor.Titles(), QStringList{QStringLiteral("迁居")});
    EXPECT_EQ(editor.Selected(), 0);
    // Read from the database, since editor.text may still hold the typed text.
    EXPECT_EQ(LoadEntryText(GetParam(), genealogy, QStringLiteral("迁居")), QStringLiteral("旧"));
  }
}

TEST_P(TitledTexts, AnEntryIsReadFromTheOpenGenealogyOnly) {
  // The other genealogy's row with the same title is written before ours and a second one after
  // it, so taking simply the first or the last match would give the wrong text.
  Exec(QStringLiteral("insert into %1 (bname,name,desc) values ('别谱','名人','别谱的')").arg(Table()));
  AddAndSave(QStringLiteral("名人"), QStringLiteral("本谱的"));
  Exec(QStringLiteral("insert into %1 (bname,name,desc) values ('别谱','名人','后写的')").arg(Table()));
  editor.Select(0);
  EXPECT_EQ(editor.text, QStringLiteral("本谱的"));
}

// The table name becomes the suffix of each test name; googletest allows only letters, digits and
// underscores there, and no duplicates.
INSTANTIATE_TEST_SUITE_P(ChronicleAndFigures, TitledTexts, ::testing::Values(kChronicleTable, kFiguresTable),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
