#include "app/ListCtrlCl.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/SafeDocumentOpen.h"

namespace {

// Draws one cell as the coloured list wants it.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(CListCtrlCl* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    const int row = index.row();
    const int column = index.column();
    QRect fill = option.rect;
    if (column == 0) fill.setLeft(fill.left() - 2);
    QColor text;
    if (option.state & QStyle::State_Selected) {
      painter->fillRect(fill, option.palette.color(QPalette::Highlight));
      text = option.palette.color(QPalette::HighlightedText);
    } else {
      painter->fillRect(fill, list_->ColourRules().Background(row, column, list_->BackgroundColour()));
      text = list_->ColourRules().Text(row, column, list_->ItemTextColour());
    }
    const QChar code = column < list_->Header()->AlignmentCodes().size()
                           ? list_->Header()->AlignmentCodes().at(column)
                           : QChar(u'1');
    const QFont font = list_->ItemFont();
    QRect label = option.rect;
    label.setTop(label.top() + (label.height() - QFontMetrics(font).height()) / 2);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(label, AlignmentOfCode(code) | Qt::AlignTop,
                      DrawnCellText(index.data(Qt::DisplayRole).toString()));
    painter->restore();
  }

 private:
  CListCtrlCl* list_;
};

}  // namespace

CListCtrlCl::CListCtrlCl(QWidget* parent) : QTableWidget(parent), header_(new CHeaderCtrlCl(this)) {
  setHorizontalHeader(header_);
  verticalHeader()->hide();
  header_->setStretchLastSection(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setShowGrid(false);
  setWordWrap(false);
  setItemDelegate(new CellDelegate(this));
  background_ = palette().color(QPalette::Base);
  defaultRowHeight_ = verticalHeader()->defaultSectionSize();
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    OpenRowPicture();
    emit RowDoubleClicked(row);
  });
}

int CListCtrlCl::InsertColumn(int column, const QString& title, int format, int width, int) {
  header_->AddColumn(title, AlignmentCode(format));
  column = qBound(0, column, columnCount());
  insertColumn(column);
  setHorizontalHeaderItem(column, new QTableWidgetItem(title));
  if (width >= 0) setColumnWidth(column, width);
  return column;
}

void CListCtrlCl::SetHeaderBkColor(int red, int green, int blue, int step) {
  header_->SetBaseColour(red, green, blue, step);
}

void CListCtrlCl::SetHeaderHeight(float factor) {
  header_->SetHeightFactor(factor);
  updateGeometries();
}

void CListCtrlCl::SetHeaderFontHW(int height, int width) { header_->SetFontSize(height, width); }

void CListCtrlCl::SetHeaderTextColor(const QColor& colour) { header_->SetTextColour(colour); }

void CListCtrlCl::SetRowHeight(int height) {
  rowHeight_ = height;
  ApplyRowHeight();
}

int CListCtrlCl::DrawnRowHeight() const {
  if (rowHeight_ <= 0) return defaultRowHeight_;
  // The item face stands in for a smaller one; a row lower than its line
  // would cut the text off at both ends.
  return qMax(rowHeight_, QFontMetrics(ItemFont()).height());
}

void CListCtrlCl::ApplyRowHeight() {
  const int size = DrawnRowHeight();
  verticalHeader()->setMinimumSectionSize(qMin(size, verticalHeader()->minimumSectionSize()));
  verticalHeader()->setDefaultSectionSize(size);
  for (int row = 0; row < rowCount(); ++row) setRowHeight(row, size);
}

bool CListCtrlCl::SetTextColor(const QColor& colour) {
  textColour_ = colour;
  viewport()->update();
  return true;
}

void CListCtrlCl::SetFontHW(int height, int width) {
  fontHeight_ = height;
  fontWidth_ = width;
  ApplyRowHeight();
  viewport()->update();
}

QFont CListCtrlCl::ItemFont() const { return SizedFont(QStringLiteral("宋体"), fontHeight_, fontWidth_); }

void CListCtrlCl::SetColumnBkColor(int column, const QColor& colour) {
  rules_.AddColumnBackground(column, colour);
}
void CListCtrlCl::SetCellBkColor(int column, int row, const QColor& colour) {
  rules_.AddCellBackground(column, row, colour);
}
void CListCtrlCl::SetColumnTextColor(int column, const QColor& colour) {
  rules_.AddColumnText(column, colour);
}
void CListCtrlCl::SetCellTextColor(int column, int row, const QColor& colour) {
  rules_.AddCellText(column, row, colour);
}

void CListCtrlCl::SetBkColor(const QColor& colour) {
  background_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

void CListCtrlCl::SetExtendedStyle(bool fullRowSelect, bool gridLines) {
  setSelectionBehavior(fullRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setShowGrid(gridLines);
}

int CListCtrlCl::InsertItem(int row, const QString& text) {
  row = qBound(0, row, rowCount());
  insertRow(row);
  if (rowHeight_ > 0) setRowHeight(row, DrawnRowHeight());
  for (int column = 0; column < columnCount(); ++column)
    setItem(row, column, new QTableWidgetItem(column == 0 ? text : QString()));
  return row;
}

bool CListCtrlCl::SetItemText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
  if (QTableWidgetItem* it = item(row, column)) it->setText(text);
  else setItem(row, column, new QTableWidgetItem(text));
  return true;
}

QString CListCtrlCl::GetItemText(int row, int column) const {
  const QTableWidgetItem* it = item(row, column);
  return it ? it->text() : QString();
}

void CListCtrlCl::OpenRowPicture() {
  const QList<QTableWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return;
  const int row = selected.first()->row();
  // Columns 0, 2 and 1 hold the genealogy, the member and the file name.
  OpenStoredPicture(GetItemText(row, 0), GetItemText(row, 2), GetItemText(row, 1));
}
