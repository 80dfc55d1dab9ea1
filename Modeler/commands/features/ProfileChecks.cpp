/*
 * Asks the kernel about a picked shell's loops and compares points within dbEps, without changing
 * any picks.
 */
#include "ProfileChecks.h"

#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"

#include <cmath>

namespace {

constexpr int kMessageOpenProfile = 22130;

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
    // Loops whose status isn't 1 are passed over, and the first stuck one ends the search.
    for (int i = 0; i < count && !stuck; ++i)
        if (rbLStatus(profile.body, loops[i]) == 1) stuck = rbLStick(profile.body, loops[i]);
    // The array is no longer needed, so it is freed before either return.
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
