/*
 * Builds the table of controls from which CDialogWife is constructed. Five controls are written
 * out in full, the rest mostly through short helpers, and all are handed to one template call. Ids
 * come from the page's own enum, because the page finds its controls by them.
 */
#include "app/SpousePageTemplate.h"

#include "app/SpousePage.h"
#include "platform/dialog/TemplateControls.h"

using namespace tpl;
using W = CDialogWife;

DialogTemplate SpousePageTemplate() {
  // The four numbers are x, y, width and height; the last value carries flags such as kHidden.
  auto list = ControlEntry{W::kSpouseList, ControlKind::ListBox, {}, 6, 13, 94, 277, 0};
  auto group = ControlEntry{W::kDescriptionBox, ControlKind::GroupBox, QStringLiteral("其他描述信息"),
                            106, 215, 320, 76, 0};
  // Lies inside the group box: x 110 to 421 within 106 to 426, and y 224 to 288 within 215 to 291.
  auto memo = ControlEntry{W::kDescription, ControlKind::RichEdit, {}, 110, 224, 311, 64, 0};
  // Its right edge, 372 + 54 = 426, lines up with that of the group box, 106 + 320.
  auto photo = ControlEntry{W::kPhoto, ControlKind::Picture, {}, 372, 32, 54, 72, 0};
  // This label has an id because OnInitDialog replaces its text; the colon after it is a separate
  // control, so it stays whatever the wording.
  auto contact = ControlEntry{W::kContactLabel, ControlKind::Static, QStringLiteral("通讯方式"),
                              104, 74, 33, 8, 0};
  // The size 435 by 323 is repeated in RunForMember, so both must change together. The hidden
  // return button and picture check box must stay in the table, since the page's resizeEvent moves
  // both without testing that they exist.
  DialogTemplate t = Template(213, QString(), 435, 323,
      {list, Text(QStringLiteral("配偶列表[*为必填项]:"), 8, 2, 90, 8),
       Text(QStringLiteral("姓名*:"), 118, 15, 24, 8), Edit(W::kName, 143, 12, 45, 14),
       Text(QStringLiteral("配偶顺序*:"), 190, 15, 40, 8), Combo(W::kOrder, 230, 12, 45, 64),
       Text(QStringLiteral("称谓:"), 280, 15, 20, 8), Edit(W::kAppellation, 300, 12, 45, 14),
       Text(QStringLiteral("照   片"), 354, 11, 24, 8),
       Text(QStringLiteral("父亲:"), 118, 35, 24, 8), Edit(W::kFather, 143, 32, 45, 14),
       Text(QStringLiteral("母亲:"), 205, 35, 24, 8), Edit(W::kMother, 230, 32, 45, 14),
       Text(QStringLiteral("字辈:"), 280, 35, 20, 8), Combo(W::kGenerationName, 300, 32, 45, 64),
       Text(QStringLiteral("世代:"), 118, 54, 24, 8), Combo(W::kGeneration, 143, 52, 45, 64),
       Text(QStringLiteral("排行:"), 205, 54, 24, 8), Combo(W::kRank, 230, 52, 45, 64),
       Text(QStringLiteral("曾用"), 280, 52, 20, 8), Text(QStringLiteral("名:"), 283, 61, 17, 8),
       Edit(W::kFormerName, 300, 53, 45, 14), contact, Text(QStringLiteral(":"), 135, 74, 6, 8),
       Edit(W::kContact, 143, 72, 89, 14), Text(QStringLiteral("字:"), 241, 75, 14, 8),
       Edit(W::kCourtesyName, 256, 72, 32, 14), Text(QStringLiteral("号:"), 299, 75, 14, 8),
       Edit(W::kLiteraryName, 313, 72, 32, 14),
       Text(QStringLiteral("籍贯:"), 118, 95, 24, 8), Edit(W::kNativePlace, 143, 93, 89, 14),
       Text(QStringLiteral("民族:"), 235, 95, 20, 8), Edit(W::kNationality, 255, 93, 89, 14),
       Text(QStringLiteral("职业:"), 118, 116, 24, 8), Combo(W::kOccupation, 143, 114, 89, 64),
       Text(QStringLiteral("学历:"), 236, 116, 20, 8), Combo(W::kEducation, 256, 114, 89, 67),
       Text(QStringLiteral("出生日期:"), 104, 138, 38, 8), Edit(W::kBirthDate, 143, 134, 160, 14),
       Text(QStringLiteral("兄弟:"), 313, 138, 20, 8), Edit(W::kBrothers, 333, 134, 82, 14),
       Text(QStringLiteral("出生地址:"), 104, 157, 38, 8),
       Edit(W::kBirthAddress, 143, 154, 160, 14), Text(QStringLiteral("姐妹:"), 313, 157, 20, 8),
       Edit(W::kSisters, 333, 154, 82, 14), Text(QStringLiteral("去世日期:"), 104, 177, 38, 8),
       Edit(W::kDeathDate, 143, 174, 160, 14), Text(QStringLiteral("安葬地址:"), 104, 195, 38, 8),
       Edit(W::kBurialAddress, 143, 193, 160, 14), group, memo, photo,
       Flat(W::kLoadPhoto, QStringLiteral("加载jpg"), 377, 8),
       Flat(W::kSave, QStringLiteral("保存(&S)"), 157, 298), Flat(W::kAdd, QStringLiteral("增加"), 220, 298),
       Flat(W::kDelete, QStringLiteral("删除"), 284, 298),
       ControlEntry{W::kReturn, ControlKind::VxButton, QStringLiteral("返回"), 51, 289, 50, 14, kHidden},
       Check(W::kNoPictures, QStringLiteral("取消加载图片"), 343, 298, 64, 10, kHidden),
       Push(1, QStringLiteral("Button1"), 103, 294, kHidden)});
  return t;
}
