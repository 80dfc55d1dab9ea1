// The model the display benchmarks work on: fifty stones in a row along X, each a body on a frame of
// its own holding a block with a cylindrical hole cut through it, built by kernel command text.
#pragma once

#include "Formcore.h"
#include "KitLanguage.h"
#include "KitModel.h"

#include <cstdio>
#include <functional>
#include <string>

namespace stonemodel {

constexpr int kStones = 50;

inline bool Run(const std::string& text)
{
    const ioCiStat* stat = g_pcFormcore->ioInputObject(text.c_str());
    if (!stat || stat->status != 0) {
        std::fprintf(stderr, "kernel text failed: %s\n", text.c_str());
        return false;
    }
    return true;
}

// What sends one kernel text; false when the kernel refused it.
using TextRunner = std::function<bool(const std::string&)>;

inline std::string Number(double v)
{
    return std::to_string(v);
}

// Makes a new body on a new frame at the point, given in model coordinates (not the current frame's); both become
// current.
inline bool NewBodyOnFrame(double x, double y, double z, const TextRunner& run = Run)
{
    const int previous = rbSetMcMode(1);
    const bool ran = run("#h{Plane[[" + Number(x) + "," + Number(y) + "," + Number(z) +
                         "],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    rbSetMcMode(previous);
    return ran;
}

// A body on a frame of its own at x, holding a block with a cylindrical hole cut through it.
inline bool MakeStone(int i)
{
    const double x = 1000.0 * i;
    const double lx = 500.0 + 10.0 * (i % 11), ly = 180.0 + 5.0 * (i % 5), lz = 800.0 + 20.0 * (i % 7);
    const std::string sizes = "#l{" + Number(lx) + "} #l{" + Number(ly) + "} #l{" + Number(lz) + "}";
    if (!NewBodyOnFrame(x, 0, 0) || !Run("#c{Coord[0,0,0]} " + sizes + " $Block;"))
        return false;
    const int stone = rbBCurrent();
    if (!NewBodyOnFrame(x, 0, 0) ||
        !Run("#c{Coord[" + Number(100.0 * (i % 3 - 1)) + ",0,-10]} #r{" + Number(30.0 + 2.0 * (i % 6)) + "} #l{" +
             Number(lz + 20.0) + "} #j{4} $Cylind;"))
        return false;
    const int tool = rbBCurrent();
    return Run("#B{BID[" + std::to_string(stone) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
}

// All fifty stones; false when one could not be built.
inline bool MakeStones()
{
    for (int i = 0; i < kStones; ++i)
        if (!MakeStone(i))
            return false;
    return true;
}

}  // namespace stonemodel
