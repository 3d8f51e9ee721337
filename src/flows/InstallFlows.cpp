/*
 * Registers with CPrintRX a lambda that sends PDF column texts to FlowVerticalTextPdf3, then has
 * the Ou label flow install itself.
 */
#include "flows/InstallFlows.h"

#include "flows/MemberFlows.h"
#include "flows/OuFlows.h"
#include "print/PrintRX.h"

void InstallMemberFlows() {
  CPrintRX::SetPdfColumnFlow([](CPrintRX& rx, int x, int y, int step, int count, QString text,
                                int width, int height, bool* stopped, QString* remainder,
                                int limit) {
    // The nullptr fills the reserved pointer, which the flow's entry discards.
    return FlowVerticalTextPdf3(rx, x, y, step, count, std::move(text), width, height, stopped,
                                remainder, nullptr, limit);
  });
  InstallOuLabelFlow();
}
