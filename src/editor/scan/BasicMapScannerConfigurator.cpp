/*
 * Rasterizes the art of each token that is not large to 128 by 128 pixels and registers it with
 * the scanner under the token's type, with rows running from the bottom up.
 */
#include "editor/scan/BasicMapScannerConfigurator.h"

#include "engine/Engine.h"
#include "engine/draw/GraphicsDevice.h"
#include "markers/BoardGeometry.h"

using namespace Orvani::Markers;

void BasicMapScannerConfigurator::Configure(BasicMapScanner& scanner) {
    constexpr int kSide = 128;
    BottomUpBuffer buffer;
    for (const auto& token : BoardGeometry::kTokens) {
        if (token.IsLarge()) continue;
        const Bitmap picture = Device<GraphicsDevice>().Rasterize(std::string(token.art), {kSide, kSide});
        scanner.AddTokenImage(token.type, buffer.Fill({picture.rgba, kSide, kSide}), LineOrder::BottomTop);
    }
}
