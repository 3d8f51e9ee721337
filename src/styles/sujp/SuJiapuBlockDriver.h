#pragma once
#include "vertical/SuLayoutDriver.h"

struct SuJiapuRunContext;

// The driver policies of the printing-house book's styles over the Su
// layout driver's folded-sheet form: 苏式带资料 and 苏式带世系 (世代紧凑 and
// 打印总世代 choose the compact forms), and 苏式普通.
SuDriverPolicy SuJiapuBlockDriverPolicy(const SuJiapuRunContext& context);
// `older`: 苏式普通's older driver, whose placement sets no 承 / 提 marks
// and no page-index records (its sheets take the older plain frames).
SuDriverPolicy SuJiapuPlainDriverPolicy(const SuJiapuRunContext& context, bool older = false);

// The heading of 苏式普通 over a member's first column: his parent and his
// rank, one form for every member.
QString SuJiapuPlainHeading(const GenealogyData& tree, const PrintConfig& config, const QString& name);
