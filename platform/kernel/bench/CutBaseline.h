// The edit benchmark's baseline: one cut made by Open CASCADE directly, with no kit around it, of a hole through a
// stone's die as the plot of the drawing benchmarks has them (Modeler/Lib/bench/PlotModel.h), the die's hole and the
// cut's tool the quartered cylinders the kit makes. No Open CASCADE type crosses this header, so the display
// benchmarks can link it.
#pragma once

#include <memory>

class CutBaseline {
public:
    // A block centred on x, y, standing at height bottom, with its own hole along z through holeX, y.
    struct Die {
        double x, y, bottom, width, depth, height, holeX, holeRadius;
    };
    // The hole to cut runs along z through cutX, die.y.
    CutBaseline(const Die& die, double cutX, double cutRadius);
    ~CutBaseline();

    // Cuts the hole through the die, leaving the die as it was; whether Open CASCADE made the cut.
    bool Cut() const;

private:
    struct Shapes;
    std::unique_ptr<Shapes> m_shapes;
};
