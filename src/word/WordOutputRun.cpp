/*
 * Runs one Word output from start to end: it checks the genealogy name, loads the template or
 * starts an empty document, lets the caller's function fill it, saves it and reports the result.
 * The path comes back only after a successful save.
 */
#include "word/WordOutputRun.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <optional>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"

WordWaitCursor::WordWaitCursor() {
  // Override cursors need a GUI application; under a plain QCoreApplication the cursor is left
  // alone.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown_ = true;
  }
}

WordWaitCursor::~WordWaitCursor() {
  // Qt stacks override cursors, so only one that was set here may be taken off.
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

QString WordOutputPath(const QString& genealogy) {
  return JoinInside(ResolvePath(QStringLiteral("file")), genealogy + QStringLiteral(".docx"));
}

QString WordTemplatePath(const QString& templateName) {
  return ResolvePath(QStringLiteral("res/") + templateName + QStringLiteral(".docx"));
}

std::optional<DocxDocument> LoadWordTemplate(const QString& templateName) {
  const QString path = WordTemplatePath(templateName);
  const QString shown = QStringLiteral("res/") + templateName + QStringLiteral(".docx");
  if (!QFileInfo(path).isFile()) {
    ShowMessage(QStringLiteral("文件不存在：") + shown);
    return std::nullopt;
  }
  std::optional<DocxDocument> document = DocxDocument::Load(path);
  if (!document) ShowMessage(QStringLiteral("文件已损坏，无法打开：") + shown);
  return document;
}

QString RunWordOutput(const QString& genealogy, const QString& templateName, const WordFiller& fill) {
  if (genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return {};
  }
  const QString path = WordOutputPath(genealogy);
  if (path.isEmpty() || !IsSafeFileNameComponent(genealogy)) {
    ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"));
    return {};
  }
  QString written;
  QString failure;
  {
    // Lives in its own block so that the normal cursor is back before the closing message appears.
    WordWaitCursor wait;
    std::optional<DocxDocument> document;
    if (templateName.isEmpty()) document.emplace();
    else document = LoadWordTemplate(templateName);
    // LoadWordTemplate has already told the user why, so no second message follows.
    if (!document) return {};
    DocxWriter writer(*document);
    if (fill) fill(writer);
    if (document->Save(path, &failure)) written = path;
  }
  if (written.isEmpty()) {
    ShowMessage(failure);
    return {};
  }
  ShowMessage(written, QStringLiteral("已生成， 文件保存到file目录 "));
  return written;
}
