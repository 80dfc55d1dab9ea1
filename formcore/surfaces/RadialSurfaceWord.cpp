// The radial surface ($RadialSf): a sheet running outward from a chain of edges, each edge swept a fixed length
// along its own direction into a band, the joints between neighbouring bands closed by one of four methods.
#include <cmath>
#include <vector>

#include "ChainedEdgeCopies.h"
#include "CustomCommand.h"
#include "KitErrorMessages.h"
#include "KitLists.h"
#include "RadialSheet.h"
#include "SurfaceBodies.h"
#include "SurfaceWordFamilies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrZeroDirection = 3850;
constexpr int kErrShortLength = 3851;
constexpr int kErrSweep = 3854;
constexpr int kErrNoEntity = 2051;

using Direction = std::array<double, 3>;

bool IsZero(const double v[3])
{
    return std::fabs(v[0]) <= dbEps && std::fabs(v[1]) <= dbEps && std::fabs(v[2]) <= dbEps;
}

// The directions in model coordinates; empty with 3850 when one is zero.
std::vector<Direction> ModelDirections(const WordArguments& args)
{
    dbMatrix toModel{};
    rbFMatrix(rbFCurrent(), toModel, nullptr);
    const double origin[3] = {0, 0, 0};
    double base[3];
    clTransPoint(toModel, origin, base);
    std::vector<Direction> directions;
    bool zero = false;
    for (void* item : args.Items(1)) {
        const double* v = static_cast<const double*>(item);
        if (IsZero(v)) {
            dbErrCode = CustomErrorWord(kErrZeroDirection);
            zero = true;
            continue;
        }
        double moved[3];
        clTransPoint(toModel, v, moved);
        directions.push_back({moved[0] - base[0], moved[1] - base[1], moved[2] - base[2]});
    }
    return zero ? std::vector<Direction>{} : directions;
}

bool FromOneBody(const std::vector<dbElemId>& picks)
{
    for (const dbElemId& pick : picks)
        if (pick.body != picks.front().body)
            return false;
    return true;
}

// Copies the picked edges into the sheet's body as its chain.
bool PrepareChain(const std::vector<dbElemId>& picks, RadialSheet& sheet)
{
    for (const dbElemId& pick : picks) {
        EdgeCopy copy;
        if (!CopyPickedEdge(pick, sheet.body, copy))
            return false;
        sheet.chain.push_back({copy.edge, copy.vertex});
    }
    return true;
}

// One band per chain edge: the edge ruled to its copy moved the length along its unit direction.
bool BuildBands(const std::vector<Direction>& directions, RadialSheet& sheet)
{
    for (std::size_t i = 0; i < sheet.chain.size(); ++i) {
        const EdgeStart& link = sheet.chain[i];
        const Direction& d = directions[std::min(i, directions.size() - 1)];
        const double size = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        double offset[3] = {d[0] / size * sheet.length, d[1] / size * sheet.length, d[2] / size * sheet.length};
        gmMoveEdge(sheet.body, link.edge, offset, 0);
        if (dbErrPending())
            break;
        const int moved = rbBEdgeNumber(sheet.body);
        int first = 0, second = 0, movedFirst = 0, movedSecond = 0;
        rbEVertex(sheet.body, link.edge, &first, &second);
        rbEVertex(sheet.body, moved, &movedFirst, &movedSecond);
        sheet.offsets.push_back({moved, link.vertex == first ? movedFirst : movedSecond});
        smRulSfEdgeEdge(sheet.body, link.edge, link.vertex, moved);
        if (dbErrPending())
            break;
    }
    if (!dbErrPending())
        return true;
    const int number = KitErrorNumber(dbErrCode);
    if (number != kErrNoEntity && number != kErrZeroDirection)
        dbErrCode = CustomErrorWord(kErrSweep);
    return false;
}

// Deletes picked wire edges, and with placement 1 glues the surface to the faces beside the picked free edges;
// the surface's face, 0 on failure.
int Place(const std::vector<dbElemId>& picks, bool glue, int body, int surface)
{
    std::vector<int> faces;
    for (const dbElemId& pick : picks) {
        int a = 0, b = 0;
        rbELoop(pick.body, pick.entity, &a, &b);
        const bool aWire = rbLNGType(pick.body, a) == 1, bWire = rbLNGType(pick.body, b) == 1;
        if (aWire && bWire) {
            moKillEdge(pick.body, pick.entity);
            if (dbErrPending())
                return 0;
        } else if (glue && aWire != bWire) {
            faces.push_back(aWire ? b : a);
        }
    }
    if (faces.empty())
        return surface;
    faces.push_back(surface);
    return GlueIntoOneFace(body, faces);
}

// $RadialSf: the edges with their start vertices, one direction per edge, the length, the joint method and the
// placement (1: in the edges' own body, glued to the faces beside them); the surface's face.
int RadialSurface(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const std::vector<dbElemId> picks = ElementItems(args, 0);
    const std::vector<Direction> directions = ModelDirections(args);
    RadialSheet sheet;
    sheet.length = args.Real(2);
    if (sheet.length < dbEps)
        dbErrCode = CustomErrorWord(kErrShortLength);
    if (dbErrPending() || picks.empty() || directions.empty())
        return 0;
    const int placement = args.Integer(4);
    const bool oneBody = FromOneBody(picks);
    const CoordinateModeScope modelCoordinates(1);
    sheet.body = placement != 0 && oneBody ? picks.front().body : CurrentOrDefaultBody();
    if (!sheet.body)
        return 0;
    int surface = 0;
    {
        const BodyFrameScope sheetFrame(sheet.body);
        if (!PrepareChain(picks, sheet) || !BuildBands(directions, sheet))
            return 0;
        surface = CloseJointsAndGlue(sheet, JointMethodOf(args.Integer(3)));
        if (!surface || dbErrPending())
            return 0;
    }
    surface = Place(picks, placement == 1 && oneBody, sheet.body, surface);
    if (!surface)
        return 0;
    int handle = 0;
    agRetMLoop(&handle, rbMCurrent(), sheet.body, surface);
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$RadialSf", RadialSurface},
};

}  // namespace

std::span<const WordCallback> RadialSurfaceWordCallbacks()
{
    return kCallbacks;
}
