// The print configuration the member tree holds for every composer and
// print style: the field-order rows and the configuration texts of the
// infocfg rows stored under 'normal' (one set for every genealogy), and the
// key.ini switches and measures. Loaded when a genealogy is opened or created.
#include <cmath>

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/ScriptConvert.h"
#include "store/TreeListData.h"

namespace {

const QString kKeyIni = QStringLiteral(".\\key.ini");

// The leading number of a text as the C runtime's wcstod reads it (0 when
// there is none).
double LeadingNumber(const QString& text) {
  const QString t = text.trimmed();
  qsizetype end = 0;
  if (end < t.size() && (t[end] == u'+' || t[end] == u'-')) ++end;
  while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) ++end;
  if (end < t.size() && t[end] == u'.') {
    ++end;
    while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) ++end;
  }
  bool ok = false;
  const double value = t.left(end).toDouble(&ok);
  return ok ? value : 0.0;
}

QString Read(const char* section, const char* key, const char* fallback, int kept) {
  return IniFile::GetString(QLatin1String(section), QLatin1String(key), QString::fromUtf8(fallback),
                            kKeyIni, kept + 1);
}

int Flag(const char* section, const char* key, const char* fallback, int kept, const char* on) {
  return Read(section, key, fallback, kept) == QString::fromUtf8(on) ? 1 : 0;
}

// A measure read as a number, multiplied and truncated toward zero, kept as
// decimal text.
QString Measure(const char* key, const char* fallback, double factor) {
  return QString::number(static_cast<long long>(std::trunc(LeadingNumber(Read("PRINT", key, fallback, 9)) * factor)));
}

constexpr double kPointsToHalfDots = 600.0 / 72.0 / 2.0;
constexpr double kPointsToDots = 600.0 / 72.0;
constexpr double kMillimetresToPoints = 72.0 / 25.4;

}  // namespace

void CTreeListData::SplitChildrenLabel(const QString& label) {
  const qsizetype star = label.indexOf(u'*');
  m_strSonsCountPart1 = star < 0 ? label : label.left(star);
  m_strSonsCountPart2 = star < 0 ? QString() : label.mid(star + 1);
  m_strSonsCountPart3 = m_strSonsCountPart1;
  m_strSonsCountPart3.replace(u'子', u'女');
  m_strSonsCountPart4 = m_strSonsCountPart2;
  m_strSonsCountPart4.replace(u'子', u'女');
}

void CTreeListData::StoreConfigurationText(int number, const QString& text) {
  switch (number) {
    case 100: m_strSonsAfterMark = text; break;
    case 101: m_strBrothersAfterMark = text; break;
    case 102: m_strBrotherSeparator = text; break;
    case 103: m_strSpouseEndMark = text; break;
    case 104: m_strSpouseNameMark = text; break;
    case 105: m_strSonsBeforeMark = text; break;
    case 106:
      m_strSonsCountText = text;
      SplitChildrenLabel(text);
      break;
    case 107: m_strFormerNameLabel = text; break;
    case 108: m_strBirthDateLabel = text; break;
    case 109: m_strMemberNameLabel = text; break;
    case 110: m_strGenerationNameLabel = text; break;
    case 111: m_strCourtesyNameLabel = text; break;
    case 112: m_strMemorialDateLabel = text; break;
    case 113: m_strHomeAddressLabel = text; break;
    case 114: m_strBirthPlaceLabel = text; break;
    case 115: m_strBurialPlaceLabel = text; break;
    case 116: m_strSurname = text; break;
    case 117: m_strGenerationWord = text.isEmpty() ? QStringLiteral("世") : text; break;
    case 118: m_strStyleNameLabel = text; break;
    case 300: m_strBookNameFont = text; break;
    case 301: m_strTitleFont = text; break;
    case 302: m_strNameFont = text; break;
    case 303: m_strDateFont = text; break;
    case 304: m_strHallFont = text; break;
    default: break;
  }
}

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
    if (n < 100) m_printFields.push_back(row);
    else if (n <= 118 || (n >= 300 && n <= 304)) StoreConfigurationText(n, row.inter);
  }
  db.Close();
  LoadPrintSwitches();
}

void CTreeListData::LoadPrintSwitches() {
  m_nFan = Flag("CONTENT", "FAN", "", 49, "fan");
  LoadSimplifiedOutput(kKeyIni);
  m_nPrintSingle = Flag("CONTENT", "PRINT_SINGLE", "MULTI", 49, "SINGLE");
  m_nPrintAdobe = Flag("CONTENT", "PRINT_ADOBE", "1", 9, "1");
  if (m_nPrintAdobe == 1) m_nPrintSingle = 1;
  m_nPrintPage = Flag("CONTENT", "PRINT_PAGE", "0", 49, "1");
  m_nPrintGene = Flag("CONTENT", "PRINT_GENE", "0", 49, "1");
  m_nPrintDeletePage = Flag("PRINT", "PRINT_DELETE_PAGE", "0", 49, "1");
  m_nPrintName = Flag("PRINT", "PRINT_NAME", "0", 49, "1");
  m_nPrintWord2 = Flag("PRINT", "PRINT_WORD_2", "0", 49, "1");
  m_nChineseDate = Flag("PRINT", "CHINESE_DATE", "0", 49, "1");
  m_nWifeAddr = Flag("PRINT", "WIFE_ADDR", "0", 49, "1");
  m_nGeneLuoma = Flag("PRINT", "GENE_LUOMA", "0", 49, "1");
  m_nPrintPdf = Flag("PRINT", "PRINT_PDF", "0", 49, "1");
  m_nPrintKuang = Flag("PRINT", "PRINT_KUANG", "0", 49, "1");
  m_strBenameWidth = Measure("BENAME_WIDTH", "80", kPointsToHalfDots);
  m_strBenameHeight = Measure("BENAME_HEIGHT", "46", kPointsToHalfDots);
  m_strBenameWordDiffer = Measure("BENAME_WORD_DIFFER", "120", kMillimetresToPoints);
  m_strDateWidth = Measure("DATE_WIDTH", "80", kPointsToHalfDots);
  m_strTangWidth = Measure("TANG_WIDTH", "80", kPointsToHalfDots);
  m_strJuanWidth = Measure("JUAN_WIDTH", "28", kPointsToHalfDots);
  m_strFish = Read("PRINT", "FISH", "0", 9);
  m_strLineOut = Measure("LINE_OUT", "25", kPointsToDots);
  m_strLineInter = Measure("LINE_INTER", "15", kPointsToDots);
  m_strLineContent = Measure("LINE_CONTENT", "15", kPointsToDots);
  m_strGeneWidth = Measure("GENE_WIDTH", "15", kPointsToDots);
  m_strGeneHeight = Measure("GENE_HEIGHT", "0", kMillimetresToPoints);
  m_strGeneFontWidth = Measure("GENE_FONT_WIDTH", "50", kPointsToHalfDots);
  m_strWifeList = Read("PRINT", "WIFELIST", "0", 9);
  m_strWifeNum = Read("PRINT", "WIFE_NUM", "0", 9);
  m_strSon = Read("PRINT", "SON", "1", 9);
  m_strCheckNameSecond = Read("PRINT", "CHECK_NAME_SECOND", "1", 9);
  m_strPageNumerals = Read("PRINT", "PAGE", "0", 9);
  m_strLeftDiffer = Measure("LEFT_DIFFER", "0", kMillimetresToPoints);
  m_strLeftDiffer2 = Measure("LEFT_DIFFER_2", "0", kMillimetresToPoints);
  m_strLeftDifferPic = Measure("LEFT_DIFFER_PIC", "20", kMillimetresToPoints);
  m_strEllipse = Read("PRINT", "ELLIPSE", "0", 9);
  m_strEllipse2 = Read("PRINT", "ELLIPSE2", "0", 9);
  m_strTextPos = Read("PRINT", "TEXT_POS", "0", 9);
  m_strWordPos = Read("PRINT", "WORD_POS", "0", 9);
  m_nWordPos = static_cast<int>(LeadingNumber(m_strWordPos));
  m_strTopPos = Read("PRINT", "TOP_POS", "0", 9);
  m_nTopPos = static_cast<int>(LeadingNumber(m_strTopPos));
  m_strSuPos = Read("PRINT", "SU_POS", "0", 9);
  m_nSuPos = static_cast<int>(LeadingNumber(m_strSuPos));
  m_strDifferColor = Read("PRINT", "DIFFER_COLOR", "0", 9);
  m_nListnumFan = Flag("PRINT", "LISTNUM_FAN", "0", 9, "1");
  m_nListnumSonPre = Flag("PRINT", "LISTNUM_SON_PRE", "0", 9, "1");
  m_nBename2 = Flag("CONTENT", "BENAME_2", "0", 9, "1");
  m_nPrintEnglish = Flag("PRINT", "PRINT_ENGLISH", "0", 9, "1");
  m_nPrintFemale = Flag("PRINT", "PRINT_FEMALE", "0", 9, "1");
  m_nPrintWordNext = Flag("PRINT", "PRINT_WORD_NEXT", "0", 9, "1");
  m_strCharset = Read("CONTENT", "CHARSET", "DEFAULT_CHARSET", 49);
  m_fWordDiffer2 = LeadingNumber(Read("PRINT", "WORD_DIFFER_2", "2.25", 49));
  m_fNameDiffer2 = LeadingNumber(Read("PRINT", "NAME_DIFFER_2", "2.25", 49));
  m_nSuTitleHeight = WToI(Read("PRINT", "SU_TITLE_HEIGHT", "0", 9));
  m_nPrintNameWord = WToI(Read("PRINT", "PRINT_NAME_WORD", "2", 9));
  m_nTitleCount = WToI(Read("PRINT", "TITLE_COUNT", "4", 9));
}

void CTreeListData::LoadContactLabel() {
  m_strContactLabel = IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                         QStringLiteral("通讯方式"), kKeyIni, 50);
}
