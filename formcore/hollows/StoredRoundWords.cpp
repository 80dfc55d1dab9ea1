// Stored round words: the chamfers and fillets waiting on a body's vertices and edges carried out, for every body of
// the current model, for one body, or for one body without the vertex pass.
#include "CustomCommand.h"
#include "KitErrorMessages.h"
#include "StoneWork.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitCore.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

constexpr int kMcModel = 1;
constexpr int kVertexPassRefused = 3;  // a stored vertex kind that keeps the vertex pass from running

struct RoundRun {
    void (*atOnce)(int body);          // every stored round carried out together
    void (*byContour)(int body);       // contour by contour; a contour that fails keeps its data
    int atOnceFailure;                 // the error of the run together that the pass recovers from
    bool retryLeftEdges;               // a fillet pass tries the run together once more while edge data waits
};

constexpr RoundRun kChamfers{rdChamfer, rdLcChamfer, kErrChamferAll, false};
constexpr RoundRun kFillets{rdFillet, rdLcFillet, kErrFilletAll, true};

bool VertexPassRefused(int body)
{
    const int last = rbBVertexNumber(body);
    for (int vertex = 0; vertex <= last; ++vertex)
        if (rbVStatus(body, vertex) == 1 && rbVRound(body, vertex) == kVertexPassRefused)
            return true;
    dbErrCode = 0;
    return false;
}

// The stored rounds carried out together under a fence: when they fail as a whole the body goes back to what it
// was and the error is cleared. False when another error is left.
bool FencedRunTogether(int body, const RoundRun& run)
{
    const int fence = trMarkFence();
    run.atOnce(body);
    if (dbErrPending() && KitErrorNumber(dbErrCode) == run.atOnceFailure) {
        dbErrCode = 0;
        trUdGotoFence(fence);
    }
    trDeleteFence(fence);
    return !dbErrPending();
}

bool EdgeDataWaits(int body)
{
    const int last = rbBEdgeNumber(body);
    for (int edge = 1; edge <= last; ++edge)
        if (rbEStatus(body, edge) == 1 && rbERound(body, edge) != 0)
            return true;
    return false;
}

bool BodyPass(int body, const RoundRun& run, bool vertexPass)
{
    if (vertexPass && !VertexPassRefused(body) && !FencedRunTogether(body, run))
        return false;
    run.byContour(body);
    if (dbErrPending())
        return false;
    if (run.retryLeftEdges && EdgeDataWaits(body))
        return FencedRunTogether(body, run);
    return true;
}

// $lChamfer0, $lFillet0: every body of the current model, until one fails.
template <const RoundRun& run>
int EveryBody(int, void*)
{
    if (dbErrPending())
        return 0;
    const ModeScope mode(kMcModel);
    const int last = rbMBodyNumber(rbMCurrent());
    for (int body = 1; body <= last; ++body)
        if (rbBInStatus(body) == 1 && !BodyPass(body, run, true))
            break;
    return 0;
}

// $lChamfer1, $lFillet1: one body; $lChamfer2, $lFillet2: one body, mode 1 leaving out the vertex pass.
template <const RoundRun& run>
int OneBody(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const bool vertexPass = !args.Given(1) || args.Integer(1) == 0;
    const ModeScope mode(kMcModel);
    BodyPass(args.Element(0).body, run, vertexPass);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$lFillet0", EveryBody<kFillets>},    {"$lFillet1", OneBody<kFillets>},   {"$lFillet2", OneBody<kFillets>},
    {"$lChamfer0", EveryBody<kChamfers>},  {"$lChamfer1", OneBody<kChamfers>}, {"$lChamfer2", OneBody<kChamfers>},
};

}  // namespace

std::span<const WordCallback> StoredRoundWordCallbacks()
{
    return kCallbacks;
}
