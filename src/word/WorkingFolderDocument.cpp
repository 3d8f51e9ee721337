/*
 * Turns a genealogy's name into a .docx path in the working folder, lets the caller's callback
 * fill the template and saves the result there. The name is checked before the template is loaded,
 * and a path is returned only after a successful save. The figures' output uses the same writer,
 * adding its own checks and the closing message.
 */
#include "word/WorkingFolderDocument.h"

#include <optional>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"

QString WorkingFolderDocumentPath(const QString& genealogy) {
  if (!IsSafeFileNameComponent(genealogy)) return {};
  return JoinInside(WorkingFolder(), genealogy + QStringLiteral(".docx"));
}

QString WriteWorkingFolderDocument(const QString& genealogy, const WordFiller& fill) {
  if (genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return {};
  }
  const QString path = WorkingFolderDocumentPath(genealogy);
  if (path.isEmpty()) {
    ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"));
    return {};
  }
  // Kept outside the block so that the wait cursor has ended before a failed save opens its
  // message.
  bool saved = false;
  QString failure;
  {
    WordWaitCursor wait;
    std::optional<DocxDocument> document = LoadWordTemplate(QStringLiteral("temp"));
    // LoadWordTemplate has already told the user why.
    if (!document) return {};
    DocxWriter writer(*document);
    if (fill) fill(writer);
    saved = document->Save(path, &failure);
  }
  if (!saved) {
    ShowMessage(failure);
    return {};
  }
  return path;
}

QString WriteFiguresDocument(const QString& genealogy, const QString& description) {
  if (genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请先打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return {};
  }
  if (description.isEmpty()) {
    ShowMessage(QStringLiteral("输出错误   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return {};
  }
  const QString written =
      WriteWorkingFolderDocument(genealogy, [&](DocxWriter& writer) { writer.TypeText(description); });
  if (!written.isEmpty()) ShowMessage(written, QStringLiteral("提示"));
  return written;
}
