/*
 * Validates what is typed on the member page without touching the database or showing anything.
 * The length check walks a fixed table and stops at the first field that is too long, while the
 * two parsers share one strict digit reader and differ in the range they accept. An empty optional
 * means no problem from the length check but unusable text from the parsers.
 */
#include "forms/MemberChecks.h"

#include <vector>

namespace {

struct LengthLimit {
  QString MemberFields::*field;
  int limit;  // this many characters or more are refused
  const char* message;
};

// In the order the page checks them.
const std::vector<LengthLimit>& LengthLimits() {
  static const std::vector<LengthLimit> limits = {
      {&MemberFields::sename, 10, "字辈10个汉字, 请减少！"},
      {&MemberFields::brother, 100, "兄弟100个汉字, 请减少！"},
      {&MemberFields::sister, 100, "姐妹100个汉字, 请减少！"},
      {&MemberFields::bdate, 50, "出生日期50个汉字, 请减少！"},
      {&MemberFields::date2, 50, "纪念日期50个汉字, 请减少！"},
      {&MemberFields::ad, 150, "居住地址150个汉字, 请减少！"},
      {&MemberFields::ad2, 150, "安葬地址150个汉字, 请减少！"},
      {&MemberFields::happy, 150, "出生地址150个汉字, 请减少！"},
      {&MemberFields::live, 50, "通讯50个汉字, 请减少！"},
      {&MemberFields::love, 50, "民族50个汉字, 请减少！"},
      {&MemberFields::hight, 50, "籍贯50个汉字, 请减少！"},
      {&MemberFields::weight, 50, "曾用名50个汉字, 请减少！"},
      {&MemberFields::face, 50, "号50个汉字, 请减少！"},
      {&MemberFields::name2, 50, "字50个汉字, 请减少！"},
      {&MemberFields::study, 50, "学历50个汉字, 请减少！"},
      {&MemberFields::guan, 50, "职业50个汉字, 请减少！"},
      {&MemberFields::son2, 10, "继嗣10个汉字, 请减少！"},
      {&MemberFields::memo, 5000, "其他信息5000个汉字, 请减少！"},
  };
  return limits;
}

// A whole number written in ASCII digits, blanks around it allowed.
std::optional<int> ParseWholeNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  // Nine digits at most, so the largest value, 999999999, fits an int; ten digits are refused even
  // when the number is small, as in 0000000001.
  if (trimmed.isEmpty() || trimmed.size() > 9) return std::nullopt;
  for (const QChar c : trimmed)
    if (c < u'0' || c > u'9') return std::nullopt;
  return trimmed.toInt();
}

}  // namespace

std::optional<QString> FirstLengthProblem(const MemberFields& fields) {
  // Table order decides which message wins when several fields are too long. size() counts UTF-16
  // units, so a character outside the Basic Multilingual Plane counts twice.
  for (const LengthLimit& limit : LengthLimits())
    if ((fields.*limit.field).size() >= limit.limit) return QString::fromUtf8(limit.message);
  return std::nullopt;
}

std::optional<int> ParseGeneration(const QString& text) {
  const std::optional<int> gene = ParseWholeNumber(text);
  if (!gene || *gene <= 0) return std::nullopt;
  return gene;
}

std::optional<int> ParseRankCode(const QString& code) {
  QString digits = code.trimmed();
  const bool negative = digits.startsWith(u'-');
  // Only one minus is taken off: "-3" gives -3, while "--3" leaves "-3" for the digit reader,
  // which refuses it.
  if (negative) digits.remove(0, 1);
  const std::optional<int> value = ParseWholeNumber(digits);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}
