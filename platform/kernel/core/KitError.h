// The helpers that raise the kit's error numbers (KitErrors.h) in dbErrCode.
#pragma once

#include "KitErrors.h"

namespace kit {

using enum KitErrorNumber;

// Sets dbErrCode to the kit's word for the number at level 2 (error) or 3 (fatal).
void raiseError(int number);
void raiseFatal(int number);

// Level of dbErrCode is 2 or more.
inline bool errorPending()
{
    return dbErrPending() != 0;
}

}  // namespace kit
