#pragma once
#include <QString>

#include "convert/EraTable.h"
#include "convert/YearConversion.h"
#include "platform/dialog/TemplateDialog.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

// The main window: on the left a dynasty and one of its eras give every
// year of the era; on the right a Western year gives its reign-era years.
class CConvertDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  enum {
    IDD = 102,
    IDC_DYNASTY = 1000,
    IDC_QUERY = 1001,
    IDC_YEAR_LIST = 1003,
    IDC_ERA_LIST = 1004,
    IDC_YEAR = 1005,
    IDC_RESULT_LIST = 1006,
    IDC_ABOUT = 1007,
  };

  // `dataFile` is the era data file; empty means the one beside the program.
  explicit CConvertDlg(QWidget* parent = nullptr, const QString& dataFile = QString());

  const CEraTable& table() const { return table_; }
  QComboBox* dynastyCombo() const;
  QTableWidget* eraList() const;
  QTableWidget* yearList() const;
  QTableWidget* resultList() const;
  QLineEdit* yearEdit() const;

  void OnSelchangeDynasty();
  void OnItemchangedEraList(int row);
  void OnQuery();
  void OnAbout();

 protected:
  void OnCommand(int id) override;

 private:
  void OnInitDialog(const QString& dataFile);
  static void FillLines(QTableWidget* list, const QStringList& lines);

  CEraTable table_;
  QVector<EraRow> eraRows_;  // the rows the era list shows
  QString yearText_;
};
