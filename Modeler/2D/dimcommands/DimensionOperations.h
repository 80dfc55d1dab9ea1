// The dimension operations of a 2D view up to the showing of what they made: each one undo step named by the
// command. The view adds the new dimensions to its display list and paints them.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "DimensionAttributeMerge.h"

#include <vector>

class CDR2D_Dimension;
class CDR2D_Entity;
class CDR2D_DisplayList;
class CDR2D_DisplayPoint;
class CDR2D_DisplayPointArray;
class CDR2D_PtrArray;
class CDr2dDoc;

// A linear dimension on the current layer, one undo step named by the command; null when none was made.
CDR2D_Dimension* LinearDimensionOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPoint& p0,
                                          const CDR2D_DisplayPoint& p1, const CDR2D_DisplayPoint& linePoint,
                                          const CDR2D_DisplayPoint& textPoint, const CString& text, double lineAngle,
                                          double extAngle, int textPlace, int startMarkType, int endMarkType,
                                          int startPickLine, int endPickLine, int markSide);
// A continued chain; the last text is the overall one ("親：" and the overall length). With the settings'
// ParentChild on, the overall dimension from the first to the last point follows one parallel pitch further
// out, its text without the prefix. The dimensions made, the chain first; a chain whose overall dimension
// cannot be made stays made.
std::vector<CDR2D_Dimension*> ContinuedDimensionOperation(CDr2dDoc& doc, UINT nCommandId,
                                                          const CDR2D_DisplayPointArray& points,
                                                          const CDR2D_DisplayPoint& linePoint,
                                                          const CDR2D_PtrArray& texts, double lineAngle,
                                                          double extAngle, const int markTypes[3],
                                                          const int pickLines[3]);
// A parallel dimension: text i for the member from the first point to point i + 1, the lines stacked at the
// pitch; one undo step named by the command, null when none was made.
CDR2D_Dimension* ParallelDimensionOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPointArray& points,
                                            const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                            double lineAngle, double extAngle, double pitch, const int markTypes[3],
                                            const int pickLines[3]);
// The dimension rebuilt with its kind from the attributes, text and positions (a textPlace of -1 keeps the
// stored placement), one undo step named by the command; the new dimension, null when none was made.
CDR2D_Dimension* EditDimensionOperation(CDr2dDoc& doc, UINT nCommandId, CDR2D_Dimension* pDimension,
                                        const tagDimAttr& attr, const CString& text,
                                        const CDR2D_DisplayPoint& textPoint, const CDR2D_DisplayPoint& linePoint,
                                        double lineAngle, double extAngle, int textPlace, int textHorizontal,
                                        int markSide, CDR2D_DisplayList* pList);
// The same for a continuous or parallel series, one text a member.
CDR2D_Dimension* EditSeriesDimensionOperation(CDr2dDoc& doc, UINT nCommandId, CDR2D_Dimension* pDimension,
                                              const tagDimAttr& attr, const CDR2D_DisplayPoint& linePoint,
                                              double lineAngle, double extAngle, const CDR2D_PtrArray& texts,
                                              CDR2D_DisplayList* pList);
// Each new dimension takes the place of the old one at its index; lists of different lengths change nothing
// and answer 0.
int ReplaceDimensionsOperation(CDr2dDoc& doc, UINT nCommandId, const std::vector<CDR2D_Dimension*>& olds,
                               const std::vector<CDR2D_Dimension*>& news, CDR2D_DisplayList* pList);

// The dimensions among picked entities, in pick order: a dimension itself, and the dimensions a group holds
// directly; other entities are passed over.
std::vector<CDR2D_Dimension*> DimensionTargets(const std::vector<CDR2D_Entity*>& picked);
// Each dimension replaced by a copy with its own attributes merged with the edited ones, in one undo step.
int ChangeDimensionAttributes(CDr2dDoc& doc, UINT nCommandId, const std::vector<CDR2D_Dimension*>& targets,
                              const tagDimAttr& edited, const DimAttrApply& apply, CDR2D_DisplayList* pList);
