#include "styles/gua/GuaOutputSettings.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "settings/LayoutFormSteps.h"
#include "settings/SymmetricMargin.h"
#include "store/GenealogyData.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaFrames.h"
#include "settings/FormNumberRanges.h"
#include "pages/BookGeometry.h"
#include "pages/LayoutRefusal.h"
#include "print/PrintRX.h"

namespace {

const QString kFront = QStringLiteral("正面");
constexpr HeadingControls kHeadings{kGuaBookName, kGuaHallName, kGuaFrontDate, kGuaBackDate,
                                    kGuaAddress,  kGuaVolume,   kGuaFontCombo};

int EprintColour(const char* key, const char* fallback) {
  return WToI(IniFile::GetString(QStringLiteral("EPRINT"), QLatin1String(key), QLatin1String(fallback), GuaKeyIni()));
}

}  // namespace

QString GuaKeyIni() { return QStringLiteral(".\\key.ini"); }

void GuaOutputSettings::LoadForm() {
  if (tree) form.SetFontList(tree->LoadFontChoices());
  LoadKeyedValues(GuaFormTable(), GuaKeyIni(), form);
  form.SetText(kGuaSideCombo, form.Text(kGuaSideCombo) == kFront ? kFront : QStringLiteral("反面"));

  ShowStoredHeadings(tree, kHeadings, form);

  form.SetChecked(kGuaLeftPageNumber, true);
  if (mode == 1) {
    form.SetChecked(kGuaMemberPages, true);
    form.SetChecked(kGuaSimpleFrame, true);
  }
  form.SetText(kGuaStartGeneration, QString::number(lowestGeneration));
  form.SetText(kGuaEndGeneration, QString::number(highestGeneration));
}

void GuaOutputSettings::MirrorMargins() {
  form.SetText(kGuaBackMargin,
               SymmetricBackMargin(form.Text(kGuaPageWidth), form.Text(kGuaFrontMargin), MarginFormat::Whole));
}

QString GuaOutputSettings::Refusal(int dpi, FrameCheck check) const {
  if (QString frame = FrameSizeRefusal(GuaFormTable(), form, kGuaPageWidth, kGuaPageHeight); !frame.isEmpty())
    return frame;
  const GuaLayoutValues values = GuaLayoutFromForm(form, dpi);
  QString refusal = GuaLayoutRefusal(values);
  // The book's A4 pages, as the Su book's: a frame or the address beside it
  // off the sheet loses what stands at its edge.
  if (refusal.isEmpty())
    refusal = LayoutRefusalOf(BookFrameOffPaperField(
        values.geometry, CPrintRX::PaperOfIndex(0),
        AddressColumnWidth(form.Text(kGuaAddress), form.Text(kGuaAddressFontSize)),
        OversizeLetThroughOf(check, GuaFormTable(), form, kGuaPageWidth, kGuaPageHeight),
        GuaFrameReach(GuaFrameBodyOf(values, dpi == CPrintRX::kPdfResolution))));
  return LayoutOrGenerationRefusal(refusal, form, kGuaStartGeneration, kGuaEndGeneration);
}

bool GuaOutputSettings::SaveSettings(int dpi) {
  if (!SaveLayoutForm(GuaFormTable(), form, GuaKeyIni(), tree, kHeadings, Refusal(dpi))) return false;
  GuaLayoutValues values;
  values.colorRed = EprintColour("COLOR_RED", "255");
  values.colorGreen = EprintColour("COLOR_GREEN", "0");
  values.colorBlue = EprintColour("COLOR_BLUE", "0");
  layout = GuaLayoutFromForm(form, dpi, values);
  return true;
}

bool GuaOutputSettings::PrepareRun(int dpi, const std::function<bool()>& openSurface) {
  // Without a member to start from there is nothing to print: say so
  // before a printer is asked for or a file started.
  // The run refuses a frame larger than the A4 sheet whatever the form
  // holds (the fresh form's 480 by 750 mm as well).
  return PrepareLayoutRun(tree, true, Refusal(dpi, FrameCheck::Run), openSurface, [&] { return SaveSettings(dpi); }, GuaKeyIni());
}
