// The Su form's values as typed, turned into the layout values a run reads,
// and the geometry the runs refuse.
#include <gtest/gtest.h>

#include "settings/PrintSettingsForm.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuLayoutFromForm.h"

namespace {

// A form that lays out: the values of the built-in 普通设置.
PrintSettingsForm PlainForm() {
  PrintSettingsForm form;
  const std::pair<int, const char*> values[] = {
      {kSuAddressFontSize, "24"}, {kSuBodyFontSize, "12"},   {kSuNameFontSize, "18"},
      {kSuFrontMargin, "11"},     {kSuBackMargin, "17"},     {kSuTopMargin, "35"},
      {kSuPageWidth, "178"},      {kSuPageHeight, "273"},    {kSuAddressPos, "28"},
      {kSuBookNamePos, "-8"},     {kSuBodyHeight, "0"},      {kSuConnectorPos, "33"},
      {kSuCharsPerColumn, "7"},   {kSuColumnSpacing, "7"},   {kSuTopTextFontSize, "12"},
      {kSuMemberSpacing, "14"},   {kSuBlockGenerations, "5"}, {kSuStartPage, "1"},
      {kSuSideCombo, "正面"}};
  for (const auto& [id, text] : values) form.SetText(id, QString::fromUtf8(text));
  return form;
}

// A value of the run's layout values: one of their own, or one of the page
// geometry they hold.
using ReadValue = int (*)(const SuLayoutValues&);
template <int SuLayoutValues::*M>
int Own(const SuLayoutValues& v) {
  return v.*M;
}
template <int BookGeometry::*M>
int Page(const SuLayoutValues& v) {
  return v.geometry.*M;
}

int Edge(const SuLayoutValues& v) { return v.EdgeSpacing(); }

struct Conversion {
  int control;
  const char* typed;
  ReadValue value;
  int expected;
};

class SuLayoutConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(SuLayoutConversion, TruncatesTowardsZero) {
  const Conversion& c = GetParam();
  PrintSettingsForm form = PlainForm();
  form.SetText(c.control, QString::fromUtf8(c.typed));
  EXPECT_EQ(c.value(SuLayoutFromForm(form, 600)), c.expected) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SuLayoutConversion,
    ::testing::Values(
        // mm x 72 / 25.4, and the page width less 45 before the truncation.
        Conversion{kSuFrontMargin, "10", Page<&BookGeometry::frontMargin>, 28},
        Conversion{kSuPageWidth, "20", Page<&BookGeometry::frameWidth>, 11},
        Conversion{kSuPageWidth, "10", Page<&BookGeometry::frameWidth>, -16},
        Conversion{kSuTopMargin, "35", Page<&BookGeometry::topMargin>, 99},
        Conversion{kSuPageHeight, "abc", Page<&BookGeometry::frameBottom>, 0},
        // 族人间距 14 mm (39 pt) over 竖行文字间距 7 mm (19 pt): 2 x 19 - 10.
        Conversion{kSuMemberSpacing, "14", Own<&SuLayoutValues::memberSpacing>, 28},
        // 5 mm (14 pt), below one step: laid out as one step, so that the
        // next member's columns do not stand on the previous member's.
        Conversion{kSuMemberSpacing, "5", Own<&SuLayoutValues::memberSpacing>, 9},
        // The page's first columns stand in from the frame as two steps set
        // them, whatever the spacing below two steps.
        Conversion{kSuMemberSpacing, "5", Edge, 28},
        Conversion{kSuMemberSpacing, "10", Edge, 28},
        Conversion{kSuMemberSpacing, "21", Edge, 47},
        // 打印代数: 20 or more counts as 5.
        Conversion{kSuBlockGenerations, "25", Own<&SuLayoutValues::blockGenerations>, 5},
        Conversion{kSuBlockGenerations, "19", Own<&SuLayoutValues::blockGenerations>, 19},
        // Font sizes in half device units at 600 dpi.
        Conversion{kSuBodyFontSize, "12", Own<&SuLayoutValues::bodyFontSize>, 50},
        Conversion{kSuNameFontSize, "18.5", Own<&SuLayoutValues::nameFontSize>, 77},
        Conversion{kSuCharsPerColumn, "7", Own<&SuLayoutValues::charsPerColumn>, 7}));

TEST(SuLayoutValues, PageRightStartsFollowMarginAndTextWidth) {
  const SuLayoutValues v = SuLayoutFromForm(PlainForm(), 600);
  EXPECT_EQ(v.geometry.frameWidth, 459);  // 504.57 - 45
  EXPECT_EQ(v.frontRightStart, 31 + 459 - 45);
  EXPECT_EQ(v.backRightStart, 48 + 459 - 75);
  EXPECT_TRUE(v.frontSideFirst);
}

TEST(SuLayoutValues, TheFontSizesFollowTheSurfaceResolution) {
  EXPECT_EQ(SuLayoutFromForm(PlainForm(), 720).bodyFontSize, 60);
}

struct Refusal {
  int control;
  const char* typed;
  const char* message;
  const char* address = nullptr;  // the heading beside the frame; none unless given
};

class SuLayoutRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SuLayoutRefusalTest, NamesTheField) {
  const Refusal& r = GetParam();
  PrintSettingsForm form = PlainForm();
  form.SetText(r.control, QString::fromUtf8(r.typed));
  if (r.address) form.SetText(kSuAddress, QString::fromUtf8(r.address));
  EXPECT_EQ(SuLayoutRefusal(form, SuLayoutFromForm(form, 600), 600), QString::fromUtf8(r.message));
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, SuLayoutRefusalTest,
    ::testing::Values(Refusal{kSuColumnSpacing, "0", " 竖行文字间距不能为0！ "},
                      Refusal{kSuColumnSpacing, "", " 竖行文字间距不能为0！ "},
                      Refusal{kSuColumnSpacing, "-3", "竖行文字间距设置不正确，请修改！"},
                      Refusal{kSuPageWidth, "10", "页面宽度设置不正确，请修改！"},
                      Refusal{kSuMemberSpacing, "-1", "族人间距设置不正确，请修改！"},
                      // 图形设置's own spacing, below one column step.
                      Refusal{kSuMemberSpacing, "6", ""},
                      Refusal{kSuCharsPerColumn, "0", "竖行显示字数设置不正确，请修改！"},
                      Refusal{kSuPageWidth, "20", ""},
                      Refusal{kSuMemberSpacing, "7", ""},
                      // The frame's top rule stands 25 mm above the typed
                      // top: a smaller top margin puts it off the sheet.
                      Refusal{kSuTopMargin, "24", "页面顶边距设置不正确，请修改！"},
                      Refusal{kSuTopMargin, "3", "页面顶边距设置不正确，请修改！"},
                      Refusal{kSuTopMargin, "25", ""},
                      // A frame wider than the back margin leaves room for
                      // (17 mm + 208 mm on a 210 mm sheet), or a front
                      // margin left of the sheet.
                      Refusal{kSuPageWidth, "208", "反面页边距设置不正确，请修改！"},
                      Refusal{kSuFrontMargin, "-5", "正面页边距设置不正确，请修改！"},
                      Refusal{kSuPageWidth, "190", ""},
                      // The front frame's outer rules run 25 points (8.8 mm)
                      // left of the margin, past its fold strip.
                      Refusal{kSuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
                      Refusal{kSuFrontMargin, "0", "正面页边距设置不正确，请修改！"},
                      Refusal{kSuFrontMargin, "9", ""},
                      // Body glyphs wider than the column spacing (7 mm,
                      // 19 points) set each column on the next: 12 points
                      // over 3 mm (8 points), 20 points (19.92 at 600
                      // dpi); 19 points (18.96) still fit.
                      Refusal{kSuColumnSpacing, "3", "正文字号设置不正确，请修改！"},
                      Refusal{kSuBodyFontSize, "20", "正文字号设置不正确，请修改！"},
                      Refusal{kSuBodyFontSize, "19", ""},
                      // The page number 10 points under the foot runs off
                      // the 297 mm sheet below a frame of 290 mm.
                      Refusal{kSuPageHeight, "297", "页面高度设置不正确，请修改！"},
                      Refusal{kSuPageHeight, "290", "页面高度设置不正确，请修改！"},
                      Refusal{kSuPageHeight, "285", ""},
                      // The address's 24-point column beside the frame:
                      // right of a front frame, left of a back one; a frame
                      // that leaves it no room at any margin names its width.
                      Refusal{kSuFrontMargin, "33", "正面页边距设置不正确，请修改！", "福建晋江"},
                      Refusal{kSuFrontMargin, "33", ""},
                      Refusal{kSuFrontMargin, "20", "", "福建晋江"},
                      Refusal{kSuBackMargin, "5", "反面页边距设置不正确，请修改！", "福建晋江"},
                      Refusal{kSuBackMargin, "5", ""},
                      Refusal{kSuPageWidth, "210", "页面宽度设置不正确，请修改！", "福建晋江"}));

TEST(SuLayoutValues, NamedValuesCarryTheMemberNames) {
  const auto named = SuLayoutNamedValues(SuLayoutFromForm(PlainForm(), 600));
  QStringList names;
  for (const auto& [name, value] : named) names << name;
  EXPECT_TRUE(names.contains("memberSpacing"));
  EXPECT_TRUE(names.contains("columnSpacing"));
  EXPECT_TRUE(names.contains("textWidth"));
  EXPECT_EQ(names.removeDuplicates(), 0);
}

}  // namespace

// Below the smallest legible size (5 points) the flows set a text's glyphs
// on one another or all at one place: each size field is refused by name;
// the floor itself is set.
INSTANTIATE_TEST_SUITE_P(
    LegibleSize, SuLayoutRefusalTest,
    ::testing::Values(Refusal{kSuNameFontSize, "1", "名称字号设置不正确，请修改！"},
                      Refusal{kSuBodyFontSize, "4.5", "正文字号设置不正确，请修改！"},
                      Refusal{kSuAddressFontSize, "1", "地址字号设置不正确，请修改！", "福建晋江"},
                      Refusal{kSuTopTextFontSize, "0", "顶部文本字号设置不正确，请修改！"},
                      Refusal{kSuNameFontSize, "5", ""}, Refusal{kSuBodyFontSize, "5", ""},
                      Refusal{kSuAddressFontSize, "5", "", "福建晋江"}, Refusal{kSuTopTextFontSize, "5", ""}));
