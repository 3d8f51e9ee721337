#include "WindowPrint.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "platform/dialog/TemplateDialog.h"
#include "print/PrintSpooler.h"
#include "store/TreeListData.h"
#include "tree/TreeList.h"

namespace {

// A control's text as the user reads it: without "&" marks and accelerators.
QString Plain(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  text.remove(u'&');
  return text.trimmed();
}

void CollectActions(const QList<QAction*>& actions, QList<QAction*>& out) {
  for (QAction* action : actions) {
    if (QMenu* menu = action->menu()) CollectActions(menu->actions(), out);
    else if (!action->isSeparator()) out << action;
  }
}

QAction* MenuCommand(CMainFrame& frame, const QString& text) {
  QList<QAction*> actions;
  CollectActions(frame.menuBar()->actions(), actions);
  for (QAction* action : actions)
    if (action->isEnabled() && Plain(action->text()) == text) return action;
  for (QAction* action : actions)
    if (action->isEnabled() && Plain(action->text()).contains(text)) return action;
  return nullptr;
}

QRect GeometryIn(QWidget* widget, QWidget* dialog) {
  return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

QAbstractButton* ButtonByText(QDialog* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->isEnabled() && Plain(button->text()) == text) return button;
  return nullptr;
}

// The Su form's buttons that share the text 打印输出, by the group they stand in.
QAbstractButton* NamedButton(QDialog* dialog, const QString& name) {
  static const std::pair<const char*, int> kById[] = {
      {"连续打印", 32948}, {"世系分支打印", 32949}, {"连续打印排版", 1247}, {"世系分支排版", 1249}};
  if (auto* form = qobject_cast<CTemplateDialog*>(dialog))
    for (const auto& [text, id] : kById)
      if (name == QString::fromUtf8(text))
        if (auto* button = qobject_cast<QAbstractButton*>(form->GetDlgItem(id)); button && button->isVisible())
          return button;
  if (QAbstractButton* button = ButtonByText(dialog, name)) return button;
  return nullptr;
}

QAbstractButton* PrintButton(QDialog* dialog, const QString& name) {
  if (!name.isEmpty()) return NamedButton(dialog, name);
  for (const char* text : {"打印输出", "确定"})
    if (QAbstractButton* button = ButtonByText(dialog, QString::fromUtf8(text))) return button;
  return nullptr;
}

QAbstractButton* CloseButton(QDialog* dialog) {
  for (const char* text : {"退出", "取消"})
    if (QAbstractButton* button = ButtonByText(dialog, QString::fromUtf8(text))) return button;
  return nullptr;
}

// The paper asked for, as a user picks it in the print dialog's page set-up
// (its Properties); for "print to file" also set on the printer, which the
// dialog's own accept would otherwise set.
QPageSize RequestedSize(const WindowPrintRequest& request) {
  return QPageSize(request.paper.compare(u"A3", Qt::CaseInsensitive) == 0 ? QPageSize::A3 : QPageSize::A4);
}

void ChoosePaperIn(QDialog* setup, const WindowPrintRequest& request) {
  const QPageSize size = RequestedSize(request);
  for (QComboBox* sizes : setup->findChildren<QComboBox*>(QStringLiteral("pageSizeCombo")))
    for (int i = 0; i < sizes->count(); ++i)
      if (sizes->itemData(i).value<QPageSize>().isEquivalentTo(size)) {
        sizes->setCurrentIndex(i);
        break;
      }
  const QString turn = request.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
  for (QRadioButton* radio : setup->findChildren<QRadioButton*>(turn)) radio->click();
}

bool WithinPrintDialog(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<const QPrintDialog*>(w)) return true;
  return false;
}

// The state of one run: the answers given to the modal dialogs as they open.
struct Session {
  const WindowPrintRequest& request;
  WindowPrintResult& result;
  QDialog* commandDialog = nullptr;
  int pressed = 0;       // buttons pressed so far
  bool running = false;  // a press has not returned yet
  bool closing = false;
  bool paperChosen = false;  // the print dialog's page set-up has been answered
  bool paperAsked = false;   // ... has been opened
};

void Step(Session& s) {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) return;
  if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
    // A paper asked for is chosen in the page set-up before the dialog is answered.
    const bool setsPaper = !s.request.paper.isEmpty() && !s.request.cancelPrint;
    if (setsPaper && !s.paperChosen) {
      if (!s.paperAsked) {
        ++s.result.printDialogs;
        s.paperAsked = true;
        AnswerPrintDialog(print, s.request, false);
      }
      return;
    }
    if (!setsPaper) ++s.result.printDialogs;
    if (AnswerPrintDialog(print, s.request, s.paperChosen)) s.result.queueListed = true;
    // A later print dialog of the run is answered anew.
    s.paperAsked = s.paperChosen = false;
    return;
  }
  if (WithinPrintDialog(dialog)) {
    ChoosePaperIn(dialog, s.request);
    s.paperChosen = true;
    dialog->accept();
    return;
  }
  if (!s.commandDialog) {
    s.commandDialog = dialog;
    s.result.dialogOpened = true;
    if (s.request.inspect) s.request.inspect(dialog);
    for (const auto& [label, value] : s.request.fields)
      if (!FillDialogField(dialog, label, value)) s.result.missingFields << label;
  }
  if (dialog != s.commandDialog) {
    // A dialog the run opens on its way (the chart's options): its OK.
    if (QAbstractButton* ok = ButtonByText(dialog, QStringLiteral("确定"))) ok->click();
    else dialog->accept();
    return;
  }
  if (s.running) return;
  const int presses = s.request.cancelDialog ? 1 : std::max<int>(1, int(s.request.buttons.size()));
  if (s.pressed < presses) {
    const QString name = s.request.buttons.value(s.pressed);
    ++s.pressed;
    QAbstractButton* button = s.request.cancelDialog ? CloseButton(dialog) : PrintButton(dialog, name);
    s.result.buttonFound = button != nullptr;
    if (!button) {
      dialog->reject();
      return;
    }
    // Pressed from the event loop, so this step returns and can answer the
    // dialogs the press opens.
    s.running = true;
    QTimer::singleShot(0, button, [button, &s] {
      button->click();
      s.running = false;
    });
    return;
  }
  // A form that stays open after its runs is closed as the user would (and
  // rejected should its close button not close it).
  QAbstractButton* close = s.closing ? nullptr : CloseButton(dialog);
  s.closing = true;
  if (close) close->click();
  else dialog->reject();
}

void OpenAndSelect(CMainFrame& frame, const WindowPrintRequest& request) {
  CTreeListData& data = frame.TreePane()->TreeData();
  if (!request.genealogy.isEmpty() && data.GenealogyName() != request.genealogy)
    data.OpenGenealogy(request.genealogy, data.OpenOptions());
  if (request.select.isEmpty()) return;
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), request.select);
  if (!item) return;
  data.Tree().SelectItem(item);
  if (auto* view = dynamic_cast<CTreeList*>(frame.TreePane())) view->NotifySelection();
  QApplication::processEvents();
}

}  // namespace

int PdfPageCount(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  if (!info.waitForFinished(60000) || info.exitCode() != 0) return 0;
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PdfText(const QString& path) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!text.waitForFinished(60000) || text.exitCode() != 0) return {};
  // Vertical columns come out a character a line: the blanks go.
  QString all = QString::fromUtf8(text.readAllStandardOutput());
  all.remove(QRegularExpression(QStringLiteral("\\s")));
  return all;
}

bool FillDialogField(QDialog* dialog, const QString& label, const QString& value) {
  for (QAbstractButton* box : dialog->findChildren<QAbstractButton*>()) {
    if (!box->isVisible() || !box->isCheckable() || Plain(box->text()) != label) continue;
    if (qobject_cast<QRadioButton*>(box)) {
      if (value == u"1") box->click();
    } else if (box->isChecked() != (value == u"1")) {
      box->click();
    }
    return true;
  }
  QLabel* found = nullptr;
  for (QLabel* text : dialog->findChildren<QLabel*>())
    if (text->isVisible() && Plain(text->text()) == label) found = text;
  if (!found) return false;
  // The edit or list beside the label: on its row, right of it (or just below).
  const QRect at = GeometryIn(found, dialog);
  QWidget* best = nullptr;
  int bestDistance = std::numeric_limits<int>::max();
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    const bool edit = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
    if (!w->isVisible() || !(edit || qobject_cast<QComboBox*>(w))) continue;
    const QRect r = GeometryIn(w, dialog);
    const int dy = std::abs(r.center().y() - at.center().y());
    const int dx = r.left() - at.left();
    int distance;
    if (dy <= at.height() && dx > 0) distance = dx + dy * 4;
    else if (r.top() >= at.bottom() - 2 && r.top() - at.bottom() < 30 && std::abs(r.left() - at.left()) < 20)
      distance = 1000 + (r.top() - at.bottom());
    else continue;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = w;
    }
  }
  if (auto* edit = qobject_cast<QLineEdit*>(best)) {
    edit->setText(value);
    emit edit->textEdited(value);
    return true;
  }
  if (auto* combo = qobject_cast<QComboBox*>(best)) {
    const int index = combo->findText(value);
    if (index >= 0) combo->setCurrentIndex(index);
    else if (combo->isEditable()) combo->setEditText(value);
    else return false;
    return true;
  }
  return false;
}


bool AnswerPrintDialog(QPrintDialog* dialog, const WindowPrintRequest& request, bool paperChosen) {
  if (request.cancelPrint) {
    dialog->reject();
    return false;
  }
  if (!request.paper.isEmpty() && !paperChosen) {
    // The page set-up first; the dialog is answered when it has closed.
    if (auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties")))
      QTimer::singleShot(0, properties, [properties] { properties->click(); });
    return false;
  }
  if (!request.file.isEmpty()) {
    QPrinter* printer = dialog->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(request.file);
    if (!request.paper.isEmpty()) {
      printer->setPageSize(RequestedSize(request));
      printer->setPageOrientation(request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    dialog->done(QDialog::Accepted);
    return false;
  }
  // The dialog's own printer list, as CUPS gives it.
  bool listed = false;
  for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
    const int index = list->findText(request.queue);
    if (index < 0) continue;
    list->setCurrentIndex(index);
    listed = true;
    break;
  }
  if (listed) {
    dialog->accept();
  } else {
    dialog->printer()->setPrinterName(request.queue);
    dialog->done(QDialog::Accepted);
  }
  return listed;
}

WindowPrintResult RunWindowPrint(CMainFrame& frame, const WindowPrintRequest& request) {
  WindowPrintResult result;
  OpenAndSelect(frame, request);
  QAction* action = MenuCommand(frame, request.command);
  result.commandFound = action != nullptr;
  if (!action) return result;

  // Every job is counted, with its pages, on its way to the queue or file.
  PrintSpooler counting;
  const auto inner = CurrentPrintSpooler().submit;
  counting.submit = [inner, &result](const PrintJob& job) {
    ++result.jobs;
    result.media << MediaOfPaper(job.paper) + (IsLandscapePaper(job.paper) ? QStringLiteral(" landscape") : QStringLiteral(" portrait"));
    result.pages += PdfPageCount(job.pdfPath);
    const bool queued = inner(job);
    if (!queued) ++result.refusedJobs;
    return queued;
  };
  const PrintSpooler previous = SetPrintSpooler(counting);

  Session session{request, result};
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&session] { Step(session); });
  timer.start();
  action->trigger();
  timer.stop();
  SetPrintSpooler(previous);
  return result;
}
