#pragma once
#include <QTableWidget>

#include "app/HeaderCtrlCl.h"
#include "shell/ListColourRules.h"

// The report list of the list pages: rows drawn cell by cell with each
// column's alignment, the list's text colour and font and optional column
// and cell colours, under the banded header CHeaderCtrlCl. A page configures
// it once and then fills rows.
class CListCtrlCl : public QTableWidget {
  Q_OBJECT
 public:
  explicit CListCtrlCl(QWidget* parent = nullptr);

  // Appends the column's title and alignment code to the header and inserts
  // the column; returns its index.
  int InsertColumn(int column, const QString& title, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  void SetHeaderBkColor(int red, int green, int blue, int step);
  void SetHeaderHeight(float factor);
  void SetHeaderFontHW(int height, int width);
  void SetHeaderTextColor(const QColor& colour);
  void SetRowHeight(int height);
  bool SetTextColor(const QColor& colour);
  void SetFontHW(int height, int width);
  void SetColumnBkColor(int column, const QColor& colour);
  void SetCellBkColor(int column, int row, const QColor& colour);
  void SetColumnTextColor(int column, const QColor& colour);
  void SetCellTextColor(int column, int row, const QColor& colour);
  void SetBkColor(const QColor& colour);
  // Full-row selection and grid lines.
  void SetExtendedStyle(bool fullRowSelect, bool gridLines);

  // Row operations of a report list.
  int InsertItem(int row, const QString& text);
  bool SetItemText(int row, int column, const QString& text);
  QString GetItemText(int row, int column) const;
  int GetItemCount() const { return rowCount(); }
  void DeleteAllItems() { setRowCount(0); }

  CHeaderCtrlCl* Header() const { return header_; }
  const ListColourRules& ColourRules() const { return rules_; }
  QColor ItemTextColour() const { return textColour_; }
  QColor BackgroundColour() const { return background_; }
  QFont ItemFont() const;
  int RowHeight() const { return rowHeight_; }
  // The height rows are drawn at: the row height, but never lower than the
  // item face's line; the system's height for row height 0.
  int DrawnRowHeight() const;

  // The double-click on a row: the stored picture its columns 0, 2 and 1
  // name (genealogy, member, file name) is written to the bmp folder and
  // opened; nothing happens when no such picture is stored.
  void OpenRowPicture();

 signals:
  // A double-click on a row (after the list opened the row's picture).
  void RowDoubleClicked(int row);

 private:
  void ApplyRowHeight();

  CHeaderCtrlCl* header_;
  ListColourRules rules_;
  QColor textColour_ = Qt::black;
  QColor background_;
  int rowHeight_ = 0;
  int defaultRowHeight_ = 0;
  int fontHeight_ = 12;
  int fontWidth_ = 0;
};
