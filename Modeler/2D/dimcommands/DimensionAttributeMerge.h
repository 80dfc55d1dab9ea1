// The attributes several dimensions are changed with at once: the record the attribute sheet opens with, its
// fields marked where the dimensions disagree, and what each dimension takes back from the edited record.
#pragma once

#include "2D/AnnotationAttributes.h"

#include <vector>

// The sheet's apply flags: 1 writes the field back into the dimensions.
struct DimAttrApply {
    int StrHeight = 1, StrWidth = 1, StrPitch = 1, StrOffset = 1;
    int Font = 1;
    int StartMarkType = 1, EndMarkType = 1, InsideMarkType = 1;
    int MarkCircle = 1, MarkArrow = 1, MarkLine = 1, MarkSlant = 1;
    int TopDistance = 1, LegDistance = 1, LeftLength = 1, RightLength = 1, DimPitch = 1;
};

// The reference's record where every other dimension agrees with it (lengths within 1e-6); a length, the font
// or a mark kind in which one differs takes the live settings' value and loses its apply flag; Bold, Italic and
// the three extension-line switches in which one differs hold 2 (mixed).
void MarkMixedAttributes(const tagDimAttr& reference, const std::vector<tagDimAttr>& others, const tagDimAttr& live,
                         tagDimAttr* pAttr, DimAttrApply* pApply);
// A dimension's own record with the applied lengths, font and mark kinds and the yes/no fields not left mixed
// of the edited one; the value format, ParentChild and the rest stay its own.
tagDimAttr MergedAttributes(const tagDimAttr& own, const tagDimAttr& edited, const DimAttrApply& apply);
