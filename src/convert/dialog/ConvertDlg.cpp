#include "convert/dialog/ConvertDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "convert/dialog/ConvertAboutDlg.h"
#include "convert/dialog/ConvertIcon.h"
#include "platform/NumberParse.h"
#include "convert/YearConversion.h"

namespace {

void SetColumns(QTableWidget* list, const QStringList& titles, int width) {
  list->setColumnCount(static_cast<int>(titles.size()));
  list->setHorizontalHeaderLabels(titles);
  for (int c = 0; c < titles.size(); ++c) list->setColumnWidth(c, width);
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

CConvertDlg::CConvertDlg(QWidget* parent, const QString& dataFile) : CTemplateDialog(parent) {
  BuildFromTemplate(QStringLiteral("纪年换算"), 420, 275,
                    {
                        {IDC_DYNASTY, ControlKind::DropList, nullptr, 72, 24, 126, 186},
                        {IDC_QUERY, ControlKind::Button, u"查询", 328, 21, 35, 14},
                        {0, ControlKind::GroupBox, u"中国古代纪年-->西元纪年", 7, 7, 200, 261},
                        {0, ControlKind::Label, u"朝代与年号", 18, 25, 51, 14},
                        {IDC_YEAR_LIST, ControlKind::ReportListNoHeader, nullptr, 17, 169, 181, 91},
                        {0, ControlKind::Label, u"查询结果", 20, 155, 44, 13},
                        {IDC_ERA_LIST, ControlKind::ReportList, nullptr, 18, 41, 181, 110},
                        {0, ControlKind::GroupBox, u"西元纪年-->中国古代纪年", 216, 7, 197, 261},
                        {IDC_YEAR, ControlKind::Edit, nullptr, 227, 21, 95, 14},
                        {IDC_RESULT_LIST, ControlKind::ReportListNoHeader, nullptr, 227, 54, 178, 206},
                        {0, ControlKind::Label, u"查询结果", 227, 40, 44, 12},
                        {IDC_ABOUT, ControlKind::Button, u"关于", 370, 21, 35, 14},
                    });
  // The combo box keeps its natural height; its table height is the drop list's.
  QComboBox* combo = dynastyCombo();
  combo->resize(combo->width(), qMin(combo->sizeHint().height(), units().ToY(14)));
  // Enter in the year box runs the query: 查询 is the default button, so the
  // program no longer ends on Enter. Escape still closes it.
  Control<QPushButton>(IDC_QUERY)->setDefault(true);

  connect(combo, &QComboBox::activated, this, [this](int) { OnSelchangeDynasty(); });
  connect(eraList()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (current.isValid()) OnItemchangedEraList(current.row());
          });
  connect(Control<QPushButton>(IDC_QUERY), &QPushButton::clicked, this, &CConvertDlg::OnQuery);
  connect(Control<QPushButton>(IDC_ABOUT), &QPushButton::clicked, this, &CConvertDlg::OnAbout);
  OnInitDialog(dataFile);
}

QComboBox* CConvertDlg::dynastyCombo() const { return Control<QComboBox>(IDC_DYNASTY); }
QTableWidget* CConvertDlg::eraList() const { return Control<QTableWidget>(IDC_ERA_LIST); }
QTableWidget* CConvertDlg::yearList() const { return Control<QTableWidget>(IDC_YEAR_LIST); }
QTableWidget* CConvertDlg::resultList() const { return Control<QTableWidget>(IDC_RESULT_LIST); }
QLineEdit* CConvertDlg::yearEdit() const { return Control<QLineEdit>(IDC_YEAR); }

void CConvertDlg::OnInitDialog(const QString& dataFile) {
  setWindowIcon(ConvertIcon());
  if (dataFile.isEmpty())
    table_.Load();
  else
    table_.ReadDataFile(dataFile);

  // The last dynasty is shown, but its eras only appear once one is chosen.
  QComboBox* combo = dynastyCombo();
  for (int i = 0; i < table_.DynastyCount(); ++i) combo->addItem(table_.DynastyName(i));
  if (combo->count() > 0) combo->setCurrentIndex(combo->count() - 1);

  QTableWidget* eras = eraList();
  eras->setShowGrid(true);
  eras->setSelectionBehavior(QAbstractItemView::SelectRows);
  SetColumns(eras, {QStringLiteral("皇帝年号"), QStringLiteral("起始时间"), QStringLiteral("时间跨度")},
             80);
  for (QTableWidget* list : {yearList(), resultList()}) {
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    SetColumns(list, {QStringLiteral("查询结果")}, 250);
  }
}

void CConvertDlg::OnSelchangeDynasty() {
  const int dynasty = dynastyCombo()->currentIndex();
  if (dynasty < 0) return;
  QTableWidget* eras = eraList();
  eras->setRowCount(0);  // drops the rows, their selection and the current row
  const QVector<EraRow> rows = DynastyEraRows(table_, dynasty);
  eras->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    eras->setItem(r, 0, Cell(rows[r].name));
    eras->setItem(r, 1, Cell(rows[r].firstYear));
    eras->setItem(r, 2, Cell(rows[r].span));
  }
}

void CConvertDlg::OnItemchangedEraList(int row) {
  QTableWidget* eras = eraList();
  auto text = [eras, row](int column) {
    const QTableWidgetItem* item = eras->item(row, column);
    return item ? item->text() : QString();
  };
  const QString name = text(0);
  const int firstYear = WToI(text(1));
  const int span = WToI(text(2));
  FillLines(yearList(), EraYearLines(name, firstYear, span));
}

void CConvertDlg::OnQuery() {
  yearText_ = yearEdit()->text();
  QStringList lines;
  if (RunWesternYearQuery(table_, yearText_, lines)) FillLines(resultList(), lines);
}

void CConvertDlg::OnAbout() {
  CConvertAboutDlg about(this);
  about.exec();
}

void CConvertDlg::FillLines(QTableWidget* list, const QStringList& lines) {
  list->setRowCount(0);
  list->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < lines.size(); ++r) list->setItem(r, 0, Cell(lines[r]));
}
