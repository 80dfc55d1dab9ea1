// Wires welded where their open ends lie within a tolerance of one another: both ends move to their middle (the
// edges there follow by their end control points), then the wires join (smGlueCurve) and a wire whose own two ends
// met closes.
#pragma once

#include <vector>

namespace kit {

struct Model;

// The wire shells of the loops; false with the error raised (3249 for an edge at a welded end shorter than the
// tolerance, which the move would crush).
bool weldWires(Model& model, int body, const std::vector<int>& wireLoops, double tolerance);

}  // namespace kit
