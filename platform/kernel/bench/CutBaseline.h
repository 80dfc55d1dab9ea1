// The edit benchmark's baseline: one cut made by Open CASCADE directly, with no kit around it, of the middle stone of
// the 500-stone plot (Modeler/Lib/bench/PlotModel.h): its die of 650 x 200 x 700 standing at height 200 with its own
// hole of radius 48, and a hole of radius 4 cut through it 250 beside that one. No Open CASCADE type crosses this
// header, so the display benchmarks can link it.
#pragma once

#include <memory>

class CutBaseline {
public:
    // The die's own hole runs along z through x, y.
    CutBaseline(double x, double y);
    ~CutBaseline();

    // Cuts the small hole through the die, leaving the die as it was; whether Open CASCADE made the cut.
    bool Cut() const;

private:
    struct Shapes;
    std::unique_ptr<Shapes> m_shapes;
};
