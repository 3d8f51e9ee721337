#pragma once
#include <QString>
#include <functional>

class GenealogyData;
struct PrintConfig;

// Dates written with Arabic digits rewritten in Chinese numerals
// (1990-5-3 or 1990年5月3日 becomes 一九九〇年五月三日).
class CChineseDates {
 public:
  // Every digit of a year as its Chinese digit, 0 as 〇 (in place).
  static void YearDigitsToChinese(QString& text);
  // "1" or "01" to "12" as 一 to 十二; any other text stays (in place).
  static void MonthToChinese(QString& text);
  // "1" or "01" to "31" as 一 to 三十一; any other text stays (in place).
  static void DayToChinese(QString& text);
  // A date whose parts stand between separators: year, month, day. Empty
  // when the date already holds 年. An empty separator makes the whole text
  // the year.
  static QString ConvertSeparatedDate(const QString& separator, const QString& date);
  // A date marked with 年, 月 and 日; empty when it holds no 年.
  static QString ConvertMarkedDate(const QString& date);

  using Converter = std::function<QString(const QString& date)>;
  // Rewrites the birth and memorial dates of every member and spouse of the
  // open genealogy through `convert`, in one transaction; a date whose
  // conversion is empty keeps its text. The member maps are not changed.
  // False (nothing written) when the database cannot be reached or a write
  // fails.
  static bool UpdateGenealogyDates(const GenealogyData& tree, const Converter& convert);
  // The date dialog's batch: the same rewrite, then "更新信息成功" when the
  // dates were written, or the write failure (nothing changed) when not.
  static bool UpdateGenealogyDatesAndTell(const GenealogyData& tree, const Converter& convert);
};

// A whole number in Chinese numerals with unit words up to 万 (101 is
// 一百零一, 10 is 一十, 0 the empty text); a negative number gets 负.
QString IntegerToChineseNumerals(long long n);
