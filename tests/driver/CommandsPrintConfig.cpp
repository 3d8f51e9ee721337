// The print configuration a genealogy prints with, and its stored headings.
#include <map>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "store/PrintConfigKeys.h"
#include "store/TreeListData.h"

namespace {

// Every value the composers and styles read: key.ini values under their key
// names as held after conversion, the others under the names the code uses.
std::map<QString, QString> ConfigurationValues(const CTreeListData& data) {
  // The map sorts by name, so the output order does not follow the order of the assignments below,
  // and a name assigned twice keeps its last value.
  std::map<QString, QString> values;
  const PrintConfig& s = data.Config();
  // A key that has an integerName gives two entries, its held text and the number kept beside it.
  // The integer member pointer is followed only in that case.
  for (const PrintConfigKey& k : PrintConfigKeys()) {
    values[QString::fromLatin1(k.key)] = HeldValue(s, k);
    if (k.integerName) values[QString::fromLatin1(k.integerName)] = QString::number(s.*k.integer);
  }
  values[QStringLiteral("IDC_LIVE")] = data.m_strContactLabel;
  for (const PrintConfigText& text : PrintConfigTexts())
    values[QString::fromLatin1(text.memberName)] = s.*text.text;
  values["m_strSonsCountPart1"] = s.m_strSonsCountPart1;
  values["m_strSonsCountPart2"] = s.m_strSonsCountPart2;
  values["m_strSonsCountPart3"] = s.m_strSonsCountPart3;
  values["m_strSonsCountPart4"] = s.m_strSonsCountPart4;
  values["m_nTotalGenerationOffset"] = QString::number(s.m_nTotalGenerationOffset);
  values["m_strTotalTitle"] = s.m_strTotalTitle;
  values["m_nNameAlign"] = QString::number(s.m_nNameAlign);
  // The index is padded to two digits so that text order matches field order: row 3 becomes
  // m_printFields[03] and sorts before m_printFields[10]. The value is the field's four texts
  // joined by "|".
  for (size_t i = 0; i < data.m_printFields.size(); ++i) {
    const struPrint& f = data.m_printFields[i];
    values[QStringLiteral("m_printFields[%1]").arg(i, 2, 10, QLatin1Char('0'))] =
        QStringList{f.name, f.listnum, f.inter, f.tab}.join(u'|');
  }
  values["m_strWifeWord"] = data.m_strWifeWord;
  values["m_strHusbandWord"] = data.m_strHusbandWord;
  values["m_strSingleWifeWord"] = data.m_strSingleWifeWord;
  values["m_strSingleHusbandWord"] = data.m_strSingleHusbandWord;
  values["m_nSpouseBaseCode"] = QString::number(data.m_nSpouseBaseCode);
  // The codes are not padded, so in the printed order 10 comes before 2.
  for (const auto& [code, word] : data.m_spouseOrderWords)
    values[QStringLiteral("m_spouseOrderWords[%1]").arg(code)] = word;
  for (const auto& [gene, name] : data.theGenerationNameMap)
    values[QStringLiteral("theGenerationNameMap[%1]").arg(gene)] = name;
  for (const auto& [face, metrics] : s.m_fontMetricTexts)
    values[QStringLiteral("m_fontMetricTexts[%1]").arg(face)] = metrics;
  return values;
}

int PrintConfigCommand(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  data.LoadFontChoices();
  for (const auto& [name, value] : ConfigurationValues(data)) PrintLine(name + u'=' + value);
  return kDriverOk;
}

// The stored texts by the labels the print dialogs show them under.
struct Stored {
  PrintHeadings headings;
  ChartFonts fonts;
};

// Ties a label to one stored text through a pointer to member. Exactly one of heading and font is
// set in each row, and which one it is also decides the set that SetHeading saves.
struct Label {
  const char* name;
  QString PrintHeadings::*heading;
  QString ChartFonts::*font;
};

// The order here is the order Headings prints in, and the names are what SetHeading compares with
// its argument, so they must stay distinct: 字体选择 is a print heading, while 字体 is a chart font.
const Label kLabels[] = {
    {"家谱名称", &PrintHeadings::bookName, nullptr}, {"卷号", &PrintHeadings::volume, nullptr},
    {"堂号", &PrintHeadings::hallName, nullptr},     {"地址", &PrintHeadings::address, nullptr},
    {"续修日期", &PrintHeadings::frontDate, nullptr}, {"反面日期", &PrintHeadings::backDate, nullptr},
    {"字体选择", &PrintHeadings::bodyFont, nullptr}, {"字体", nullptr, &ChartFonts::font},
    {"配偶字体", nullptr, &ChartFonts::spouseFont},  {"排行字体", nullptr, &ChartFonts::rankFont},
};

// Returns a reference into stored, so the same look-up serves Headings for reading and SetHeading
// for assigning. A label with neither pointer set would follow a null member pointer.
QString& Field(Stored& stored, const Label& label) {
  return label.heading ? stored.headings.*label.heading : stored.fonts.*label.font;
}

// Fills both sets, whichever the caller needs. SetHeading depends on this, because the values it
// does not change are written back as they were read here.
bool OpenAndRead(CTreeListData& data, const QString& genealogy, Stored* stored) {
  if (!OpenNamedGenealogy(data, genealogy)) return false;
  data.LoadPrintHeadings(&stored->headings);
  data.LoadChartFonts(&stored->fonts);
  return true;
}

int Headings(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  Stored stored;
  if (!OpenAndRead(data, context.args.at(0), &stored)) return kDriverFailed;
  for (const Label& label : kLabels)
    PrintLine(QString::fromUtf8(label.name) + u'=' + Field(stored, label));
  return kDriverOk;
}

// Saves one heading or chart face through the dialogs' save path: the whole
// set is written again with the one value changed.
int SetHeading(DriverContext& context) {
  // The label is looked up before the genealogy is opened, so an unknown name fails without
  // touching any stored data.
  if (context.args.size() != 3) return UsageError(context);
  const Label* label = nullptr;
  // The comparison is exact and the loop runs on after a match, which is harmless only while no
  // two labels share a name.
  for (const Label& l : kLabels)
    if (context.args.at(1) == QString::fromUtf8(l.name)) label = &l;
  if (!label) {
    PrintLine(QStringLiteral("no heading ") + context.args.at(1));
    return kDriverFailed;
  }
  CTreeListData data;
  Stored stored;
  if (!OpenAndRead(data, context.args.at(0), &stored)) return kDriverFailed;
  // With 堂号 and a new value, Field picks headings.hallName, the value replaces it, and
  // SavePrintHeadings writes all the headings while the chart fonts are not saved. With 配偶字体 it is
  // the other way round: the chart fonts are saved and the headings left alone.
  Field(stored, *label) = context.args.at(2);
  const bool saved =
      label->heading ? data.SavePrintHeadings(stored.headings) : data.SaveChartFonts(stored.fonts);
  return saved ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("print-config", "print-config GENEALOGY", PrintConfigCommand);
DRIVER_COMMAND("headings", "headings GENEALOGY", Headings);
DRIVER_COMMAND("set-heading", "set-heading GENEALOGY NAME VALUE", SetHeading);

}  // namespace
