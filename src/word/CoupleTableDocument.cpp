#include "word/CoupleTableDocument.h"

#include <iterator>
#include <vector>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/WordOutputRun.h"

namespace {

const char* const kCoupleColumns[] = {"name", "name_f", "bdate_f", "date2_f", "father", "mother", "gene",
                                      "memo", "memo_f", "love",   "bdate",   "date2",   "ad",     "ad2",
                                      "listnum", "brother", "sister", "son", "study", "study_f"};

// The columns' places in kCoupleColumns.
enum CoupleColumn {
  kName, kNameF, kBdateF, kDate2F, kFather, kMother, kGene, kMemo, kMemoF, kLove,
  kBdate, kDate2, kAd, kAd2, kListnum, kBrother, kSister, kSon, kStudy, kStudyF, kCoupleColumnCount
};
static_assert(std::size(kCoupleColumns) == kCoupleColumnCount);

// The cells of one couple table: (row, column) and the text it takes.
struct CoupleCell {
  int row;
  int column;
  CoupleColumn first;   // the column written
  int second;           // with a second column (else -1): the two joined by "__"
};

const CoupleCell kCoupleCells[] = {
    {3, 2, kName, -1},          {3, 3, kNameF, -1},
    {4, 2, kBdate, kDate2},     {4, 3, kBdateF, kDate2F},
    {5, 2, kStudy, -1},         {5, 3, kStudyF, -1},
    {6, 2, kMemoF, -1},         {7, 2, kGene, -1},
    {7, 4, kListnum, -1},       {8, 2, kFather, -1},
    {8, 4, kMother, -1},        {9, 2, kBrother, -1},
    {9, 4, kSister, -1},        {10, 2, kSon, -1},
    {10, 3, kLove, -1},         {11, 2, kAd, -1},
    {12, 2, kMemo, -1},
};

// The couples' fields, read once: every field of every row one after the
// other in one string, so that many couples cost no more than their text.
class CoupleRows {
 public:
  void Add(const QString& field) {
    text_ += field;
    ends_.push_back(text_.size());
  }
  int Count() const { return int(ends_.size() / kCoupleColumnCount); }
  QString Field(int row, int column) const {
    const std::size_t i = std::size_t(row) * kCoupleColumnCount + std::size_t(column);
    const qsizetype from = i == 0 ? 0 : ends_[i - 1];
    return text_.mid(from, ends_[i] - from);
  }

 private:
  QString text_;
  std::vector<qsizetype> ends_;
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
  CoupleRows couples;
  const bool read = ForEachRow(kCoupleQuery, {source_.genealogy}, [&](CQXDataBase& db) {
    for (int column = 0; column < kCoupleColumnCount; ++column) {
      const QString value = db.GetString(kCoupleColumns[column]);
      couples.Add(column == kFather ? source_.PrintedFather(value) : value);
    }
  });
  if (!read) return;
  writer.TypeText(source_.genealogy);
  const int count = couples.Count();
  writer.RepeatBlock(count);
  for (int i = 0; i < count; ++i) {
    const int k = i + 1;
    // A replacement template narrower than the cells written is widened
    // at its end rather than losing them.
    if (writer.TableColumns(k) < 4) writer.WidenTable(k, 4, 4);
    const QByteArray member = source_.NamedPicture(couples.Field(i, kName));
    if (!member.isEmpty()) writer.AddCellPicture(k, 2, 1, member);
    const QByteArray spouse = source_.NamedPicture(couples.Field(i, kNameF));
    if (!spouse.isEmpty()) writer.AddCellPicture(k, 2, 2, spouse);
    for (const CoupleCell& cell : kCoupleCells) {
      // Dates as "%s__%s": birth, two underscores, death.
      QString text = couples.Field(i, cell.first);
      if (cell.second >= 0) text += QStringLiteral("__") + couples.Field(i, cell.second);
      writer.SetCellText(k, cell.row, cell.column, text);
    }
  }
}
