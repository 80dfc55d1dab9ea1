// Mesh division: the edges of two groups of wire shells of one body split where edges of the one group cross edges
// of the other, so that the two meshes of curves share vertices afterwards.
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "EdgeCurve.h"
#include "KitLists.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KernelTolerance.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kShellListFlag = 2;
constexpr int kKeepBothWithinEnds = 3;
constexpr int kErrEmptyList = 3849;
constexpr int kErrOtherModel = 3852;
constexpr int kErrOtherBody = 2720;

// The first crossing parameter on the split curve that lies inside it (away from both ends), or -1.
double InnerCrossing(const dbCurve* crossing, const dbCurve* split)
{
    ParamList onCrossing{}, onSplit{};
    const int result = crCurveCurve(crossing, split, &onCrossing, &onSplit, kKeepBothWithinEnds);
    double inner = -1;
    if (dbErrPending())
        dbErrCode = 0;
    else if (result == 1)
        for (int i = 0; i < onSplit.count && inner < 0; ++i) {
            const double t = onSplit.params[i];
            if (std::fabs(t) >= dbEps && std::fabs(t - 1) >= dbEps)
                inner = t;
        }
    cr_FreeCvParam(&onCrossing);
    cr_FreeCvParam(&onSplit);
    return inner;
}

// Splits the edges of shell t where the edges of shell s cross them; after each split t's edges are read again.
void SplitWhereCrossed(int body, int s, int t)
{
    for (const int crossingEdge : LoopEdgesOnce(body, s)) {
        const EdgeCurve crossing(body, crossingEdge);
        std::vector<int> edges = LoopEdgesOnce(body, t);
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const EdgeCurve split(body, edges[k]);
            const double at = InnerCrossing(crossing.Get(), split.Get());
            if (at < 0)
                continue;
            int vertex = 0;
            moMakeVertex(body, edges[k], at, &vertex);
            dbErrCode = 0;
            edges = LoopEdgesOnce(body, t);
            k = std::size_t(-1);
        }
    }
}

std::vector<int> ShellNumbers(const WordArguments& args, int i)
{
    std::vector<int> shells;
    for (void* item : args.Items(i))
        shells.push_back(static_cast<const dbElemId*>(item)->entity);
    return shells;
}

// $DivMesh: the first and the second group of shells; both groups returned as they were given.
int DivideMeshes(int inputCount, void* records)
{
    auto* recordList = static_cast<ArgRecord*>(records);
    agDelDupElm(&recordList[0]);
    agDelDupElm(&recordList[1]);
    const WordArguments args(inputCount, records);
    if (args.Items(0).empty() || args.Items(1).empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return 0;
    }
    if (dbErrPending())
        return 0;
    const dbElemId first = *static_cast<const dbElemId*>(args.Items(0)[0]);
    for (int list = 0; list < 2; ++list)
        for (void* item : args.Items(list))
            if (static_cast<const dbElemId*>(item)->model != first.model) {
                dbErrCode = CustomErrorWord(kErrOtherModel);
                return 0;
            }
    for (int list = 0; list < 2; ++list)
        for (void* item : args.Items(list))
            if (static_cast<const dbElemId*>(item)->body != first.body) {
                dbErrCode = CustomErrorWord(kErrOtherBody);
                return 0;
            }

    std::vector<int> groupA = ShellNumbers(args, 0);
    std::vector<int> groupB = ShellNumbers(args, 1);
    const int mode = rbGetMcMode();
    rbSetMcMode(1);
    for (const int s : groupA)
        for (const int t : groupB)
            SplitWhereCrossed(first.body, s, t);
    for (const int s : groupB)
        for (const int t : groupA)
            SplitWhereCrossed(first.body, s, t);
    rbSetMcMode(mode);

    int handle = 0;
    const int model = rbMCurrent();
    agRetMShtab(&handle, model, first.body, groupA.data(), int(groupA.size()), kShellListFlag);
    agRetMShtab(&handle, model, first.body, groupB.data(), int(groupB.size()), kShellListFlag);
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$DivMesh", DivideMeshes},
};

}  // namespace

std::span<const WordCallback> MeshDivisionWordCallbacks()
{
    return kCallbacks;
}
