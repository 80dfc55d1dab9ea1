// Checks of the pointer arguments the entry points require.
#pragma once

#include "KitError.h"

namespace kit {

// True when every pointer is given; otherwise raises kErrNullArgument.
template <class... Pointers>
bool given(const Pointers&... pointers)
{
    if ((... && (pointers != nullptr)))
        return true;
    raiseError(kErrNullArgument);
    return false;
}

// A list argument of n items: its pointer may be null only when the list is empty; otherwise raises
// kErrNullArgument.
template <class Item>
bool listGiven(const Item* items, int n)
{
    if (items || n <= 0)
        return true;
    raiseError(kErrNullArgument);
    return false;
}

// Empties an out-parameter that the caller gave, so that a failure leaves it empty.
template <class T>
void clearOut(T* out)
{
    if (out)
        *out = T{};
}

}  // namespace kit
