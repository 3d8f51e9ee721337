/*
 * Serves member rows to a view straight from one vector, which SetRows swaps as a whole.
 */
#include "tools/MemberListModel.h"

MemberListModel::MemberListModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)) {}

// The swap must stay between the two reset calls, or views would keep indexes into the old rows.
void MemberListModel::SetRows(MemberListRows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// A valid parent is a cell, and cells have no children in a flat table.
int MemberListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemberListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

// Rows are checked here; a column out of range reads as empty text through value().
QVariant MemberListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || size_t(index.row()) >= rows_.size()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  return rows_[size_t(index.row())].value(index.column());
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return titles_.value(section);
}
