#include "convert/ConvertMessages.h"

#include "platform/MessageService.h"

void ShowConvertMessage(const QString& text) {
  ShowMessage(text, kConvertCaption, MessageIcon::Warning, MessageButtons::Ok);
}
