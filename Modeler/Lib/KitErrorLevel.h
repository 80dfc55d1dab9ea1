// The level-2 kit error (an ordinary failure) as the model mirror treats it: a failed read that is cleared, so
// that warnings and broken-state errors (level 3) stay for the caller.
#pragma once

#include "KitCore.h"

inline bool KitFailedAtLevelTwo()
{
    return (dbErrCode & 3) == 2;
}

inline void ClearKitLevelTwo()
{
    if (KitFailedAtLevelTwo())
        dbErrCode = 0;
}
