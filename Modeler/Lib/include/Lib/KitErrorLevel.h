// The kit error levels as the model mirror treats them: level 2 is an ordinary failure, level 3 a broken state.
// A failed read clears the word; ClearKitLevelTwo leaves warnings and level 3 for the caller.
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

// A kit error of level 2 or 3 clears the word and reports the failure.
inline bool ClearedKitFailure()
{
    if ((dbErrCode & 3) >= 2) {
        dbErrCode = 0;
        return true;
    }
    return false;
}
