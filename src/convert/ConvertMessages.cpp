#include "ConvertMessages.h"

#include "MessageService.h"

void ShowConvertMessage(const QString& text) {
  ShowMessage(text, kConvertCaption, MessageIcon::Warning, MessageButtons::Ok);
}
