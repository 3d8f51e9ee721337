#pragma once
#include <QStringList>
#include <vector>

#include "exchange/PostgresArrayLiteral.h"
#include "store/SqlValue.h"

class CAdoConnection;

// How the upload's rows reach zp_people.
enum class PageRowForm {
  // Inserts of many rows of bound values each: any server.
  Values,
  // One bound array per column, unnested by the server into rows: far fewer
  // and shorter statements to parse. PostgreSQL only.
  ColumnArrays,
};

// The form the connected server takes best.
PageRowForm PreferredPageRowForm(const CAdoConnection& connection);

// Sends the upload's rows into zp_people in batches, the values of each row in
// the order of the insert's columns (fid, id, number, parent_id, name, ...,
// jiguan). The same rows and values land in either form. Column arrays are
// typed as the server's own columns, looked up when the sender is made (make
// it before the transaction starts); without them it sends values.
class CPageRowSender {
 public:
  CPageRowSender(CAdoConnection& connection, PageRowForm form);

  PageRowForm Form() const { return form_; }
  // Takes one row, sending a full batch. The first refused statement shows
  // " error " and the statement, and false.
  bool Add(const SqlArgs& row);
  // Sends the rows still held.
  bool Finish();

 private:
  bool Send();

  CAdoConnection& connection_;
  PageRowForm form_;
  QStringList arrayTypes_;  // per column, for the arrays' casts
  int rows_ = 0;
  SqlArgs values_;                                 // Values
  std::vector<CPostgresArrayLiteral> columns_;     // ColumnArrays
};
