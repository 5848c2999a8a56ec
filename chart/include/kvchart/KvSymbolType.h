#pragma once

namespace KV {
namespace KvChart {

// Marker shapes; any other value draws as SymbolPoint.
enum KvSymbolType : int {
    SymbolPoint = 0,
    SymbolPlus = 1,
    SymbolCross = 2,
    SymbolTriangleUp = 3,
    SymbolSquare = 4,
    SymbolDiamond = 5,
    SymbolStar = 6
};

} // namespace KvChart
} // namespace KV
