#pragma once
#include <QString>

class CTreeListData;

// The warnings a command shows when it needs an open genealogy and none is
// open (caption "提示", warning icon, OK button). Three blanks stand before
// the exclamation mark.
inline const QString kWarnOpenGenealogy = QStringLiteral("请打开家谱   !");
inline const QString kWarnNewOrOpenClanBook = QStringLiteral("请先新建或打开族谱   !");
inline const QString kWarnOpenClanBookFirst = QStringLiteral("请先打开族谱   !");
inline const QString kWarnNewOrOpenGenealogy = QStringLiteral("请新建或打开家谱   !");
inline const QString kWarningCaption = QStringLiteral("提示");

// True when the tree holds an open genealogy. Otherwise shows `warning` and
// returns false; a null tree counts as no genealogy.
bool RequireOpenGenealogy(const CTreeListData* tree, const QString& warning);

// The warning the main frame's command `id` (its own commands and its dialog
// launchers) shows without an open genealogy; empty when it needs none.
QString OpenGenealogyWarning(int id);
