// Reads the fuzzer's bytes as a DXF file; the geometry gathered is walked so every point is touched.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DxfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DxfGeometry geometry;
    ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size), geometry);
    double sum = 0;
    for (const DxfLayerGeometry& layer : geometry.layers) {
        for (const auto& polygon : layer.polygons)
            for (const DxfPoint& p : polygon) sum += p.x + p.y + p.z;
        for (const auto& polyline : layer.polylines)
            for (const DxfPoint& p : polyline) sum += p.x + p.y + p.z;
    }
    static volatile double sink;
    sink = sum;
    return 0;
}
