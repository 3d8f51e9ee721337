#include "styles/sujp/SuJiapuBookDrivers.h"

SuJiapuDrivers SuJiapuBookDrivers() { return {}; }

bool SuJiapuCanLayOut(const SuJiapuDrivers& drivers) {
  return bool(drivers.block) || bool(drivers.plain) || bool(drivers.directLine);
}
