#include "exchange/CsvLineFields.h"

#include "platform/NumberParse.h"

bool ReadsAsNonZeroNumber(const QString& text) { return WToI(text) != 0; }

bool CheckCsvFields(const QStringList& fields, int line, const std::vector<CsvFieldRule>& rules,
                    const QString& contactLabel, QString* message,
                    const std::function<bool(const QString&)>& known) {
  auto refuse = [&](const char* text) {
    *message = QString::fromUtf8(text).arg(line).replace(QStringLiteral("%2"), contactLabel);
    return false;
  };
  const qsizetype count = fields.size();
  for (qsizetype k = 0; k < static_cast<qsizetype>(rules.size()); ++k) {
    // Field k is followed by its comma when a further field exists.
    if (count < k + 2) return refuse(rules[k].missing);
    if (rules[k].notNumber && !ReadsAsNonZeroNumber(fields.at(k))) return refuse(rules[k].notNumber);
    if (rules[k].unknown && !(known && known(fields.at(k)))) return refuse(rules[k].unknown);
  }
  if (count > static_cast<qsizetype>(rules.size()) + 1) return refuse("第%1行,文件格式错误！");
  return true;
}
