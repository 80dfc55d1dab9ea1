// The measures of the cemetery plot the drawing benchmarks work on (Modeler/Lib/bench/PlotModel.h builds it), shared
// with the bare cut that is the reference of its edit (CutBaseline.h): stones in rows of 25, each a base block and a
// die standing on it with a hole of its own, and the hole an edit cuts beside that one.
#pragma once

namespace plotmodel {

constexpr int kRow = 25;
constexpr double kPitchX = 1200.0;
constexpr double kPitchY = 1500.0;

constexpr double kBaseHeight = 200.0;
constexpr double kDieDepth = 200.0;

// The edit's hole: along x from the stone's place, and its radius.
constexpr double kEditHoleOffset = 250.0;
constexpr double kEditHoleRadius = 4.0;

inline double StoneX(int i) { return kPitchX * (i % kRow); }
inline double StoneY(int i) { return kPitchY * (i / kRow); }

// Stone i's die: its width (along x) and height, and its own hole: how far along x from the stone's place, and its
// radius.
struct Die {
    double width, height, holeOffset, holeRadius;
};
inline Die DieOf(int i)
{
    return {600.0 + 10.0 * (i % 7), 700.0 + 20.0 * (i % 5), 100.0 * (i % 3 - 1), 40.0 + 2.0 * (i % 6)};
}

}  // namespace plotmodel
