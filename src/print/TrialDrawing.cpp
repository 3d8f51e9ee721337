/*
 * Swaps in the trial device and a responder giving default answers, then restores both on
 * destruction; without a device it does neither.
 */
#include "print/TrialDrawing.h"

#include "print/PrintRX.h"

TrialDrawing::TrialDrawing(CPrintRX& rx) : rx_(rx), real_(rx.device()) {
  if (!real_) return;
  trial_.emplace(*real_);
  rx_.AttachDC(&*trial_);
  messages_ = SetMessageResponder([](const MessageRequest& request) { return DefaultAnswer(request); });
}

TrialDrawing::~TrialDrawing() {
  if (!real_) return;
  rx_.AttachDC(real_);
  SetMessageResponder(messages_);
}
