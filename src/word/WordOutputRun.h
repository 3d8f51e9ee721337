#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "word/DocxWriter.h"

// One Word output from start to end: the template of the working folder's
// res (or the built-in empty document), the filler writing at the insertion
// point, and one save after it to file/<genealogy>.docx, made through a
// temporary name. The user is told the outcome:
//   no genealogy            "请先打开族谱   !" (nothing read or written)
//   template missing        "文件不存在：res/<template>.docx" (nothing written)
//   template unreadable     "文件已损坏，无法打开：res/<template>.docx" (nothing
//                           written): not a zip, or no content types,
//                           package relationships or document part
//   name leaving the folder "名称不能含有 / \ 或 .. ！"
//   the file not written    why, the cause and the path named (platform/WriteFailure.h)
//   written                 the file's path under "已生成， 文件保存到file目录 "
// The wait cursor shows while it runs and ends on every way out. Returns
// the written file's path, empty when nothing was written.
using WordFiller = std::function<void(DocxWriter&)>;
QString RunWordOutput(const QString& genealogy, const QString& templateName, const WordFiller& fill);

// The output file of a genealogy; empty when its name would leave `file`.
QString WordOutputPath(const QString& genealogy);
// The shipped template's path in the working folder's res.
QString WordTemplatePath(const QString& templateName);

// The shipped template (res/<templateName>.docx) read for filling; nothing,
// with the message of RunWordOutput for a missing or unreadable template,
// when it cannot be used.
std::optional<DocxDocument> LoadWordTemplate(const QString& templateName);

// Shows the wait cursor while it lives (when there is a screen to show it on).
class WordWaitCursor {
 public:
  WordWaitCursor();
  ~WordWaitCursor();
  WordWaitCursor(const WordWaitCursor&) = delete;
  WordWaitCursor& operator=(const WordWaitCursor&) = delete;

 private:
  bool shown_ = false;
};
