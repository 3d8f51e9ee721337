#include "word/CoupleTableDocument.h"

#include <map>
#include <vector>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/WordOutputRun.h"

namespace {

const char* const kCoupleColumns[] = {"name", "name_f", "bdate_f", "date2_f", "father", "mother", "gene",
                                      "memo", "memo_f", "love",   "bdate",   "date2",   "ad",     "ad2",
                                      "listnum", "brother", "sister", "son", "study", "study_f"};

// The cells of one couple table: (row, column) and the text it takes.
struct CoupleCell {
  int row;
  int column;
  const char* first;   // the column written
  const char* second;  // with a second column: the two joined by "__"
};

const CoupleCell kCoupleCells[] = {
    {3, 2, "name", nullptr},       {3, 3, "name_f", nullptr},
    {4, 2, "bdate", "date2"},  {4, 3, "bdate_f", "date2_f"},
    {5, 2, "study", nullptr},      {5, 3, "study_f", nullptr},
    {6, 2, "memo_f", nullptr},     {7, 2, "gene", nullptr},
    {7, 4, "listnum", nullptr},    {8, 2, "father", nullptr},
    {8, 4, "mother", nullptr},     {9, 2, "brother", nullptr},
    {9, 4, "sister", nullptr},     {10, 2, "son", nullptr},
    {10, 3, "love", nullptr},      {11, 2, "ad", nullptr},
    {12, 2, "memo", nullptr},
};

const QString kCoupleQuery = QStringLiteral(
    "select name,name_f,bdate_f,date2_f,father,mother,gene,memo,memo_f,love,bdate,date2,ad,ad2,listnum,brother,sister,"
    "son,study,study_f  from vwife1 where bname=? order by gene,name,marrylist ");

}  // namespace

QString CoupleTableDocument::WriteDocument() {
  return RunWordOutput(source_.genealogy, QStringLiteral("temp_wife"), [this](DocxWriter& writer) { Fill(writer); });
}

int CoupleTableDocument::CountCoupleRows() const {
  int rows = 0;
  if (!ForEachRow(kCoupleQuery, {source_.genealogy}, [&](CQXDataBase&) { ++rows; })) return 0;
  return rows;
}

void CoupleTableDocument::Fill(DocxWriter& writer) {
  // The rows are read once, so the copies made are the tables filled.
  std::vector<std::map<QString, QString>> couples;
  const bool read = ForEachRow(kCoupleQuery, {source_.genealogy}, [&](CQXDataBase& db) {
    std::map<QString, QString> row;
    for (const char* column : kCoupleColumns) row[QString::fromUtf8(column)] = db.GetString(column);
    row[QStringLiteral("father")] = source_.PrintedFather(row[QStringLiteral("father")]);
    couples.push_back(std::move(row));
  });
  if (!read) return;
  writer.TypeText(source_.genealogy);
  writer.RepeatBlock(int(couples.size()));
  for (size_t i = 0; i < couples.size(); ++i) {
    const int k = int(i) + 1;
    auto& row = couples[i];
    // A replacement template narrower than the cells written is widened
    // at its end rather than losing them.
    if (writer.TableColumns(k) < 4) writer.WidenTable(k, 4, 4);
    const QByteArray member = source_.NamedPicture(row[QStringLiteral("name")]);
    if (!member.isEmpty()) writer.AddCellPicture(k, 2, 1, member);
    const QByteArray spouse = source_.NamedPicture(row[QStringLiteral("name_f")]);
    if (!spouse.isEmpty()) writer.AddCellPicture(k, 2, 2, spouse);
    for (const CoupleCell& cell : kCoupleCells) {
      // Dates as "%s__%s": birth, two underscores, death.
      QString text = row[QString::fromUtf8(cell.first)];
      if (cell.second) text += QStringLiteral("__") + row[QString::fromUtf8(cell.second)];
      writer.SetCellText(k, cell.row, cell.column, text);
    }
  }
}
