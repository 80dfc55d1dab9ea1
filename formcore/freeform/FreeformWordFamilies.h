// The free-form word families, each in its own file, gathered into Formcore's one free-form family.
#pragma once

#include "WordFamilies.h"

std::span<const WordCallback> ControlPointWordCallbacks();  // ControlPointWords.cpp: control points moved
std::span<const WordCallback> CurveProjectionWordCallbacks(); // CurveProjectionWords.cpp: projections, face-set peeling
std::span<const WordCallback> TrimWordCallbacks();          // TrimWords.cpp: free surfaces trimmed and untrimmed
