#include "print/dialog/PrintDialogChooser.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "platform/DatabaseFileIdentity.h"
#include "platform/MessageService.h"
#include "platform/ReplacingFile.h"
#include "platform/dialog/FileChooser.h"

PrinterChoice ChoiceFromPrinter(const QPrinter& printer) {
  PrinterChoice choice;
  choice.name = printer.printerName();
  choice.copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  choice.paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
  if (printer.outputFormat() == QPrinter::PdfFormat) choice.outputFile = printer.outputFileName();
  return choice;
}

void OfferPaper(QPrinter& printer, const QSizeF& page) {
  // The paper is named by its upright size; the orientation turns it.
  const QSizeF upright(std::min(page.width(), page.height()), std::max(page.width(), page.height()));
  printer.setPageSize(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
  printer.setPageOrientation(IsLandscapePaper(page) ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString PaperName(const QSizeF& page) {
  const QSizeF upright(std::min(page.width(), page.height()), std::max(page.width(), page.height()));
  const QPageSize size(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  QString name = size.id() == QPageSize::Custom
                     ? QStringLiteral("%1×%2mm").arg(qRound(upright.width() * 25.4 / 72)).arg(qRound(upright.height() * 25.4 / 72))
                     : size.key().toLower();
  return name + (IsLandscapePaper(page) ? QStringLiteral("横向") : QStringLiteral("纵向"));
}

QString PaperRefusalText(const QSizeF& page) {
  return QStringLiteral("所选纸张小于版面，请选择%1纸张！").arg(PaperName(page));
}

std::optional<PrinterChoice> AcceptPaper(PrinterChoice choice, const QSizeF& page) {
  if (!PaperHoldsPage(choice.paper, page)) {
    // Cut pages would lose half a sheet without a word: nothing is sent.
    ShowMessage(PaperRefusalText(page), AppTitle(), MessageIcon::Warning);
    return std::nullopt;
  }
  // A file holds the pages on the form's own paper.
  if (!choice.outputFile.isEmpty()) choice.paper = page;
  return choice;
}

void ShowPaperIn(QWidget* setup, const QSizeF& page) {
  const QSizeF upright(std::min(page.width(), page.height()), std::max(page.width(), page.height()));
  const QPageSize wanted(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  for (QComboBox* sizes : setup->findChildren<QComboBox*>(QStringLiteral("pageSizeCombo")))
    for (int i = 0; i < sizes->count(); ++i) {
      const QPageSize size = sizes->itemData(i).value<QPageSize>();
      if (size.isValid() && size.isEquivalentTo(wanted)) {
        sizes->setCurrentIndex(i);
        break;
      }
    }
  const QString turn = IsLandscapePaper(page) ? QStringLiteral("landscape") : QStringLiteral("portrait");
  for (QRadioButton* radio : setup->findChildren<QRadioButton*>(turn)) radio->click();
}

bool IsDatabaseOutputFile(const QString& path) {
  return !path.isEmpty() && (IsDatabaseFileOrCompanion(path) || IsDatabaseName(path));
}

QString DatabaseOutputRefusalText() {
  return QStringLiteral("所选文件是当前数据库，不能作为输出文件，请换一个文件名！");
}

namespace {

// The dialog's own check of a typed output file opens it for appending, the
// database too when it is named there (any descriptor of it closed drops the
// record locks SQLite may hold). The output file is judged first, by the file
// itself, and a refused one never reaches that check: the dialog stays open
// for another name. Where the dialog is not built as expected, the choice is
// judged at once after the dialog, before anything is written.
void RefuseDatabaseOutputBeforeTheDialogsCheck(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!buttons || !field || dialog.metaObject()->indexOfMethod("_q_checkFields()") < 0) return;
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, field] {
    if (field->isEnabled() && IsDatabaseOutputFile(field->text())) {
      ShowMessage(DatabaseOutputRefusalText(), AppTitle(), MessageIcon::Warning);
      return;
    }
    QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
}

// The output file field completes names over a file system model of its
// own, and its "…" browser is Qt's save dialog: both would tell the files
// they list by their contents, opening and closing the database and its
// companions (and so dropping the record locks SQLite holds where the file
// system has no description locks). The completer is made to tell files by
// their names; the browser is the program's own file dialog, doing what
// Qt's did: the chosen name into the field, and print to a PDF file.
void TellOutputFilesByName(QPrintDialog& dialog) {
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!field) return;
  CompleteFileNamesByNameOnly(field->completer());
  auto* browser = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (!browser || !printers) return;
  QObject::disconnect(browser, &QToolButton::clicked, nullptr, nullptr);
  QObject::connect(browser, &QToolButton::clicked, &dialog, [&dialog, field, printers] {
    const QString chosen = ChooseFileToWrite(&dialog, QPrintDialog::tr("Print To File ..."), field->text());
    if (chosen.isEmpty()) return;
    field->setText(chosen);
    printers->setCurrentIndex(printers->count() - 1);  // print to a PDF file, the last entry
  });
}

// Watches the print dialog's own page set-up (its Properties) as it shows:
// it opens on the pages' paper, as the dialog itself does.
class PaperSetupWatch : public QObject {
 public:
  PaperSetupWatch(QDialog* printDialog, const QSizeF& page) : printDialog_(printDialog), page_(page) {
    qApp->installEventFilter(this);
  }
  ~PaperSetupWatch() override { qApp->removeEventFilter(this); }
  bool Shown() const { return shown_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || shown_) return false;
    auto* setup = qobject_cast<QDialog*>(watched);
    if (!setup || setup == printDialog_ || !Within(setup)) return false;
    shown_ = true;
    ShowPaperIn(setup, page_);
    return false;
  }

 private:
  bool Within(const QWidget* widget) const {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
      if (w == printDialog_) return true;
    return false;
  }
  QDialog* printDialog_;
  QSizeF page_;
  bool shown_ = false;
};

}  // namespace

void InstallPrintDialogChooser(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  PrintSpooler spooler;
  spooler.choose = [owner](const QSizeF& page) -> std::optional<PrinterChoice> {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    OfferPaper(printer, page);
    QPrintDialog dialog(&printer, owner.data());
    const PaperSetupWatch setup(&dialog, page);
    RefuseDatabaseOutputBeforeTheDialogsCheck(dialog);
    TellOutputFilesByName(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrinterChoice choice = ChoiceFromPrinter(printer);
    if (choice.name.isEmpty() && choice.outputFile.isEmpty()) return std::nullopt;
    if (IsDatabaseOutputFile(choice.outputFile)) {
      // Told why: the surface says nothing more, and nothing is written.
      ShowMessage(DatabaseOutputRefusalText(), AppTitle(), MessageIcon::Warning);
      choice.paperRefusal = DatabaseOutputRefusalText();
      return std::optional<PrinterChoice>(choice);
    }
    // Unless the user opened the page set-up, the paper is the one the
    // dialog opened on: accepting, the dialog would put in the queue's
    // default paper, which the user never saw.
    if (!setup.Shown()) choice.paper = page;
    const std::optional<PrinterChoice> accepted = AcceptPaper(choice, page);
    if (accepted) return accepted;
    // Told already why: the surface says nothing more.
    PrinterChoice refused = choice;
    refused.paperRefusal = PaperRefusalText(page);
    return std::optional<PrinterChoice>(refused);
  };
  SetPrintSpooler(std::move(spooler));
}
