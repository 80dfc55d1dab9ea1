// The DXF library: a DXF file translated into a kernel file, one body a layer, its faces sewn into shells
// (a closed one a solid) and its curves kept as wire edges.
#include "DxfReader.h"
#include "KitFileExchange.h"
#include "KitModel.h"
#include "RegularFile.h"

#include <string>
#include <vector>

#define QP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Error codes of DoTranslate.
constexpr int kErrorOpen = 1;
constexpr int kErrorVersion = 8;
constexpr int kErrorRead = 2;
constexpr int kErrorNothing = 3;
constexpr int kErrorWrite = 4;
constexpr int kErrorTooLarge = 5;   // past the reader's bounds, block references expanded
constexpr int kModeRead = 0;

int Translate(const char* source, const char* target)
{
    std::string bytes;
    if (AfxReadRegularFile(source, bytes) != 0) return kErrorOpen;
    DxfGeometry geometry;
    switch (ReadDxf(bytes, geometry)) {
    case DxfReadResult::version: return kErrorVersion;
    case DxfReadResult::unreadable: return kErrorRead;
    case DxfReadResult::tooLarge: return kErrorTooLarge;
    case DxfReadResult::ok: break;
    }
    std::vector<int> faceCounts, cornerCounts, wireCounts, pointCounts;
    std::vector<double> xyz, wireXyz;
    const auto append = [](std::vector<double>& to, const std::vector<DxfPoint>& points) {
        for (const DxfPoint& p : points) to.insert(to.end(), {p.x, p.y, p.z});
    };
    for (const DxfLayerGeometry& layer : geometry.layers) {
        faceCounts.push_back(int(layer.polygons.size()));
        for (const auto& polygon : layer.polygons) {
            cornerCounts.push_back(int(polygon.size()));
            append(xyz, polygon);
        }
        wireCounts.push_back(int(layer.polylines.size()));
        for (const auto& polyline : layer.polylines) {
            pointCounts.push_back(int(polyline.size()));
            append(wireXyz, polyline);
        }
    }
    const int saved = dbErrCode;
    dbErrCode = 0;
    int model = 0;
    ifaPolygonModel(int(geometry.layers.size()), faceCounts.data(), cornerCounts.data(), xyz.data(), wireCounts.data(),
                    pointCounts.data(), wireXyz.data(), &model);
    if (model <= 0) {
        dbErrCode = saved;
        return kErrorNothing;
    }
    utWriteModel(target, model, 0);
    const bool written = (dbErrCode & 3) < 2;
    dbErrCode = 0;
    prDelModel(model);
    dbErrCode = saved;
    return written ? 0 : kErrorWrite;
}

}  // namespace

QP_EXPORT int QpDXF_Initialize()
{
    return 1;
}

QP_EXPORT void QpDXF_Terminate() {}

// The entry point is a C interface: nothing thrown inside it leaves the library.
QP_EXPORT int QpDXF_DoTranslate(int mode, const char* source, const char* target, int* error)
{
    int code = kErrorOpen;
    try {
        if (mode == kModeRead && source && target) code = Translate(source, target);
    } catch (...) {
        code = kErrorRead;
    }
    if (error) *error = code;
    return code == 0;
}
