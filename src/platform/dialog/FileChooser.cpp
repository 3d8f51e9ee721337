#include "platform/dialog/FileChooser.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>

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

}  // namespace

QString ChooseExistingFile(QWidget* parent, const QString& folder, const QString& filter) {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent, QString(), folder.isEmpty() ? WorkingFolder() : folder, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}
