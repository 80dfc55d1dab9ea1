// The wire word families, each in its own file, gathered into Formcore's one wire family.
#pragma once

#include "WordFamilies.h"

std::span<const WordCallback> WireEditWordCallbacks();       // WireEditWords.cpp: division, trimming, joining, chains, seams
std::span<const WordCallback> WireWeldWordCallbacks();       // WireWeldWords.cpp: wires welded at their ends
std::span<const WordCallback> EllipseArcWordCallbacks();     // EllipseArcWords.cpp: elliptic arcs
std::span<const WordCallback> WireExtensionWordCallbacks();  // WireExtensionWords.cpp: blends and extensions
std::span<const WordCallback> CornerChamferWordCallbacks();  // CornerChamferWords.cpp: corner chamfers
std::span<const WordCallback> EdgeSeparationWordCallbacks(); // EdgeSeparationWords.cpp: edges cut loose
