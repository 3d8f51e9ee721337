#pragma once
#include <QString>
#include <span>

#include "store/PrintConfig.h"

// The key.ini settings of the print configuration, in the order they are
// read, with the default every print style sees when the file, section or
// key is missing, and the way each is held once read. The loader and every
// listing of the configuration walk this one table.

enum class PrintKeyKind {
  Flag,        // int: 1 when the text equals `on` exactly (case counts), else 0
  Text,        // the text as read
  Measure,     // the leading number x factor, truncated toward zero, as decimal text
  TextAndInt,  // the text as read, and its leading number truncated as an int
  Double,      // the leading number
  Int,         // the leading integer
  Simplified,  // the process-wide simplified-output flag (theSimplifiedOutput), "jian"
};

struct PrintConfigKey {
  const char* section;
  const char* key;
  const char* fallback;
  int kept;  // characters of the value that survive the read
  PrintKeyKind kind;
  const char* on = nullptr;               // Flag: the one text that sets it
  double factor = 1;                      // Measure
  QString PrintConfig::*text = nullptr;   // Text, Measure, TextAndInt
  int PrintConfig::*integer = nullptr;    // Flag, Int, TextAndInt
  double PrintConfig::*number = nullptr;  // Double
  const char* integerName = nullptr;      // TextAndInt: the int's own name
};

std::span<const PrintConfigKey> PrintConfigKeys();

// A key's key.ini text put into `settings` as the loader holds it.
void HoldPrintKey(PrintConfig& settings, const PrintConfigKey& key, const QString& value);

// The value a key is held as, as text (a TextAndInt key: its text).
QString HeldValue(const PrintConfig& settings, const PrintConfigKey& key);

// The configuration texts of the infocfg rows numbered 100 to 118 and 300 to
// 304 (stored under 'normal'), each with the member that holds it.
struct PrintConfigText {
  int number;
  const char* rowName;
  QString PrintConfig::*text;
  const char* memberName;
};

std::span<const PrintConfigText> PrintConfigTexts();

// The number a key.ini measure or spacing is read as: the leading decimal
// number of the text (blanks, sign, digits, fraction), 0 when there is none.
double LeadingDecimal(const QString& text);
