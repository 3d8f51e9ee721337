#pragma once
#include <QAbstractTableModel>
#include <QStringList>

#include "tools/MemberList.h"

// The rows of a member table (the member list tab, the member query) as a
// table model: views show 100,000 rows without an item per cell.
class MemberListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit MemberListModel(QStringList titles, QObject* parent = nullptr);

  // Replaces every row (the table is emptied first).
  void SetRows(MemberListRows rows);
  const MemberListRows& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QStringList titles_;
  MemberListRows rows_;
};
