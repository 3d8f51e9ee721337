#include "app/DialogInfoTemplate.h"

#include "platform/dialog/TemplateControls.h"

namespace {

ControlEntry Entry(int id, ControlKind kind, const QString& text, int x, int y, int cx, int cy,
                   unsigned style = 0) {
  return {id, kind, text, x, y, cx, cy, style};
}

}  // namespace

DialogTemplate MemberPageTemplate() {
  using tpl::Check;
  using tpl::Combo;
  using tpl::Edit;
  using tpl::Flat;
  using tpl::Text;
  DialogTemplate t = tpl::Template(171, QString(), 420, 323, {
      Entry(1193, ControlKind::GroupBox, QStringLiteral("基本信息[*为必填项]"), 3, 2, 416, 186),
      Text(QStringLiteral("姓名*:"), 12, 18, 38, 8),
      Entry(1044, ControlKind::Static, QString(), 53, 17, 38, 10),
      Text(QStringLiteral("性别*:"), 92, 18, 24, 8),
      Entry(1045, ControlKind::Static, QString(), 118, 18, 8, 8),
      Text(QStringLiteral("婚姻:"), 130, 18, 20, 8),
      Combo(1094, 152, 16, 67, 80),
      Text(QStringLiteral("配偶:"), 229, 17, 20, 8),
      Edit(1036, 251, 14, 65, 14),
      Text(QStringLiteral("父亲*:"), 12, 39, 38, 8),
      Edit(1033, 52, 36, 66, 14),
      Text(QStringLiteral("母亲:"), 126, 39, 24, 8),
      Combo(1402, 152, 36, 67, 70),
      Text(QStringLiteral("字辈:"), 229, 39, 20, 8),
      Combo(1034, 251, 36, 65, 74),
      Text(QStringLiteral("世代*:"), 12, 61, 38, 8),
      Combo(1059, 52, 58, 66, 67),
      Text(QStringLiteral("排行*:"), 126, 61, 24, 8),
      Combo(1040, 152, 58, 67, 71),
      Text(QStringLiteral("曾用名:"), 221, 60, 28, 8),
      Edit(1090, 251, 57, 65, 14),
      Entry(1286, ControlKind::Static, QStringLiteral("通讯方式"), 12, 82, 36, 8),
      Text(QStringLiteral(":"), 48, 82, 4, 8),
      Edit(1101, 52, 78, 66, 14),
      Text(QStringLiteral("字:"), 138, 82, 12, 8),
      Edit(1096, 152, 79, 65, 14),
      Text(QStringLiteral("号:"), 237, 81, 12, 8),
      Edit(1100, 251, 78, 65, 14),
      Text(QStringLiteral("籍贯:"), 12, 101, 38, 8),
      Edit(1089, 52, 98, 67, 14),
      Text(QStringLiteral("民族:"), 126, 102, 24, 8),
      Edit(1099, 152, 99, 65, 14),
      Text(QStringLiteral("职业:"), 229, 102, 20, 8),
      Combo(1097, 251, 99, 65, 64),
      Text(QStringLiteral("学历:"), 315, 102, 22, 8),
      Combo(1095, 337, 99, 38, 67),
      Text(QStringLiteral("统计:"), 374, 102, 21, 8),
      Check(1214, QString(), 395, 102, 16, 10),
      Text(QStringLiteral("出生日期:"), 12, 122, 38, 8),
      Edit(1042, 52, 119, 147, 14),
      Text(QStringLiteral("去世日期:"), 211, 122, 38, 8),
      Edit(1041, 251, 119, 155, 14),
      Text(QStringLiteral("家庭住址:"), 12, 142, 38, 8),
      Edit(1048, 52, 139, 148, 14),
      Text(QStringLiteral("出生地址:"), 211, 143, 38, 8),
      Edit(1098, 251, 140, 155, 14),
      Text(QStringLiteral("安葬地址:"), 12, 165, 38, 8),
      Edit(1049, 52, 162, 148, 14),
      Text(QStringLiteral("继嗣:"), 203, 165, 20, 8),
      Edit(1046, 223, 162, 39, 14),
      Text(QStringLiteral("子女:"), 265, 165, 20, 8),
      Edit(1037, 285, 162, 48, 14),
      Text(QStringLiteral("兄弟"), 338, 159, 18, 8),
      Text(QStringLiteral("姐妹:"), 338, 168, 20, 8),
      Edit(1039, 358, 162, 48, 14),
      Text(QStringLiteral("姐妹:"), 229, 303, 20, 8, kHidden),
      Edit(1038, 249, 300, 22, 14, kHidden),
      Text(QStringLiteral("父节点:"), 325, 57, 28, 8, kHidden),
      Edit(1043, 355, 54, 38, 14, kHidden | kReadOnly),
      Text(QStringLiteral("照   片"), 358, 56, 30, 8),
      Entry(1063, ControlKind::Picture, QString(), 344, 24, 54, 72),
      Flat(1014, QStringLiteral("上传"), 358, 8, 44, 14),
      Check(1215, QStringLiteral("继嗣:"), 339, 31, 35, 10, kHidden),
      Entry(1194, ControlKind::GroupBox, QStringLiteral("其他描述信息[可以将上面各信息字段都录在这里]"),
            13, 191, 403, 100),
      Entry(1064, ControlKind::RichEdit, QString(), 12, 199, 388, 87, kMultiline),
      Flat(3, QStringLiteral("增加兄弟(&B)"), 47, 295, 51, 14),
      Flat(5, QStringLiteral("增加子女(&C)"), 90, 292, 51, 14),
      Flat(1, QStringLiteral("保存(&S)"), 134, 291, 51, 14),
      Flat(2, QStringLiteral("清空"), 195, 291, 49, 14),
      Entry(1252, ControlKind::VxButton, QStringLiteral("增加配偶(&W)"), 8, 292, 50, 14, kHidden),
      Entry(32939, ControlKind::VxButton, QStringLiteral("配偶"), 347, 39, 21, 14, kHidden),
      Check(1212, QStringLiteral("取消加载图片"), 334, 294, 64, 10),
      Check(1356, QStringLiteral("取消地址继承"), 257, 294, 64, 10),
  });
  return t;
}
