// The measured points of a linear dimension or a continuous series as the point commands change them: a
// point added in front, behind or between (the texts next to it measured again along the dimension line), a
// member removed (merged with its neighbour, or dropped at either end).
#pragma once

#include "AfxString.h"
#include "2D/Geo2dTypes.h"

#include <functional>
#include <vector>

class CDR2D_Dimension;
class CDR2D_Entity;

struct DimensionChainPoints {
    std::vector<Geo2dPoint> points;   // measured points in order
    std::vector<CString> texts;       // one per member
    Geo2dPoint linePoint;             // a point of the dimension line
    double lineAngle = 0.0;           // its direction
};

// The text of a length measured along the dimension line.
using ChainValueText = std::function<CString(double)>;

// The chain of a linear or continuous dimension; false for another kind.
bool ReadDimensionChain(const CDR2D_Dimension& dimension, DimensionChainPoints* pChain);
// The value text of the dimension's own layer and attributes.
ChainValueText DimensionChainValueText(const CDR2D_Dimension& dimension, double drawingScale);

// The point itself (not its projection) goes in front, behind or between the measured points, by where its
// projection falls on the dimension line.
void AddChainPoint(DimensionChainPoints& chain, const Geo2dPoint& point, const ChainValueText& valueText);
// Member index, counting from 0: the last member drops its end point; the first, picked nearer its start,
// drops the start; any other merges with the next, which is measured again.
void RemoveChainMember(DimensionChainPoints& chain, int member, bool nearStart, const ChainValueText& valueText);

// The place of the member dimension that owns the line among the chain's members, -1 when the line is not
// part of a member of this chain; *pNearStart tells whether the line's end lies nearer the member's start
// than its end.
int ChainMemberOfLine(const CDR2D_Dimension& chain, const CDR2D_Entity& line, bool* pNearStart);
