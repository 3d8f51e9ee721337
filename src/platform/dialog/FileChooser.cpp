#include "platform/dialog/FileChooser.h"

#include <QCompleter>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include "platform/DatabaseFileIdentity.h"
#include "platform/FileLocks.h"
#include "platform/WorkingFolder.h"

namespace {

// Icons and type names from the file's name and kind alone: the stock
// provider reads a file's first bytes where its name says nothing.
class NameOnlyIconProvider final : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return QFileIconProvider::icon(Drive);
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
  }
};

// One for the process: the models that use it may outlive any dialog.
NameOnlyIconProvider& NameOnlyIcons() {
  static auto* icons = new NameOnlyIconProvider;
  return *icons;
}

// Leaves out the copies a writer has not finished (a backup's ".partial"
// and its journal): half a database is nothing to open or restore; and,
// where asked, the working database and the files SQLite keeps beside it.
class OfferedFilesOnly final : public QSortFilterProxyModel {
 public:
  explicit OfferedFilesOnly(bool withoutDatabase) : withoutDatabase_(withoutDatabase) {}

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QModelIndex index = files->index(row, 0, parent);
    if (files->isDir(index)) return true;
    if (!PartialCopyName(files->fileName(index)).isEmpty()) return false;
    return !withoutDatabase_ || !IsDatabaseFileOrCompanion(files->filePath(index));
  }

 private:
  bool withoutDatabase_;
};

// "*.*" names every file, as on the system the filters were written for;
// here it would leave out every name without a dot (the backups among them).
QString EveryFileAsStar(QString filter) {
  static const QRegularExpression kEveryFile(QStringLiteral("(?<=[(; ])\\*\\.\\*(?=[); ])"));
  return filter.replace(kEveryFile, QStringLiteral("*"));
}

// Qt's own dialog (never the desktop's), telling files by their names.
void TellFilesByName(QFileDialog& dialog, bool withoutDatabase) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&NameOnlyIcons());
  dialog.setProxyModel(new OfferedFilesOnly(withoutDatabase));  // the dialog takes it
}

QString ChosenFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace

QString ChooseExistingFile(QWidget* parent, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, QString(), folder.isEmpty() ? WorkingFolder() : folder, EveryFileAsStar(filter));
  TellFilesByName(dialog, false);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  return ChosenFile(dialog);
}

QString ChooseFileToWrite(QWidget* parent, const QString& title, const QString& file) {
  QFileDialog dialog(parent, title, file.isEmpty() ? WorkingFolder() : file);
  TellFilesByName(dialog, true);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return ChosenFile(dialog);
}

void CompleteFileNamesByNameOnly(QCompleter* completer) {
  if (auto* files = completer ? qobject_cast<QFileSystemModel*>(completer->model()) : nullptr)
    files->setIconProvider(&NameOnlyIcons());
}
