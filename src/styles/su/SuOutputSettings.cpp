#include "styles/su/SuOutputSettings.h"

#include "booktext/FormGenerations.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "settings/FormHeadings.h"
#include "settings/LayoutFormSteps.h"
#include "store/QXDataBase.h"
#include "store/SettingsWriteSet.h"
#include "store/GenealogyData.h"
#include "pages/BookFrameSettings.h"
#include "pages/GlyphWidthPoints.h"
#include "print/PrintRX.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuFrameRenderer.h"
#include "settings/FormNumberRanges.h"

namespace {

const QString kSection = QStringLiteral("SPRINT");
constexpr HeadingControls kHeadings{kSuBookName, kSuHallName, kSuFrontDate, kSuBackDate,
                                    kSuAddress,  kSuVolume,   kSuFontCombo};
constexpr int kBuffer = 50;

QString Read(const char* key, const QString& fallback, int buffer = kBuffer) {
  return IniFile::GetString(kSection, QString::fromLatin1(key), fallback, SuKeyIni(), buffer);
}

bool KeyPresent(const char* key) {
  return IniFile::Keys(kSection, SuKeyIni()).contains(QString::fromLatin1(key), Qt::CaseInsensitive);
}

}  // namespace

QString SuKeyIni() { return QStringLiteral(".\\key.ini"); }

void SuOutputSettings::LoadForm() {
  if (tree) form.SetFontList(tree->LoadFontChoices());
  const QString side = Read("DOUBLE", QStringLiteral("正面"), 21);
  form.SetText(kSuSideCombo, side == QStringLiteral("正面") ? side : QStringLiteral("反面"));

  ShowStoredHeadings(tree, kHeadings, form, BodyFaceMatch::Whole);

  for (const SuFormKey& key : SuFormKeys()) {
    if (key.control == 0) continue;
    QString value = Read(key.key, QString::fromUtf8(key.fallback));
    if (key.control == kSuNameFontSize && value.isEmpty() && KeyPresent(key.key))
      value = QString::number(int(IniFile::GetInt(kSection, QStringLiteral("TEXT_WIDTH"), 60,
                                                  SuKeyIni()) * 1.5));
    if (key.control == kSuBookNamePos) GenealogyData::ExpandSpaceMarks(value);
    form.SetText(key.control, value);
  }
  form.SetText(kSuBranchTag, QStringLiteral("公派"));
  form.SetChecked(kSuAlignNames, Read("PRINT_NAME", QStringLiteral("1"), 11) == QStringLiteral("1"));
  form.SetText(kSuStartGeneration, QString::number(lowestGeneration));
  form.SetText(kSuEndGeneration, QString::number(highestGeneration));
  layout.runStartGeneration = lowestGeneration;
  layout.runEndGeneration = GenerationPlus(lowestGeneration, 4);
  ApplyPrintMode();
  form.SetChecked(kSuCurrentNode, true);
  form.SetChecked(kSuLeftPageNumber, true);
}

std::optional<int> SuOutputSettings::ForcedLayoutChoice(int mode) {
  switch (mode) {
    case 1: return 3;
    case 2: return 6;
    case 3: return 7;
    case 4: return 8;
    case 7:
    case 8: return 0;
    default: return std::nullopt;
  }
}

void SuOutputSettings::ApplyPrintMode() {
  if (const std::optional<int> choice = ForcedLayoutChoice(printMode)) layoutChoice = *choice;
  if (printMode != 5 && printMode != 6) return;
  const int flag = printMode == 5 ? 1 : 0;
  IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("PRINT_PAGE"),
                       QString::number(flag), SuKeyIni());
  if (tree) tree->Config().m_nPrintPage = flag;
}

QString SuOutputSettings::Refusal(int dpi, FrameCheck check) const {
  // The pages the run draws, by its layout choice, print mode and face: how
  // far their rules reach past the margins.
  SuFrameValues pages;
  pages.layoutChoice = ForcedLayoutChoice(printMode).value_or(layoutChoice);
  pages.styleCode = printMode;
  pages.cancelLineage = form.Checked(kSuHideLineage);
  if (tree) {
    FillBookFrameSettings(pages, tree->Config());
    pages.pdf = tree->Config().m_nPrintPdf == 1;
    pages.noOuterFrame = tree->Config().m_nPrintKuang == 1;
  }
  // The headings the simple frame's fold column sets, its glyphs as the
  // face's surface will measure them.
  pages.bookTitle = form.Text(kSuBookName);
  pages.volume = form.Text(kSuVolume);
  pages.frontDate = form.Text(kSuFrontDate);
  pages.backDate = form.Text(kSuBackDate);
  pages.hallNameTyped = form.Text(kSuHallName);
  pages.glyphWidth = [dpi = pages.pdf ? CPrintRX::kPdfResolution : CPrintRX::kPrinterResolution](int size) {
    return FullWidthGlyphPoints(size, dpi);
  };
  return LayoutOrGenerationRefusal(
      SuLayoutRefusal(form, SuLayoutFromForm(form, dpi), dpi, check, SuFoldReach(pages), SuAboveTop(pages)), form,
      kSuStartGeneration, kSuEndGeneration);
}

bool SuOutputSettings::ReadLayoutSettings(int dpi) {
  // Every run starts here: a form whose key.ini could not be read holds
  // no values to run on or to refuse; a frame larger than the A4 sheet is
  // refused whatever the form holds, before anything is written or opened.
  if (IniFile::Refused(SuKeyIni())) return false;
  const QString refusal = Refusal(dpi, FrameCheck::Run);
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // The headings and the form's keys are saved together or not at all.
  SettingsWriteSet keys;
  StageFormKeys(keys);
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, kHeadings))) return false;
  layout = SuLayoutFromForm(form, dpi);
  page.SetValues(layout);
  page.hideLineage = form.Checked(kSuHideLineage);
  page.bandPageStart.fill(0);
  layoutPass = 0;
  branchRun = 0;
  pageFull = 0;
  return true;
}

void SuOutputSettings::StageFormKeys(SettingsWriteSet& keys) const {
  const auto stage = [&](const char* key, const QString& value) {
    keys.SetValue(SuKeyIni(), kSection, QString::fromLatin1(key), value);
  };
  // Every edit goes back as typed, so the next opening shows what ran.
  for (const SuFormKey& key : SuFormKeys())
    if (key.control) stage(key.key, form.Text(key.control));
  // The separators have no control on this form: they are written empty.
  stage("INTER", QString());
  stage("BROTHER_INTER", QString());
  stage("GENE_START", form.Text(kSuStartGeneration));
  stage("GENE_END", form.Text(kSuEndGeneration));
  stage("DOUBLE", form.Text(kSuSideCombo));
  stage("CHECK_RADIO", QString::number(layoutChoice));
  stage("PRINT_NAME", form.Checked(kSuAlignNames) ? QStringLiteral("1") : QStringLiteral("0"));
}
