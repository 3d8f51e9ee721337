#include "convert/EraTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <limits>

#include "convert/ConvertMessages.h"
#include "convert/YearConversion.h"
#include "convert/EraDataFile.h"
#include "platform/NumberParse.h"

namespace {

// Years a data line may name; anything wider is a damaged line, and would
// overflow the span arithmetic or list billions of years.
constexpr int kYearLimit = 9999;

// A year field must hold a number: optional blanks and sign, then a digit.
// A field without one makes the whole line malformed.
bool HoldsYear(const QString& field) {
  int i = 0;
  while (i < field.size() && field[i].isSpace()) ++i;
  if (i < field.size() && (field[i] == u'+' || field[i] == u'-')) ++i;
  if (i >= field.size() || field[i] < u'0' || field[i] > u'9') return false;
  const int year = WToI(field);
  return year >= -kYearLimit && year <= kYearLimit;
}

// A field that holds a year and nothing else.
bool IsPlainYear(const QString& field) {
  static const QRegularExpression kYear(QStringLiteral("^\\s*[+-]?\\d{1,4}\\s*$"));
  return kYear.match(field).hasMatch() && HoldsYear(field);
}

QString TrimRight(const QString& text) {
  int end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  return text.left(end);
}

// Floor modulo, so that years before 4 (and before the common era) still
// get their place in the sixty-year cycle.
int CycleIndex(int year, int length) {
  const long long r = (static_cast<long long>(year) - 4) % length;
  return static_cast<int>(r < 0 ? r + length : r);
}

}  // namespace

bool CEraTable::Load() { return ReadDataFile(EraDataFilePath()); }

bool CEraTable::ReadDataFile(const QString& path) {
  QFile file(path);
  // A file that is missing, a folder in its place, or a file that cannot be
  // opened all leave the table empty; the user is told each time.
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    ShowConvertMessage(kEraFileMissingText);
    return false;
  }
  // The file is in the Chinese code page; GB18030 reads every GBK byte
  // sequence the same way. Lines are read whole, however long.
  QStringDecoder decoder("GB18030");
  bool text = true;
  while (!file.atEnd()) {
    const QByteArray bytes = file.readLine();
    if (bytes.isEmpty()) break;
    if (bytes.contains('\0')) text = false;
    ParseLine(decoder.decode(bytes));
  }
  // A damaged file would otherwise answer every year with nothing at all.
  if (!text || decoder.hasError() || eras_.isEmpty()) {
    eras_.clear();
    dynasties_.clear();
    damaged_ = true;
    ShowConvertMessage(kEraFileDamagedText);
    return false;
  }
  return true;
}

void CEraTable::ParseLine(const QString& raw) {
  const QString line = raw.trimmed();
  if (line.isEmpty()) return;

  if (line.startsWith(u'[')) {
    int begin = 0;
    while (begin < line.size() && line[begin] == u'[') ++begin;
    int end = line.size();
    while (end > begin && line[end - 1] == u']') --end;
    dynasties_ << line.mid(begin, end - begin);
    return;
  }
  if (line.startsWith(QStringLiteral("//"))) return;

  // name|first year|last year| ... ; anything after the third bar is a note.
  const QStringList fields = line.split(u'|');
  if (fields.size() < 4) return;
  const QString name = TrimRight(fields[0]);
  if (name.isEmpty() || !HoldsYear(fields[1]) || !HoldsYear(fields[2])) return;
  // An era above every dynasty line has no dynasty to belong to.
  if (dynasties_.isEmpty()) return;
  const int dynasty = static_cast<int>(dynasties_.size()) - 1;
  if (dynasty > std::numeric_limits<uint16_t>::max()) return;

  EraEntry era;
  era.name = name;
  era.firstYear = WToI(fields[1].trimmed());
  era.lastYear = WToI(fields[2].trimmed());
  era.dynastyIndex = static_cast<uint16_t>(dynasty);
  // A fourth field of digits alone, not after the first year, is the year the
  // era's count starts; any other text there is a note.
  era.countFrom = era.firstYear;
  if (fields.size() >= 5 && IsPlainYear(fields[3])) {
    const int start = WToI(fields[3].trimmed());
    if (start <= era.firstYear) era.countFrom = start;
  }
  eras_.push_back(era);
}

QString CEraTable::CycleName(int year) {
  static const char16_t* const kStems[] = {u"甲", u"乙", u"丙", u"丁", u"戊",
                                           u"己", u"庚", u"辛", u"壬", u"癸"};
  static const char16_t* const kBranches[] = {u"子", u"丑", u"寅", u"卯", u"辰", u"巳",
                                              u"午", u"未", u"申", u"酉", u"戌", u"亥"};
  return QString::fromUtf16(kStems[CycleIndex(year, 10)]) +
         QString::fromUtf16(kBranches[CycleIndex(year, 12)]);
}

void CEraTable::FindEras(int year, QStringList& out) const {
  if (year < 25 || year > 1911) return;
  for (const EraEntry& era : eras_) {
    if (year < era.firstYear || year > era.lastYear) continue;
    QString dynasty = DynastyName(era.dynastyIndex);
    const int bracket = dynasty.indexOf(u'(');
    if (bracket > 0) dynasty.truncate(bracket);
    out << WesternYearLine(year, dynasty + era.name, era.YearNumber(year));
  }
}
