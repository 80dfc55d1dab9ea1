// The edit benchmark's baseline: one cut made by Open CASCADE directly, with no kit around it, of the edit's hole
// through a stone's die of the drawing benchmarks' plot (PlotMeasures.h), the die's own hole and the cut's tool the
// quartered cylinders the kit makes. No Open CASCADE type crosses this header, so the display benchmarks can link
// it.
#pragma once

#include <memory>

class CutBaseline {
public:
    // The die of the plot's stone with that index, and the edit's hole beside its own.
    explicit CutBaseline(int stone);
    ~CutBaseline();

    // Cuts the hole through the die, leaving the die as it was; whether Open CASCADE made the cut.
    bool Cut() const;

private:
    struct Shapes;
    std::unique_ptr<Shapes> m_shapes;
};
