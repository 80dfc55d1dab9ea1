// The observer that sees each kernel text a 3D document sends, just before the interpreter gets it; none is set
// unless someone sets one.
#pragma once

#include "AfxString.h"

#include <functional>

using KernelTextObserver = std::function<void(const CString& text)>;

// Sets the observer (an empty one for none) and hands back the one it replaces.
KernelTextObserver SetKernelTextObserver(KernelTextObserver observer);
