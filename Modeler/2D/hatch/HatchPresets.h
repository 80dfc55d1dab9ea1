// The fifteen entries of the hatch pattern list and the call each makes with the pattern size s (paper
// millimetres times the drawing scale): entries 0 to 2 the stone texture, the others a line hatch.
#pragma once

struct HatchPreset {
    const char* name;
    int stonePattern;   // -1 for a line hatch
    double a;           // times s
    double b;           // times s
    double c;           // radians
    int kind;
    int penType;
};

constexpr int kHatchPresetCount = 15;

// Null for an index outside the list.
const HatchPreset* FindHatchPreset(int index);
