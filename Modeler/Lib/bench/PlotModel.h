// The cemetery plot the drawing benchmarks work on (its measures in PlotMeasures.h): stones in rows of 25, each a
// base block and a die standing on it with a cylindrical hole cut through it, base and die bodies of their own on a
// frame of their own, built by kernel command text (sent straight to the kit unless a runner is given).
#pragma once

#include "PlotMeasures.h"
#include "StoneModel.h"

namespace plotmodel {

using stonemodel::NewBodyOnFrame;
using stonemodel::Number;
using stonemodel::Run;
using stonemodel::TextRunner;

// A hole of the radius cut through the die body from x, y up; false when the kernel refused.
inline bool CutHole(int die, double x, double y, double radius, const TextRunner& run = Run)
{
    if (!NewBodyOnFrame(x, y, -10.0, run) || !run("#c{Coord[0,0,0]} #r{" + Number(radius) + "} #l{2000} #j{4} $Cylind;"))
        return false;
    const int tool = rbBCurrent();
    return run("#B{BID[" + std::to_string(die) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
}

// Stone i: its base and its die; the die's body number, 0 when the kernel refused.
inline int MakeStone(int i, const TextRunner& run = Run)
{
    const double x = StoneX(i), y = StoneY(i);
    if (!NewBodyOnFrame(x, y, 0.0, run) || !run("#c{Coord[0,0,0]} #l{900} #l{450} #l{" + Number(kBaseHeight) + "} $Block;"))
        return 0;
    const Die measures = DieOf(i);
    if (!NewBodyOnFrame(x, y, kBaseHeight, run) ||
        !run("#c{Coord[0,0,0]} #l{" + Number(measures.width) + "} #l{" + Number(kDieDepth) + "} #l{" +
             Number(measures.height) + "} $Block;"))
        return 0;
    const int die = rbBCurrent();
    return CutHole(die, x + measures.holeOffset, y, measures.holeRadius, run) ? die : 0;
}

}  // namespace plotmodel
