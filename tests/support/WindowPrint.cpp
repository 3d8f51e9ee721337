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

QAction* FindCommand(const QList<QAction*>& actions, const QString& text) {
  for (QAction* action : actions)
    if (action->isEnabled() && Plain(action->text()) == text) return action;
  for (QAction* action : actions)
    if (action->isEnabled() && Plain(action->text()).contains(text)) return action;
  return nullptr;
}

// The entry of that text, or "SUBMENU/ENTRY" for an entry whose text
// another submenu's entry shares.
QAction* MenuCommand(CMainFrame& frame, const QString& text) {
  QList<QAction*> actions;
  const qsizetype slash = text.indexOf(u'/');
  if (slash < 0) {
    CollectActions(frame.menuBar()->actions(), actions);
    return FindCommand(actions, text);
  }
  QList<QAction*> submenus;
  QList<QAction*> pending = frame.menuBar()->actions();
  while (!pending.isEmpty()) {
    QAction* action = pending.takeFirst();
    if (QMenu* menu = action->menu()) {
      if (Plain(action->text()) == text.left(slash)) CollectActions(menu->actions(), actions);
      pending << menu->actions();
    }
  }
  return FindCommand(actions, text.mid(slash + 1));
}

QRect GeometryIn(QWidget* widget, QWidget* dialog) {
  return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

QAbstractButton* ButtonByText(QDialog* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->isEnabled() && Plain(button->text()) == text) return button;
  return nullptr;
}

// The buttons of the Su and Ou forms that share the text 打印输出, by the
// group they stand in (the Ou forms' branch group: 世系分支打印).
QAbstractButton* NamedButton(QDialog* dialog, const QString& name) {
  static const std::pair<const char*, int> kById[] = {
      {"连续打印", 32948}, {"世系分支打印", 32949}, {"世系分支打印", 1253}, {"连续打印排版", 1247}, {"世系分支排版", 1249}};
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
  for (const char* text : {"打印输出", "打印家谱", "确定"})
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

// The label a user reads a control by: the text left of it on its row,
// else its own text.
QString LabelOf(QWidget* control, QDialog* dialog) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return Plain(button->text());
  const QRect at = GeometryIn(control, dialog);
  QString best;
  int bestDistance = std::numeric_limits<int>::max();
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (!label->isVisible() || Plain(label->text()).isEmpty()) continue;
    const QRect r = GeometryIn(label, dialog);
    const int dx = at.left() - r.right();
    if (std::abs(r.center().y() - at.center().y()) > at.height() || dx < -2 || dx >= bestDistance) continue;
    bestDistance = dx;
    best = Plain(label->text());
  }
  return best.isEmpty() ? control->objectName() : best;
}

// What each visible control shows: edit texts, ticks, list choices; the
// preset list itself is left out.
QList<std::pair<QWidget*, QString>> ShownValues(QDialog* dialog, const QComboBox* presets) {
  QList<std::pair<QWidget*, QString>> values;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisible() || w == presets || w->parentWidget() == presets) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !qobject_cast<QComboBox*>(w->parentWidget()))
      values.append({w, edit->text()});
    else if (auto* list = qobject_cast<QComboBox*>(w)) values.append({w, list->currentText()});
    else if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
      values.append({w, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
  }
  return values;
}

// Picks the preset list's first entry as a user does and reports what it
// changed in the form.
void CheckOpenedOnFirstPreset(QDialog* dialog, WindowPrintResult& result) {
  QComboBox* presets = nullptr;
  for (QComboBox* list : dialog->findChildren<QComboBox*>())
    if (list->isVisible() && list->count() > 0 && list->findText(QStringLiteral("普通设置")) >= 0) presets = list;
  if (!presets) return;
  result.presetShown = presets->currentText();
  const QList<std::pair<QWidget*, QString>> opened = ShownValues(dialog, presets);
  presets->setCurrentIndex(0);
  emit presets->activated(0);  // the form applies it at once
  const QList<std::pair<QWidget*, QString>> preset = ShownValues(dialog, presets);
  for (const auto& [control, value] : opened)
    for (const auto& [after, presetValue] : preset) {
      if (after != control || presetValue == value) continue;
      const QString label = LabelOf(control, dialog);
      // The body face is the genealogy's own, stored with its headings (the
      // font list's first face while none is stored), not a value of the
      // form's section.
      if (qobject_cast<QComboBox*>(control) && label.contains(QStringLiteral("字体"))) continue;
      result.presetChanges << label + QStringLiteral(": ") + value + QStringLiteral(" -> ") + presetValue;
    }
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
  bool working = false;      // the request's own work in the print dialog runs
};

void Step(Session& s) {
  if (s.working) return;
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) return;
  if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
    if (s.request.workPrintDialog && !s.paperAsked) {
      s.working = true;
      s.request.workPrintDialog(print);
      s.working = false;
      if (!print->isVisible()) return;
    }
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
    if (s.request.checkPreset) CheckOpenedOnFirstPreset(dialog, s.result);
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

}  // namespace

void OpenGenealogyAndSelect(CMainFrame& frame, const WindowPrintRequest& request) {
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


// The queue chosen in the dialog's own printer list, as CUPS gives it;
// false when the list does not hold it.
bool SelectQueue(QPrintDialog* dialog, const QString& queue) {
  if (queue.isEmpty()) return false;
  for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
    const int index = list->findText(queue);
    if (index < 0) continue;
    list->setCurrentIndex(index);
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
    // The printer, then its page set-up, as a user goes: choosing another
    // printer puts the page set-up back to that printer's own paper. The
    // dialog is answered when the set-up has closed.
    SelectQueue(dialog, request.queue);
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
  const bool listed = SelectQueue(dialog, request.queue);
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
  OpenGenealogyAndSelect(frame, request);
  QAction* action = request.commandId ? nullptr : MenuCommand(frame, request.command);
  // A command sent by id is one the window has a handler for.
  result.commandFound = action != nullptr || (request.commandId != 0 && frame.Router().IsAvailable(request.commandId));
  if (!result.commandFound) return result;

  // Every job is counted, with its pages, on its way to the queue or file.
  PrintSpooler counting;
  const auto inner = CurrentPrintSpooler().submit;
  counting.submit = [inner, &result, countPages = request.countPages](const PrintJob& job) {
    ++result.jobs;
    result.media << MediaOfPaper(job.paper) + (IsLandscapePaper(job.paper) ? QStringLiteral(" landscape") : QStringLiteral(" portrait"));
    if (countPages) result.pages += PdfPageCount(job.pdfPath);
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
  if (action) action->trigger();
  else frame.SendCommand(request.commandId);
  timer.stop();
  SetPrintSpooler(previous);
  return result;
}
