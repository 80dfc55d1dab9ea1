/*
 * Draws and erases the markers that show where a hollow ends, and maps kernel error numbers to
 * message strings. Drawing and erasing use the same marker group and kind, so a change to either
 * constant must reach both.
 */
#include "HollowSupport.h"

#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "framework/PickArgument.h"

#include <cmath>

namespace {

constexpr int kStopMarks = 1024;
constexpr int kMarkerKind = 3;

}  // namespace

void DrawStopMarks(const CPickArgument& edges, const CPickArgument& vertices, const std::vector<double>& stops)
{
    if (!dr_Marker || !vertices.HasPicks()) return;
    const int style[3] = {5, -1, -1};
    for (int i = 0; i < edges.GetPickCount(); ++i) {
        const CId edge = edges.GetPickedId(i);
        int start = 0, end = 0;
        rbEVertex(edge.body, edge.entity, &start, &end);
        const double length = raELength(edge.body, edge.entity);
        for (int k = 0; k < vertices.GetPickCount() && k < int(stops.size()); ++k) {
            const CId vertex = vertices.GetPickedId(k);
            // A vertex shared by two picked edges passes for each of them and gets a mark on both.
            if (vertex.body != edge.body || (vertex.entity != start && vertex.entity != end)) continue;
            const double d = stops[size_t(k)];
            double at[1][3];
            // At zero distance the vertex position is enough, so even an edge of no length can
            // show its mark.
            if (std::fabs(d) <= dbEps) {
                rbVPosition(vertex.body, vertex.entity, at[0]);
            } else {
                // The length test comes first because it keeps the division from running on zero.
                if (length <= dbEps || d / length > 1) continue;
                // The fraction runs from the start vertex: on an edge of length 20, a stop of 5
                // gives 0.25 from the start and 0.75 from the end.
                raEParamPosition(edge.body, edge.entity, vertex.entity == start ? d / length : 1 - d / length, at[0]);
            }
            dr_Marker(kStopMarks, 1, at, style, kMarkerKind, edge.body, 0);
        }
    }
}

void EraseStopMarks()
{
    if (!dr_Erase) return;
    for (int body = 1; body <= rbMBodyNumber(rbMCurrent()); ++body)
        if (rbBInStatus(body) == 1) dr_Erase(kStopMarks, kMarkerKind, body, 0);
}

int HollowErrorString(int errorNumber)
{
    static const struct {
        int message;
        std::vector<int> numbers;
    } table[] = {
        {22211, {2300, 2309, 2313}},
        {22209, {2308}},
        {22110, {3890}},
        {22111, {2584, 2711, 3041, 3236, 3891}},
        {22112, {2585, 2712, 3237, 3892}},
        {22113, {2586, 2713, 3238, 3893}},
        {22114, {2587, 2714, 3042, 3239, 3894}},
        {22115, {2588, 2715, 3043, 3240, 3895}},
        {22964, {3896}},
        {22212, {3897}},
    };
    // Error 3041, for example, gives 22111; a number in no row gets the general message 22800.
    for (const auto& row : table)
        for (int number : row.numbers)
            if (number == errorNumber) return row.message;
    return 22800;
}
