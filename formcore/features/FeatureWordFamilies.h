// The feature word families, each in its own file, gathered into Formcore's one feature family.
#pragma once

#include "WordFamilies.h"

std::span<const WordCallback> ScrewHoleWordCallbacks();  // ScrewHoleWords.cpp: screw holes
std::span<const WordCallback> HoleWordCallbacks();       // HoleWords.cpp: plain, counterbored, countersunk holes
std::span<const WordCallback> RibWordCallbacks();        // RibWords.cpp: rib ends rounded
std::span<const WordCallback> DraftWordCallbacks();      // DraftWord.cpp: tapered faces from edge chains
std::span<const WordCallback> BossWordCallbacks();       // BossWord.cpp: domed bosses with a drilled cylinder
std::span<const WordCallback> SashWordCallbacks();       // SashWords.cpp: bands round a stone
