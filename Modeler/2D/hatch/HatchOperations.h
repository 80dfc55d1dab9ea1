// The hatch operations of a 2D view up to the drawing of what they made: each one undo step named by the
// command, the lengths given in paper millimetres multiplied by the drawing scale. The view draws the
// returned primitives and frees the list (not its elements).
#pragma once

#include "AfxTypes.h"

class CDR2D_DisplayPointArray;
class CDr2dDoc;
class CObList;

CObList* LineHatchOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPointArray& boundary, double a,
                            double b, double c, int kind, int penType);
// The entry of the pattern list at the pattern size; an index outside the list makes nothing in its step.
CObList* PatternHatchOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPointArray& boundary, int index,
                               double size);
