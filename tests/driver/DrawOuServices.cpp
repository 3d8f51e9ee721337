// The services of the Ou-style column layouts on the driver's page, each
// printing its answer as result=: the body glyph width (SIZE), the portrait
// page limit (MEMBER, SPOUSE LIST, side 1 front / 0 back), the measured page
// limit (MEMBERS joined with ",", INDEX, SPOUSE TEXT, side), the next spouse
// (SPOUSE LIST, SPOUSE), the wife title (ORDER, COUNT), the husband title
// (ORDER) and the recorded spouse title (MEMBER, SPOUSE). The genealogy is
// that of the Ou column tests (tests/styles/ou/OuColumnFamily.h) with
// spouse-order words 配 (wife), 适 (husband), 原配 (1) and 继配 (2); 司马文
// has a portrait and the wives 李氏 (order 1, with a portrait) and 王氏
// (order 2); 欧阳全 is a woman married to 林峰 (order 2) and 张诚 (order 3).
#include "../styles/ou/OuColumnFamily.h"
#include "DrawRoutine.h"
#include "platform/MarkupData.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuColumnServices.h"
#include "oucolumns/OuLayoutValues.h"

namespace {

struct OuServicesPage {
  explicit OuServicesPage(DrawCall& call)
      : columns(call.surface, values, family.tree, family.tree.Config(), run) {
    values.geometry = {.topMargin = 130, .frontMargin = 34, .backMargin = 39, .frameWidth = 479, .frameBottom = 780};
    values.frontRightEdge = values.geometry.frontMargin + values.geometry.frameWidth - 45;
    values.backRightEdge = values.geometry.backMargin + values.geometry.frameWidth - 75;
    values.bodyFontSize = 45;
    values.fontFace = QStringLiteral("宋体");
    values.printPortraits = true;
    AddOuColumnFamily(family);
    CTreeListData& tree = family.tree;
    tree.Config().m_strLeftDifferPic = QStringLiteral("20");
    tree.m_strWifeWord = QStringLiteral("配");
    tree.m_strHusbandWord = QStringLiteral("适");
    tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
    tree.theMemberMap[QStringLiteral("司马文")].portrait = QStringLiteral("司马文");
    family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("李氏"), QStringLiteral("1"));
    family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("王氏"), QStringLiteral("2"));
    tree.m_spousePortraits[QStringLiteral("司马文李氏")] = 1;
    tree.theMemberMap[QStringLiteral("欧阳全")].sex = QStringLiteral("女");
    family.AddSpouse(QStringLiteral("欧阳全"), QStringLiteral("林峰"), QStringLiteral("2"));
    family.AddSpouse(QStringLiteral("欧阳全"), QStringLiteral("张诚"), QStringLiteral("3"));
    columns.minGeneration = 1;
  }
  OuLayoutValues values;
  MiniGenealogy family;
  OuColumnRunState run;
  OuColumnContext columns;
};

void ServiceOuAnswer(DrawCall& call, const QString& text) { call.Result(QStringLiteral("result"), UnescapeMarkupData(text)); }

void ServiceOuGlyphWidth(DrawCall& call) {
  OuServicesPage page(call);
  page.values.bodyFontSize = call.Int(0);
  call.Result(QStringLiteral("result"), OuGlyphWidth(page.columns));
}

void ServiceOuPortraitPageLimit(DrawCall& call) {
  OuServicesPage page(call);
  call.Result(QStringLiteral("result"),
              OuPortraitPageLimit(page.columns, call.Text(0), call.Text(1), call.Int(2) != 0));
}

void ServiceOuMeasuredPageLimit(DrawCall& call) {
  OuServicesPage page(call);
  PrintRecordMap map;
  for (const QString& name : call.Text(0).split(u',')) {
    PrintRecord record;
    record.name = name;
    map.Add(1, record);
  }
  call.Result(QStringLiteral("result"), OuMeasuredPageLimit(page.columns, map.Generation(1), size_t(call.Int(1)),
                                                            call.Text(2), call.Int(3) != 0));
}

void ServiceOuNextSpouse(DrawCall& call) { ServiceOuAnswer(call, OuNextSpouse(call.Text(0), call.Text(1))); }

void ServiceOuWifeTitle(DrawCall& call) {
  OuServicesPage page(call);
  ServiceOuAnswer(call, OuWifeTitle(page.family.tree, call.Int(0), call.Int(1)));
}

void ServiceOuHusbandTitle(DrawCall& call) {
  OuServicesPage page(call);
  ServiceOuAnswer(call, OuHusbandTitle(page.family.tree, call.Int(0)));
}

void ServiceOuRecordedSpouseTitle(DrawCall& call) {
  OuServicesPage page(call);
  const CTreeListData& tree = page.family.tree;
  ServiceOuAnswer(call, OuRecordedSpouseTitle(tree, tree.Config(), call.Text(0), call.Text(1)));
}

DRAW_ROUTINE("OuGlyphWidth", "i", ServiceOuGlyphWidth);
DRAW_ROUTINE("OuPortraitPageLimit", "ssi", ServiceOuPortraitPageLimit);
DRAW_ROUTINE("OuMeasuredPageLimit", "sisi", ServiceOuMeasuredPageLimit);
DRAW_ROUTINE("OuNextSpouse", "ss", ServiceOuNextSpouse);
DRAW_ROUTINE("OuWifeTitle", "ii", ServiceOuWifeTitle);
DRAW_ROUTINE("OuHusbandTitle", "i", ServiceOuHusbandTitle);
DRAW_ROUTINE("OuRecordedSpouseTitle", "ss", ServiceOuRecordedSpouseTitle);

}  // namespace
