#include "styles/a3su/A3SuCommands.h"

#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuLayoutValues.h"

A3SuCommandSteps A3SuStepsOf(int command) {
  A3SuCommandSteps s;
  s.known = true;
  switch (command) {
    case kA3SuPrintContinuous:
    case kA3SuPrintBranch:
      s.branch = command == kA3SuPrintBranch;
      s.needsSelection = s.branch;
      s.needsRecordedPages = true;
      s.resetsIndexNumber = true;
      s.deletesPageTableInBiography = true;
      s.showsStatusHint = true;
      break;
    case kA3SuTypesetContinuous:
    case kA3SuTypesetBranch:
      s.branch = command == kA3SuTypesetBranch;
      s.needsSelection = s.branch;
      s.typesetPass = true;
      s.deletesPageTableAlways = true;
      s.doneMessage = QStringLiteral("排版成功，请重新打开打印窗口 ！ ");
      break;
    default:
      return {};
  }
  return s;
}

QString A3SuStatusHint() {
  return QStringLiteral(
      "温馨提示:点击左边世系图的节点,在右侧族人信息窗口完善族人其他信息;右击该节点修改,改动家族关系;"
      "右击该节点完成创建、修改、删除操作");
}

QString A3SuPdfWrittenMessage() { return QStringLiteral("输出文件 app.pdf， 文件保存到file目录！， "); }

std::vector<SuBlock> A3SuBlocks(const A3SuLayoutValues& v) {
  return v.biographyStyle ? SuDisjointBlocks(v.startGeneration, v.endGeneration)
                          : SuFiveGenerationBlocks(v.startGeneration, v.endGeneration);
}
