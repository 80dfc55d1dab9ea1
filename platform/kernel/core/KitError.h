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

// Every entry point is a function-try-block, so no exception leaves the kit: its catch (...) handler calls failed,
// which raises the kit's error for the exception in hand (2014 at level 3 for exhausted memory, else 2015 at
// level 2) and gives back the entry point's failure value.
void raiseForCaughtException();

template <class T>
T failed(T value)
{
    raiseForCaughtException();
    return value;
}

inline void failed()
{
    raiseForCaughtException();
}

}  // namespace kit
