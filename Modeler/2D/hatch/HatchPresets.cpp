/*
 * Holds the fixed table of hatch patterns and looks up its entries by index.
 */
#include "HatchPresets.h"

namespace {

// The angles 45 and 30 degrees in radians.
constexpr double kQuarter = 0.7853981633974483;
constexpr double kSixth = 0.5235987755982988;

// The position of a row is its index, so moving a row changes what an index draws. An entry with b
// = 0.05 gets an offset of a twentieth of s.
const HatchPreset kPresets[kHatchPresetCount] = {
    {"ビシャン１", 0, 0.01, 0.01, 0, 0, 0},
    {"ビシャン２", 1, 0.01, 0.01, 0, 0, 0},
    {"ビシャン３", 2, 0.02, 0.01, 0, 0, 0},
    {"斜め格子", -1, 1, 1, kQuarter, 1, 0},
    {"ひし形格子", -1, 1, 1, kSixth, 6, 0},
    {"右下がり二重斜線（狭）", -1, 1, 0.05, -kQuarter, 4, 0},
    {"左下がり二重斜線（狭）", -1, 1, 0.05, kQuarter, 4, 0},
    {"右下がり二重斜線", -1, 1, 0.1, -kQuarter, 4, 0},
    {"左下がり二重斜線", -1, 1, 0.1, kQuarter, 4, 0},
    {"右下がり斜線", -1, 1, 0, -kQuarter, 0, 0},
    {"左下がり斜線", -1, 1, 0, kQuarter, 0, 0},
    {"右下がり斜線（短一点鎖線）", -1, 2, 0, -kQuarter, 5, 3},
    {"左下がり斜線（短一点鎖線）", -1, 2, 0, kQuarter, 5, 3},
    {"右下がり斜線（短破線）", -1, 2, 0, -kQuarter, 5, 1},
    {"左下がり斜線（短破線）", -1, 2, 0, kQuarter, 5, 1},
};

}   // namespace

const HatchPreset* FindHatchPreset(int index)
{
    return index >= 0 && index < kHatchPresetCount ? &kPresets[index] : nullptr;
}
