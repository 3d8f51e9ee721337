#include "convert/dialog/ConvertDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "convert/dialog/ConvertAboutDlg.h"
#include "convert/dialog/ConvertControls.h"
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

namespace {

DialogTemplate MainWindowTemplate() {
  using K = ControlKind;
  return ConvertTemplate(
      CConvertDlg::IDD, QStringLiteral("纪年换算"), 420, 275,
      {
          {CConvertDlg::IDC_DYNASTY, K::ComboBox, {}, 72, 24, 126, 186},
          {CConvertDlg::IDC_QUERY, K::PushButton, QStringLiteral("查询"), 328, 21, 35, 14},
          {-1, K::GroupBox, QStringLiteral("中国古代纪年-->西元纪年"), 7, 7, 200, 261},
          {-1, K::Static, QStringLiteral("朝代与年号"), 18, 25, 51, 14},
          {CConvertDlg::IDC_YEAR_LIST, K::ListView, {}, 17, 169, 181, 91, kNoHeader},
          {-1, K::Static, QStringLiteral("查询结果"), 20, 155, 44, 13},
          {CConvertDlg::IDC_ERA_LIST, K::ListView, {}, 18, 41, 181, 110},
          {-1, K::GroupBox, QStringLiteral("西元纪年-->中国古代纪年"), 216, 7, 197, 261},
          {CConvertDlg::IDC_YEAR, K::Edit, {}, 227, 21, 95, 14},
          {CConvertDlg::IDC_RESULT_LIST, K::ListView, {}, 227, 54, 178, 206, kNoHeader},
          {-1, K::Static, QStringLiteral("查询结果"), 227, 40, 44, 12},
          {CConvertDlg::IDC_ABOUT, K::PushButton, QStringLiteral("关于"), 370, 21, 35, 14},
      });
}

}  // namespace

CConvertDlg::CConvertDlg(QWidget* parent, const QString& dataFile)
    : CTemplateDialog(MainWindowTemplate(), parent, ConvertProgramControl) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  // The combo box keeps its natural height; its table height is the drop list's.
  QComboBox* combo = dynastyCombo();
  combo->resize(combo->width(), qMin(combo->sizeHint().height(), Units().ToPixelsY(14)));
  // Enter in the year box runs the query: 查询 is the default button, so the
  // program no longer ends on Enter. Escape still closes it.
  Item<QPushButton>(IDC_QUERY)->setDefault(true);

  connect(combo, &QComboBox::activated, this, [this](int) { OnSelchangeDynasty(); });
  connect(eraList()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (current.isValid()) OnItemchangedEraList(current.row());
          });
  OnInitDialog(dataFile);
}

QComboBox* CConvertDlg::dynastyCombo() const { return Item<QComboBox>(IDC_DYNASTY); }
QTableWidget* CConvertDlg::eraList() const { return Item<QTableWidget>(IDC_ERA_LIST); }
QTableWidget* CConvertDlg::yearList() const { return Item<QTableWidget>(IDC_YEAR_LIST); }
QTableWidget* CConvertDlg::resultList() const { return Item<QTableWidget>(IDC_RESULT_LIST); }
QLineEdit* CConvertDlg::yearEdit() const { return Item<QLineEdit>(IDC_YEAR); }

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

void CConvertDlg::OnCommand(int id) {
  if (id == IDC_QUERY) OnQuery();
  else if (id == IDC_ABOUT) OnAbout();
}

void CConvertDlg::OnSelchangeDynasty() {
  const int dynasty = dynastyCombo()->currentIndex();
  if (dynasty < 0) return;
  QTableWidget* eras = eraList();
  eras->setRowCount(0);  // drops the rows, their selection and the current row
  eraRows_ = DynastyEraRows(table_, dynasty);
  const QVector<EraRow>& rows = eraRows_;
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
  const int firstNumber = row >= 0 && row < eraRows_.size() ? eraRows_[row].firstNumber : 1;
  FillLines(yearList(), EraYearLines(name, firstYear, span, firstNumber));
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
