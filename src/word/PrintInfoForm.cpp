/*
 * Holds the values of a print dialog in plain fields and turns them into a Word document. Load
 * fills the edits from key.ini and the generation range, SetByLabel changes one control at a time,
 * and Output checks the generations, saves the two labels and passes the result of Options to the
 * document object. That object lives as long as the form, so successive outputs share it. The
 * generations stay text until Options converts them, which lets Output check what was typed.
 */
#include "word/PrintInfoForm.h"

#include "booktext/FormGenerations.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/SettingsWriteSet.h"

namespace {

const QString kKeyFile = QStringLiteral(".\\key.ini");
const QString kSection = QStringLiteral("EPRINT");

// A box arrives as text and is ticked by any non-zero number: 打印地址=1 ticks it, 打印地址=0 clears it.
bool Ticked(const QString& value) { return WToI(value) != 0; }

}  // namespace

PrintInfoForm::PrintInfoForm(CTreeListData& tree, const QString& genealogy, int mode, int lowestGeneration,
                             int highestGeneration)
    : mode(mode),
      lowestGeneration(lowestGeneration),
      highestGeneration(highestGeneration),
      documents_(tree, genealogy) {}

// Overwrites both labels, 字辈 and both generations, so it has to run before SetByLabel changes
// them; the boxes and 兄弟符号 keep their values.
void PrintInfoForm::Load() {
  addressLabel = IniFile::GetString(kSection, QStringLiteral("LIVE_ADDR"), QStringLiteral("家庭地址"), kKeyFile, 50);
  burialLabel = IniFile::GetString(kSection, QStringLiteral("MEMORY_ADDR"), QStringLiteral("葬于"), kKeyFile, 50);
  generationNameLabel = QStringLiteral("字辈");
  startGeneration = QString::number(lowestGeneration);
  endGeneration = QString::number(highestGeneration);
}

// Built anew from the current fields at each output. The generations are converted without a check
// here, so mode 1 relies on Output having refused bad text first.
ClanBookDataOptions PrintInfoForm::Options() const {
  ClanBookDataOptions options;
  options.biography.hideMother = hideMother;
  options.biography.hideGenerationName = hideGenerationName;
  options.biography.hideSpouses = hideSpouses;
  options.printAddress = printAddress;
  options.startGeneration = WToI(startGeneration);
  options.endGeneration = WToI(endGeneration);
  return options;
}

QString PrintInfoForm::Output() {
  // The generation document reads 起始世代 and 结束世代: a value that is no
  // whole number in the forms' range is refused before anything is written.
  // The tree document ignores both.
  if (mode == 1)
    if (const QString refusal = GenerationTextsRefusal(startGeneration, endGeneration); !refusal.isEmpty()) {
      ShowMessage(refusal);
      return {};
    }
  // Both labels reach key.ini in one write: a kill between them would leave
  // one new and one old.
  SettingsWriteSet labels;
  labels.SetValue(kKeyFile, kSection, QStringLiteral("LIVE_ADDR"), addressLabel);
  labels.SetValue(kKeyFile, kSection, QStringLiteral("MEMORY_ADDR"), burialLabel);
  // The document comes after the labels: when they cannot be saved, nothing is written and the
  // path is empty.
  if (!labels.Commit()) {
    ShowMessage(QStringLiteral("保存失败，数据未改变！"));
    return {};
  }
  if (mode == 1) return documents_.WriteGenerationDocument(Options());
  if (mode == 2) return documents_.WriteTreeDocument(Options());
  return {};
}

bool PrintInfoForm::SetByLabel(const QString& label, const QString& value) {
  // Each row pairs a control's label with the field it sets, and the label must match exactly. A
  // new control needs a row here or in the box table below, otherwise its label gives false.
  const std::pair<const char*, QString*> texts[] = {
      {"家庭住址显示", &addressLabel}, {"葬于显示", &burialLabel},    {"字辈显示", &generationNameLabel},
      {"兄弟符号", &brotherMark},      {"起始世代", &startGeneration}, {"结束世代", &endGeneration}};
  for (const auto& [name, field] : texts)
    if (label == QString::fromUtf8(name)) {
      *field = value;
      return true;
    }
  const std::pair<const char*, bool*> boxes[] = {{"隐藏配偶", &hideSpouses},
                                                 {"输出儿女", &outputChildren},
                                                 {"隐藏母亲", &hideMother},
                                                 {"隐藏字辈", &hideGenerationName},
                                                 {"打印地址", &printAddress}};
  for (const auto& [name, field] : boxes)
    if (label == QString::fromUtf8(name)) {
      *field = Ticked(value);
      return true;
    }
  return false;
}
