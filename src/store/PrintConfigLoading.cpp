// The print configuration of the open genealogy (its PrintConfig, which the
// print runs copy): the field-order rows and the configuration texts of the
// infocfg rows stored under 'normal' (one set for every genealogy), the
// key.ini switches and measures, and the genealogy's total-genealogy pair.
// Loaded when a genealogy is opened or created and after the print settings
// are saved; print commands start from what the last load left.
#include <cmath>

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/PrintConfigKeys.h"
#include "store/QXDataBase.h"
#include "store/ScriptConvert.h"
#include "store/TreeListData.h"

namespace {

const QString kKeyIni = QStringLiteral(".\\key.ini");

// Measures are typed in points or millimetres; the layouts work in the
// device units of a 600-dot printer (some in half units) and in points.
constexpr double kPointsToHalfDots = 600.0 / 72.0 / 2.0;
// One point is 8.33 dots, or 4.17 half-dot units as above; one millimetre is 2.83 points.
constexpr double kPointsToDots = 600.0 / 72.0;
constexpr double kMillimetresToPoints = 72.0 / 25.4;

using S = PrintConfig;
using K = PrintKeyKind;

// The builders fill PrintConfigKey by position, so their value order must follow the struct's
// field order. This one takes the section as a parameter because flags stand under both CONTENT
// and PRINT; the other builders fix it to PRINT.
constexpr PrintConfigKey Flag(const char* section, const char* key, const char* fallback, int kept,
                              const char* on, int S::*member) {
  return {section, key, fallback, kept, K::Flag, on, 1, nullptr, member, nullptr, nullptr};
}
constexpr PrintConfigKey Text(const char* key, const char* fallback, QString S::*member) {
  return {"PRINT", key, fallback, 9, K::Text, nullptr, 1, member, nullptr, nullptr, nullptr};
}
// The 9 kept characters are cut from the typed text before it is converted, so "12.3456789" is
// read as 12.345678.
constexpr PrintConfigKey Measure(const char* key, const char* fallback, double factor,
                                 QString S::*member) {
  return {"PRINT", key, fallback, 9, K::Measure, nullptr, factor, member, nullptr, nullptr, nullptr};
}
// One key fills two members: the text for those who need it as typed, and the int taken from the
// same text.
constexpr PrintConfigKey TextAndInt(const char* key, QString S::*text, int S::*integer,
                                    const char* integerName) {
  return {"PRINT", key, "0", 9, K::TextAndInt, nullptr, 1, text, integer, nullptr, integerName};
}
// Keeps 49 characters where the other number builders keep 9, so a long fraction is not cut short.
constexpr PrintConfigKey Double(const char* key, const char* fallback, double S::*member) {
  return {"PRINT", key, fallback, 49, K::Double, nullptr, 1, nullptr, nullptr, member, nullptr};
}
constexpr PrintConfigKey Int(const char* key, const char* fallback, int S::*member) {
  return {"PRINT", key, fallback, 9, K::Int, nullptr, 1, nullptr, member, nullptr, nullptr};
}

// The order matters: PRINT_SINGLE must stand before PRINT_ADOBE, because LoadPrintSwitches sets
// m_nPrintSingle once PRINT_ADOBE is held, and a later PRINT_SINGLE row would overwrite that. With
// neither key in the file, "MULTI" first gives 0, then the PRINT_ADOBE default "1" turns it into
// 1. JIAN has no member, since its flag lives outside PrintConfig.
const PrintConfigKey kKeys[] = {
    Flag("CONTENT", "FAN", "", 49, "fan", &S::m_nFan),
    {"CONTENT", "JIAN", "", 49, K::Simplified, "jian"},
    Flag("CONTENT", "PRINT_SINGLE", "MULTI", 49, "SINGLE", &S::m_nPrintSingle),
    Flag("CONTENT", "PRINT_ADOBE", "1", 9, "1", &S::m_nPrintAdobe),
    Flag("CONTENT", "PRINT_PAGE", "0", 49, "1", &S::m_nPrintPage),
    Flag("CONTENT", "PRINT_GENE", "0", 49, "1", &S::m_nPrintGene),
    Flag("PRINT", "PRINT_DELETE_PAGE", "0", 49, "1", &S::m_nPrintDeletePage),
    Flag("PRINT", "PRINT_NAME", "0", 49, "1", &S::m_nPrintName),
    Flag("PRINT", "PRINT_WORD_2", "0", 49, "1", &S::m_nPrintWord2),
    Flag("PRINT", "CHINESE_DATE", "0", 49, "1", &S::m_nChineseDate),
    Flag("PRINT", "WIFE_ADDR", "0", 49, "1", &S::m_nWifeAddr),
    Flag("PRINT", "GENE_LUOMA", "0", 49, "1", &S::m_nGeneLuoma),
    Flag("PRINT", "PRINT_PDF", "0", 49, "1", &S::m_nPrintPdf),
    Flag("PRINT", "PRINT_KUANG", "0", 49, "1", &S::m_nPrintKuang),
    Measure("BENAME_WIDTH", "80", kPointsToHalfDots, &S::m_strBenameWidth),
    Measure("BENAME_HEIGHT", "46", kPointsToHalfDots, &S::m_strBenameHeight),
    Measure("BENAME_WORD_DIFFER", "120", kMillimetresToPoints, &S::m_strBenameWordDiffer),
    Measure("DATE_WIDTH", "80", kPointsToHalfDots, &S::m_strDateWidth),
    Measure("TANG_WIDTH", "80", kPointsToHalfDots, &S::m_strTangWidth),
    Measure("JUAN_WIDTH", "28", kPointsToHalfDots, &S::m_strJuanWidth),
    Text("FISH", "0", &S::m_strFish),
    Measure("LINE_OUT", "25", kPointsToDots, &S::m_strLineOut),
    Measure("LINE_INTER", "15", kPointsToDots, &S::m_strLineInter),
    Measure("LINE_CONTENT", "15", kPointsToDots, &S::m_strLineContent),
    Measure("GENE_WIDTH", "15", kPointsToDots, &S::m_strGeneWidth),
    Measure("GENE_HEIGHT", "0", kMillimetresToPoints, &S::m_strGeneHeight),
    Measure("GENE_FONT_WIDTH", "50", kPointsToHalfDots, &S::m_strGeneFontWidth),
    Text("WIFELIST", "0", &S::m_strWifeList),
    Text("WIFE_NUM", "0", &S::m_strWifeNum),
    Text("SON", "1", &S::m_strSon),
    Text("CHECK_NAME_SECOND", "1", &S::m_strCheckNameSecond),
    Text("PAGE", "0", &S::m_strPageNumerals),
    Measure("LEFT_DIFFER", "0", kMillimetresToPoints, &S::m_strLeftDiffer),
    Measure("LEFT_DIFFER_2", "0", kMillimetresToPoints, &S::m_strLeftDiffer2),
    Measure("LEFT_DIFFER_PIC", "20", kMillimetresToPoints, &S::m_strLeftDifferPic),
    Text("ELLIPSE", "0", &S::m_strEllipse),
    Text("ELLIPSE2", "0", &S::m_strEllipse2),
    Text("TEXT_POS", "0", &S::m_strTextPos),
    TextAndInt("WORD_POS", &S::m_strWordPos, &S::m_nWordPos, "m_nWordPos"),
    TextAndInt("TOP_POS", &S::m_strTopPos, &S::m_nTopPos, "m_nTopPos"),
    TextAndInt("SU_POS", &S::m_strSuPos, &S::m_nSuPos, "m_nSuPos"),
    Text("DIFFER_COLOR", "0", &S::m_strDifferColor),
    Flag("PRINT", "LISTNUM_FAN", "0", 9, "1", &S::m_nListnumFan),
    Flag("PRINT", "LISTNUM_SON_PRE", "0", 9, "1", &S::m_nListnumSonPre),
    Flag("CONTENT", "BENAME_2", "0", 9, "1", &S::m_nBename2),
    Flag("PRINT", "PRINT_ENGLISH", "0", 9, "1", &S::m_nPrintEnglish),
    Flag("PRINT", "PRINT_FEMALE", "0", 9, "1", &S::m_nPrintFemale),
    Flag("PRINT", "PRINT_WORD_NEXT", "0", 9, "1", &S::m_nPrintWordNext),
    {"CONTENT", "CHARSET", "DEFAULT_CHARSET", 49, K::Text, nullptr, 1, &S::m_strCharset},
    Double("WORD_DIFFER_2", "2.25", &S::m_fWordDiffer2),
    Double("NAME_DIFFER_2", "2.25", &S::m_fNameDiffer2),
    Int("SU_TITLE_HEIGHT", "0", &S::m_nSuTitleHeight),
    Int("PRINT_NAME_WORD", "2", &S::m_nPrintNameWord),
    Int("TITLE_COUNT", "4", &S::m_nTitleCount),
};

// Loading matches rows by number alone and stops at the first match, so each number may stand here
// once. A number added outside 100 to 118 or 300 to 304 also needs the range test in
// LoadPrintConfig widened.
const PrintConfigText kTexts[] = {
    {100, "生几子后符号", &S::m_strSonsAfterMark, "m_strSonsAfterMark"},
    {101, "生兄弟后符号", &S::m_strBrothersAfterMark, "m_strBrothersAfterMark"},
    {102, "兄弟间隔符号", &S::m_strBrotherSeparator, "m_strBrotherSeparator"},
    {103, "配偶末尾符号", &S::m_strSpouseEndMark, "m_strSpouseEndMark"},
    {104, "配偶名称符号", &S::m_strSpouseNameMark, "m_strSpouseNameMark"},
    {105, "生几子前符号", &S::m_strSonsBeforeMark, "m_strSonsBeforeMark"},
    {106, "生几子显示2", &S::m_strSonsCountText, "m_strSonsCountText"},
    {107, "曾用名显示2", &S::m_strFormerNameLabel, "m_strFormerNameLabel"},
    {108, "出生日期2", &S::m_strBirthDateLabel, "m_strBirthDateLabel"},
    {109, "族人名称2", &S::m_strMemberNameLabel, "m_strMemberNameLabel"},
    {110, "字辈显示2", &S::m_strGenerationNameLabel, "m_strGenerationNameLabel"},
    {111, "字显示2", &S::m_strCourtesyNameLabel, "m_strCourtesyNameLabel"},
    {112, "纪念日期2", &S::m_strMemorialDateLabel, "m_strMemorialDateLabel"},
    {113, "家庭地址显示2", &S::m_strHomeAddressLabel, "m_strHomeAddressLabel"},
    {114, "出生地显示2", &S::m_strBirthPlaceLabel, "m_strBirthPlaceLabel"},
    {115, "安葬地显示2", &S::m_strBurialPlaceLabel, "m_strBurialPlaceLabel"},
    {116, "姓氏2", &S::m_strSurname, "m_strSurname"},
    {117, "世派显示2", &S::m_strGenerationWord, "m_strGenerationWord"},
    {118, "号显示2", &S::m_strStyleNameLabel, "m_strStyleNameLabel"},
    {300, "家谱名称字体2", &S::m_strBookNameFont, "m_strBookNameFont"},
    {301, "题头字体2", &S::m_strTitleFont, "m_strTitleFont"},
    {302, "名称字体2", &S::m_strNameFont, "m_strNameFont"},
    {303, "日期字体2", &S::m_strDateFont, "m_strDateFont"},
    {304, "堂号字体2", &S::m_strHallFont, "m_strHallFont"},
};

// A number truncated toward zero; 0 when it lies beyond what an int holds
// (a typed "1e300" must not wrap round to some other measure).
long long Truncated(double value, double limit) {
  // Drops the fraction on either side of zero: 7.9 gives 7 and -7.9 gives -7. The limit is tested
  // before the cast, because casting a double that does not fit is undefined. A NaN fails the
  // comparison and gives 0 as well.
  const double t = std::trunc(value);
  return std::fabs(t) <= limit ? static_cast<long long>(t) : 0;
}

QString ReadKey(const PrintConfigKey& k) {
  // The read buffer holds the kept characters and the terminator.
  return IniFile::GetString(QLatin1String(k.section), QLatin1String(k.key),
                            QString::fromUtf8(k.fallback), kKeyIni, k.kept + 1);
}

}  // namespace

// Both spans look into static tables, so they stay valid for the whole run and keep the table
// order.
std::span<const PrintConfigKey> PrintConfigKeys() { return kKeys; }
std::span<const PrintConfigText> PrintConfigTexts() { return kTexts; }

// A measure comes back converted, not as typed: "80" for BENAME_WIDTH is returned as "333". A
// Double is written with Qt's default of six significant digits. The Simplified flag is read from
// the process-wide variable, whatever `settings` is passed.
QString HeldValue(const PrintConfig& settings, const PrintConfigKey& k) {
  switch (k.kind) {
    case PrintKeyKind::Flag:
    case PrintKeyKind::Int: return QString::number(settings.*k.integer);
    case PrintKeyKind::Simplified: return QString::number(theSimplifiedOutput);
    case PrintKeyKind::Double: return QString::number(settings.*k.number);
    case PrintKeyKind::Text:
    case PrintKeyKind::Measure:
    case PrintKeyKind::TextAndInt: return settings.*k.text;
  }
  return {};
}

double LeadingDecimal(const QString& text) {
  // As the C runtime's wcstod: blanks, a sign, digits with an optional
  // fraction and exponent; whatever follows is ignored.
  const QString t = text.trimmed();
  // Only ASCII digits count. The bounds test lets the scan ask about the position just past the
  // end.
  const auto digitAt = [&t](qsizetype i) { return i < t.size() && t[i] >= u'0' && t[i] <= u'9'; };
  qsizetype end = 0;
  if (end < t.size() && (t[end] == u'+' || t[end] == u'-')) ++end;
  bool digits = false;
  while (digitAt(end)) ++end, digits = true;
  if (end < t.size() && t[end] == u'.') {
    ++end;
    while (digitAt(end)) ++end, digits = true;
  }
  // A lone sign or point, as in "-" or ".", is no number.
  if (!digits) return 0.0;
  if (end < t.size() && (t[end] == u'e' || t[end] == u'E')) {
    // The exponent is taken only if a digit follows it: "2e3x" gives 2000, while "3em" stops
    // before the 'e' and gives 3.
    qsizetype exp = end + 1;
    if (exp < t.size() && (t[exp] == u'+' || t[exp] == u'-')) ++exp;
    if (digitAt(exp)) {
      while (digitAt(exp)) ++exp;
      end = exp;
    }
  }
  bool ok = false;
  const double value = t.left(end).toDouble(&ok);
  // A number too large for a double, such as "1e999", gives 0 and not infinity.
  return ok && std::isfinite(value) ? value : 0.0;
}

// The first '*' marks where the count goes. "生*子" gives "生" and "子" for sons, and "生" and "女" for
// daughters. Without a star the whole label stands before the count and the part after it is
// empty. A second star stays in the part after the count.
void CTreeListData::SplitChildrenLabel(const QString& label) {
  const qsizetype star = label.indexOf(u'*');
  m_printConfig.m_strSonsCountPart1 = star < 0 ? label : label.left(star);
  m_printConfig.m_strSonsCountPart2 = star < 0 ? QString() : label.mid(star + 1);
  m_printConfig.m_strSonsCountPart3 = m_printConfig.m_strSonsCountPart1;
  m_printConfig.m_strSonsCountPart3.replace(u'子', u'女');
  m_printConfig.m_strSonsCountPart4 = m_printConfig.m_strSonsCountPart2;
  m_printConfig.m_strSonsCountPart4.replace(u'子', u'女');
}

// A number not in the table changes nothing.
void CTreeListData::StoreConfigurationText(int number, const QString& text) {
  for (const PrintConfigText& t : kTexts) {
    if (t.number != number) continue;
    m_printConfig.*t.text = number == 117 && text.isEmpty() ? QStringLiteral("世") : text;
    // The label is kept whole as well as in its four parts, so they must be set together.
    if (number == 106) SplitChildrenLabel(text);
    return;
  }
}

// m_printConfig is not cleared first: a text whose row is absent keeps its earlier value, while
// the key.ini settings are all set anew. If the database cannot be read, the field list is left
// empty and neither the switches nor the total-genealogy pair is loaded.
void CTreeListData::LoadPrintConfig() {
  m_printFields.clear();
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select name, listnum, inter, tab from infocfg where bname=? and cfgname is NULL "
               "order by listnum ",
               {QStringLiteral("normal")}))
    return;
  for (; !db.Eof(); db.MoveNext()) {
    struPrint row{db.GetString("name"), db.GetString("listnum"), db.GetString("inter"),
                  db.GetString("tab")};
    const int n = WToI(row.listnum);
    // Row 45 is a print field and is appended in query order, row 106 is a configuration text, and
    // row 200 falls in neither range and is skipped.
    if (n < 100) m_printFields.push_back(row);
    else if (n <= 118 || (n >= 300 && n <= 304)) StoreConfigurationText(n, row.inter);
  }
  db.Close();
  LoadPrintSwitches();
  QString totalGeneration;
  QString totalHeading;
  // Both texts start empty and are copied over afterwards, so no heading of a genealogy opened
  // before can remain.
  LoadGeneDiffer(&totalGeneration, &totalHeading);
  m_printConfig.m_nTotalGenerationOffset = WToI(totalGeneration);
  m_printConfig.m_strTotalTitle = totalHeading;
}

// Each kind uses only its own member pointers, which the table must have set; the others are null.
// The value is compared and stored as given, without trimming.
void HoldPrintKey(PrintConfig& settings, const PrintConfigKey& k, const QString& value) {
  switch (k.kind) {
    case PrintKeyKind::Flag:
      settings.*k.integer = value == QString::fromUtf8(k.on) ? 1 : 0;
      break;
    case PrintKeyKind::Simplified:
      // This changes the whole process, even when `settings` is only a copy.
      theSimplifiedOutput = value == QString::fromUtf8(k.on) ? 1 : 0;
      break;
    case PrintKeyKind::Text:
      settings.*k.text = value;
      break;
    case PrintKeyKind::Measure:
      // The product is truncated, not the typed number: "15.9" for LINE_INTER is 132.5 dots and is
      // held as "132", where cutting to 15 first would give 125.
      settings.*k.text =
          QString::number(Truncated(LeadingDecimal(value) * k.factor, 2147483647.0));
      break;
    case PrintKeyKind::TextAndInt:
      settings.*k.text = value;
      // "-3.7" is held as that text and as -3. The limit is the largest int, so the cast cannot
      // overflow.
      settings.*k.integer = static_cast<int>(Truncated(LeadingDecimal(value), 2147483647.0));
      break;
    case PrintKeyKind::Double:
      settings.*k.number = LeadingDecimal(value);
      break;
    case PrintKeyKind::Int:
      settings.*k.integer = WToI(value);
      break;
  }
}

// Walks the whole table, so a key removed from key.ini goes back to its default on the next load.
void CTreeListData::LoadPrintSwitches() {
  PrintConfig& settings = m_printConfig;
  for (const PrintConfigKey& k : kKeys) {
    HoldPrintKey(settings, k, ReadKey(k));
    // Printing through the PDF driver always goes out as one job.
    if (k.integer == &S::m_nPrintAdobe && m_printConfig.m_nPrintAdobe == 1) m_printConfig.m_nPrintSingle = 1;
  }
}

// Read on its own because the label is no part of PrintConfig, so walks over the key table do not
// meet it. The 50 leaves room for 49 characters and the terminator, as in ReadKey.
void CTreeListData::LoadContactLabel() {
  m_strContactLabel = IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                         QStringLiteral("通讯方式"), kKeyIni, 50);
}
