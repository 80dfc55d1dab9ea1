// The time Open CASCADE itself takes to split a body's shells by a plane: one BRepAlgoAPI_Splitter run over all of
// them, for benchmarks outside the kit that compare a division word with it.
#pragma once

// Seconds of one splitter run over every shell of the body (current model) with the plane (origin, normal, x axis);
// *pieces gets the number of solids it made.
double PlaneSplitSeconds(int body, const double plane[9], int* pieces);
