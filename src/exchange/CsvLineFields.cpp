/*
 * Checks a record's fields rule by rule, in order; the first breach sets the message and ends the
 * check.
 */
#include "exchange/CsvLineFields.h"

#include "platform/NumberParse.h"

bool ReadsAsNonZeroNumber(std::string_view utf8) { return WToIUtf8(utf8) != 0; }

bool CheckCsvFields(const std::vector<std::string_view>& fields, int line, const std::vector<CsvFieldRule>& rules,
                    const QString& contactLabel, QString* message,
                    const std::function<bool(std::string_view)>& known) {
  // %2 is replaced separately because a text may lack it, and arg would then warn.
  auto refuse = [&](const char* text) {
    *message = QString::fromUtf8(text).arg(line).replace(QStringLiteral("%2"), contactLabel);
    return false;
  };
  const std::size_t count = fields.size();
  for (std::size_t k = 0; k < rules.size(); ++k) {
    // Field k is followed by its comma when a further field exists.
    if (count < k + 2) return refuse(rules[k].missing);
    if (rules[k].notNumber && !ReadsAsNonZeroNumber(fields[k])) return refuse(rules[k].notNumber);
    if (rules[k].unknown && !(known && known(fields[k]))) return refuse(rules[k].unknown);
  }
  // With three rules exactly four fields pass, the fourth being the text after the last comma.
  if (count > rules.size() + 1) return refuse("第%1行,文件格式错误！");
  return true;
}
