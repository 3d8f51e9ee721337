/*
 * Gives controls of the Su output dialog their tool tips by walking a fixed table of control ids
 * and UTF-8 texts. The controls must exist before InstallSuOutputTips is called.
 */
#include "styles/su/dialog/SuOutputTips.h"

#include "platform/dialog/TemplateDialog.h"
#include "styles/su/SuFormControls.h"

namespace {

struct Tip {
  int id;
  const char* text;
};

// The order of rows has no effect. If an id stood here twice, the later text would replace the
// earlier one.
constexpr Tip kTips[] = {
    {kSuBookName, "边框上面家谱名称"},
    {kSuFrontDate, "边框中间文字信息"},
    {kSuBackDate, "反面边框中间文字信息"},
    {kSuHallName, "边框底部堂号信息"},
    {kSuBookNamePos, "边框上面家谱名称，上下位置"},
    {kSuHallNamePos, "边框下面堂号名称，上下位置"},
    {kSuFishTailPos, "边框中间文字信息，上下位置"},
    {kSuTopTextFontSize, "顶部某某之子，字号大小"},
    {kSuVolume, "边框中间卷号信息"},
    {kSuFontCombo, "正文信息，字体选择"},
    {kSuNameFontSize, "族人名称，字号大小"},
    {kSuBodyFontSize, "正文信息，字号大小"},
    {kSuConnectorPos, "族人名称连线的长度"},
    {kSuFrontMargin, "外框离页面的左边距"},
    {kSuBackMargin, "反面外框离页面的左边距"},
    {kSuTopMargin, "外框离页面的顶边距"},
    {kSuPageWidth, "输出外框的宽度"},
    {kSuPageHeight, "输出外框的高度"},
    {kSuMemberSpacing, "两个族人信息之间的间距"},
    {kSuCharsPerColumn, "一列的字数"},
    {kSuColumnSpacing, "两列正文之间的间距"},
    {kSuSideCombo, "打印鱼尾在左面或者在右面"},
    {kSuAddress, "边框外边栏地址信息"},
    {kSuAddressFontSize, "边框外边栏地址，字号大小"},
    {kSuAddressPos, "边框外边栏地址上下位置"},
    {kSuPrintPortraits, "勾选，打印输出族人图形"},
};

}  // namespace

// An id for which the dialog returns no widget is passed over silently, so a row may name a
// control that a dialog lacks.
void InstallSuOutputTips(CTemplateDialog& dialog) {
  for (const Tip& tip : kTips)
    if (QWidget* w = dialog.GetDlgItem(tip.id)) w->setToolTip(QString::fromUtf8(tip.text));
}
