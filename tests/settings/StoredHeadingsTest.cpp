// The stored headings as a layout form opens: the texts in their edits, and
// the body face found among the font box's faces by the form's rule. The Su
// tree book's form takes only the face itself, the others the first face
// that begins with it.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/LayoutFormSteps.h"
#include "store/TreeListData.h"

namespace {

constexpr HeadingControls kIds{1, 2, 3, 4, 5, 6, 7};

TEST(StoredHeadingsTest, TheBodyFaceIsFoundByTheFormsRule) {
  TempWorkingFolder folder;
  CTreeListData tree;
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), {}));
  const struct {
    const char* stored;          // the stored body face
    std::optional<QStringList> faces;
    const char* beginning;       // the font box then, by BodyFaceMatch::Beginning
    const char* whole;           // and by BodyFaceMatch::Whole
  } cases[] = {
      {"宋体", QStringList{"宋体_GB2312", "宋体"}, "宋体_GB2312", "宋体"},
      {"宋体", QStringList{"黑体", "宋体_GB2312"}, "宋体_GB2312", "黑体"},
      {"无此字体", QStringList{"黑体", "宋体"}, "黑体", "黑体"},
      {"宋体", QStringList{}, "宋体", "<as it was>"},
      {"宋体", std::nullopt, "宋体", "宋体"},
      {"", std::nullopt, "", "<as it was>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.bodyFont = QString::fromUtf8(c.stored);
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
    for (const auto& [match, expected] : {std::pair{BodyFaceMatch::Beginning, c.beginning},
                                          std::pair{BodyFaceMatch::Whole, c.whole}}) {
      PrintSettingsForm form;
      if (c.faces) form.SetFontList(*c.faces);
      form.SetText(kIds.bodyFont, QStringLiteral("<as it was>"));
      ShowStoredHeadings(&tree, kIds, form, match);
      EXPECT_EQ(form.Text(kIds.bookName), "陈氏宗谱");
      EXPECT_EQ(form.Text(kIds.bodyFont), QString::fromUtf8(expected)) << int(match);
    }
  }
}

}  // namespace
