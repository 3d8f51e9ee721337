#include "app/NameEntry.h"

#include "platform/IniFile.h"

NameEntrySetup SetUpNameEntry(int mode, const QString& memberName, const QString& parentName,
                              CNameEntryTree* tree) {
  NameEntrySetup setup;
  setup.memberName = memberName;
  switch (mode) {
    case kNameEntryAddMember:
      setup.caption = QStringLiteral("新增族人");
      setup.fatherEditEnabled = false;
      setup.defaultGenerationBoxShown = true;
      if (tree && tree->DefaultGenerationNameFlag() == 1 && !parentName.isEmpty())
        setup.memberName = tree->ChildGenerationName(parentName);
      break;
    case kNameEntryModifyMember:
      setup.caption = QStringLiteral("修改族人");
      break;
    case kNameEntryFind:
      setup.caption = QStringLiteral("查找族人");
      setup.fatherEditEnabled = false;
      break;
    case kNameEntryAddEvent:
      setup.caption = QStringLiteral("增加纪事");
      setup.fatherEditEnabled = false;
      break;
    default:
      break;
  }
  setup.defaultGenerationBoxChecked = tree && tree->DefaultGenerationNameFlag() == 1;
  return setup;
}

void StoreDefaultGenerationChoice(bool checked, CNameEntryTree* tree) {
  IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("BENAME_2"),
                       checked ? QStringLiteral("1") : QStringLiteral("0"),
                       QStringLiteral(".\\key.ini"));
  if (tree) tree->SetDefaultGenerationNameFlag(checked ? 1 : 0);
}
