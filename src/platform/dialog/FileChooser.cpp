#include "platform/dialog/FileChooser.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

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

// Leaves out the copies a writer has not finished (a backup's ".partial"
// and its journal): half a database is nothing to open or restore.
class FinishedFilesOnly final : public QSortFilterProxyModel {
 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QModelIndex index = files->index(row, 0, parent);
    return files->isDir(index) || PartialCopyName(files->fileName(index)).isEmpty();
  }
};

// "*.*" names every file, as on the system the filters were written for;
// here it would leave out every name without a dot (the backups among them).
QString EveryFileAsStar(QString filter) {
  static const QRegularExpression kEveryFile(QStringLiteral("(?<=[(; ])\\*\\.\\*(?=[); ])"));
  return filter.replace(kEveryFile, QStringLiteral("*"));
}

}  // namespace

QString ChooseExistingFile(QWidget* parent, const QString& folder, const QString& filter) {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent, QString(), folder.isEmpty() ? WorkingFolder() : folder, EveryFileAsStar(filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  dialog.setProxyModel(new FinishedFilesOnly);  // the dialog takes it
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}
