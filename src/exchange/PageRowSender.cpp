#include "exchange/PageRowSender.h"

#include <QRegularExpression>

#include "exchange/AdoConnection.h"

namespace {

const char kColumns[] =
    "fid, id, number, parent_id, name, wife, content, page, pre , row , daid, xiat, address , "
    "number_txt, number_status , title , bei , father, page_title , shang, xia , sort , "
    "name_status , shang_page, xia_page , jiguan";

QStringList ColumnNames() {
  QStringList names = QString::fromLatin1(kColumns).split(u',');
  for (QString& name : names) name = name.trimmed();
  return names;
}

// 80 rows of 26 values stay below SQL Server's 2,100 parameters.
constexpr int kRowsPerValuesInsert = 80;
// About a megabyte of text a statement; larger ones are no faster.
constexpr int kRowsPerArrayInsert = 5000;

QString ValuesInsertSql(int rows) {
  QString sql = QStringLiteral("insert into zp_people ( %1)  values ").arg(QLatin1String(kColumns));
  const QString row = QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  for (int i = 0; i < rows; ++i) sql += (i ? QStringLiteral(",") : QString()) + row;
  return sql;
}

// The arrays are unnested side by side in the select list, which the server
// runs without first storing each column's rows as a FROM function would.
QString ArrayInsertSql(const QStringList& arrayTypes) {
  QStringList columns;
  for (const QString& type : arrayTypes) columns << QStringLiteral("unnest(?::%1[])").arg(type);
  return QStringLiteral("insert into zp_people ( %1)  select %2")
      .arg(QLatin1String(kColumns), columns.join(QStringLiteral(", ")));
}

// The type of each inserted column of the server's zp_people, without length
// or precision so that the column itself still checks them on assignment;
// empty when the table or a column is not found.
QStringList ServerColumnTypes(CAdoConnection& connection) {
  NetResult result;
  if (!connection.Query(QStringLiteral("select attname, format_type(atttypid, null) from"
                                       " pg_attribute where attrelid = to_regclass('zp_people')"
                                       " and attnum > 0 and not attisdropped"),
                        {}, result))
    return {};
  QStringList types;
  for (const QString& name : ColumnNames()) {
    size_t row = 0;
    while (row < result.rows.size() && result.Text(row, 0) != name) ++row;
    if (row == result.rows.size()) return {};
    // The type names go into the statement's text: only plain names are
    // taken, anything else sends the rows as values.
    const QString type = result.Text(row, 1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
    if (!plain.match(type).hasMatch()) return {};
    types << type;
  }
  return types;
}

}  // namespace

PageRowForm PreferredPageRowForm(const CAdoConnection& connection) {
  return connection.IsPostgreSql() ? PageRowForm::ColumnArrays : PageRowForm::Values;
}

CPageRowSender::CPageRowSender(CAdoConnection& connection, PageRowForm form)
    : connection_(connection), form_(form) {
  if (form_ == PageRowForm::ColumnArrays) arrayTypes_ = ServerColumnTypes(connection_);
  if (arrayTypes_.isEmpty()) form_ = PageRowForm::Values;
  else columns_.resize(size_t(arrayTypes_.size()));
}

bool CPageRowSender::Add(const SqlArgs& row) {
  if (form_ == PageRowForm::ColumnArrays) {
    for (size_t c = 0; c < columns_.size() && c < row.size(); ++c) columns_[c].Append(row[c]);
  } else {
    values_.insert(values_.end(), row.begin(), row.end());
  }
  const int batch = form_ == PageRowForm::ColumnArrays ? kRowsPerArrayInsert : kRowsPerValuesInsert;
  return ++rows_ < batch || Send();
}

bool CPageRowSender::Finish() { return rows_ == 0 || Send(); }

bool CPageRowSender::Send() {
  bool ok = false;
  if (form_ == PageRowForm::ColumnArrays) {
    SqlArgs arrays;
    for (CPostgresArrayLiteral& column : columns_) arrays.emplace_back(column.Take());
    ok = connection_.Execute(ArrayInsertSql(arrayTypes_), arrays);
  } else {
    ok = connection_.Execute(ValuesInsertSql(rows_), values_);
    values_.clear();
  }
  rows_ = 0;
  return ok;
}
