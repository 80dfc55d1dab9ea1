// Breaking a chained or stacked dimension into single ones: DimToDimLin builds a two-point
// dimension (kind 8) of one of its dimension lines, with end marks facing as they did in the
// whole and the line's text.
#pragma once

#include "AfxTypes.h"

#include <utility>
#include <vector>

class CDimensionData;

// Builds dst from dimension line index of src (kinds 0, 1, 2; kind 8 is copied whole); 0, dst
// unchanged, for other kinds and for an index outside the source.
int DimToDimLin(CDimensionData& src, int index, CDimensionData& dst);
// The number of the first layer: 1.
int StartLayerNo(int kind);

// Mark classes of the pairing: none, a single arrowhead facing against the run, one facing along
// it, a double arrowhead, a mark without direction.
enum MarkClass : BYTE { kNoMark = 0, kAgainstRun = 1, kAlongRun = 2, kDoubleArrow = 3, kPointMark = 4 };
// The (start, end) classes of each segment between neighbouring marks of the given classes, given
// whether the dimension extends before its first and after its last end: (1, 2) arrowheads
// outside the segment pointing in, (2, 1) inside pointing out, 4 a mark without direction, 0 none.
std::vector<std::pair<BYTE, BYTE>> PairMarks(std::vector<BYTE> classes, bool extendsLeft, bool extendsRight);
