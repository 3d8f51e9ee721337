#pragma once
#include <QString>

#include "word/WordOutputRun.h"

// The Word documents written beside the database rather than into file: the
// branch chart and the notable figures' text, each the template res/temp.docx
// filled and saved once as <working folder>/<genealogy>.docx through a
// temporary name. The failures are told as the other Word outputs tell
// them (no genealogy, a name leaving the folder, a missing template, a file
// not written); a written file is left to the caller to announce. Returns
// the written file's path, empty when nothing was written.
QString WriteWorkingFolderDocument(const QString& genealogy, const WordFiller& fill);
// <working folder>/<genealogy>.docx; empty when the name would leave the folder.
QString WorkingFolderDocumentPath(const QString& genealogy);

// The notable figures' 打印输出: the description typed into the document.
// "输出错误   !" and nothing written when the description is empty; the
// written file's path, under "提示", when it was written.
QString WriteFiguresDocument(const QString& genealogy, const QString& description);
