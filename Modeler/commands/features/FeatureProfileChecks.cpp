/*
 * Checks and searches shared by the commands that move a profile along a direction. They query the
 * kernel through a body and entity pair and free the arrays and curves it hands out. A failed
 * profile check tells the user itself, whereas a failed point search just returns false and leaves
 * the reaction to the caller.
 */
#include "FeatureProfileChecks.h"

#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerAppServices.h"
#include "framework/SheetParam.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kMessageOpenProfile = 22130;
constexpr int kCoordinatePage = 257;
constexpr int kCoordinateCaption = 20016;

}  // namespace

int IsClosedProfile(const CId& profile)
{
    int count = 0;
    int* loops = rbShLoop(profile.body, profile.entity, &count);
    if (!loops) {
        MessageBeep(1);
        return 0;
    }
    int stuck = 0;
    // Loops whose status is not 1 are skipped, and the first non-zero result from rbLStick ends
    // the search.
    for (int i = 0; i < count && !stuck; ++i)
        if (rbLStatus(profile.body, loops[i]) == 1) stuck = rbLStick(profile.body, loops[i]);
    db_Free(loops);
    if (!stuck) return 1;
    MessageBeep(1);
    AfxMessageBox(UINT(kMessageOpenProfile), MB_OK);
    return 0;
}

bool IsSamePoint(const CCoord& a, const CCoord& b)
{
    return std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps && std::fabs(a.z - b.z) <= dbEps;
}

bool FindInnerPoint(const CId& profile, std::initializer_list<double> parameters,
                    const std::function<bool(const double point[3])>& accept, double inner[3])
{
    int count = 0;
    int* edges = rbShEdge(profile.body, profile.entity, &count);
    if (!edges) return false;
    // The edge numbers are copied so that the kernel's array can be freed at once, which keeps the
    // later returns free of clean-up.
    std::vector<int> shellEdges(edges, edges + count);
    db_Free(edges);
    int loops = 0;
    int* profileLoops = rbShLoop(profile.body, profile.entity, &loops);
    const int loop = loops > 0 ? profileLoops[0] : 0;
    db_Free(profileLoops);
    for (const double t : parameters) {
        std::vector<std::array<double, 3>> points;
        for (const int edge : shellEdges) {
            if (rbEStatus(profile.body, edge) != 1) continue;
            dbCurve curve{};
            if (!rbECurve(profile.body, edge, &curve)) continue;
            std::array<double, 3> p{};
            cvPosition(&curve, t, p.data());
            cv_FreeCurve(&curve);
            // An edge whose point could not be evaluated is left out of this round instead of
            // ending the search.
            if ((dbErrCode & 3) >= 2) continue;
            points.push_back(p);
        }
        // Two points on the outline often have their middle inside it: (5,0) and (10,5) on a 10 by
        // 10 square give (7.5,2.5). A concave outline or a hole can put it outside, hence the loop
        // test before the caller's own.
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                double m[3];
                for (int c = 0; c < 3; ++c) m[c] = (points[i][c] + points[j][c]) / 2;
                if (raLPntLoop(profile.body, loop, m) == 3 && accept(m)) {
                    for (int c = 0; c < 3; ++c) inner[c] = m[c];
                    return true;
                }
            }
    }
    double centre[3];
    raLCenter(profile.body, loop, centre);
    // The centre can also fall outside, as in an L shape, so it passes the same two tests. On
    // failure the output is not written.
    if (raLPntLoop(profile.body, loop, centre) != 3 || !accept(centre)) return false;
    for (int c = 0; c < 3; ++c) inner[c] = centre[c];
    return true;
}

int StartProfileCommand(CModelCommand& command, int allowedModes, int fallbackMode, int arguments)
{
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    // The pick mode is set first because the next call passes on the mode that results; without
    // the application services the fallback mode is used.
    if (app) app->SetPickMode(allowedModes, fallbackMode);
    command.OnDocumentChanged(app ? app->GetPickMode() : fallbackMode);
    command.SetArgumentCount(arguments);
    if (CSheetParam* sheet = command.GetSheet()) sheet->AddPages(kCoordinatePage, kCoordinateCaption);
    command.ResetArguments();
    return 1;
}
