#pragma once

#include "capture/markers/BasicMapScanner.h"

namespace BasicMapScannerConfigurator {

/// Registers the picture of every small token: the same art that the printout has.
void Configure(Orvani::Markers::BasicMapScanner& scanner);

}  // namespace BasicMapScannerConfigurator
