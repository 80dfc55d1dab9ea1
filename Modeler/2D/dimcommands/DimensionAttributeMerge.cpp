/*
 * Compares and merges attribute records through tables of member pointers, so one loop serves all
 * fields of a kind. MarkMixedAttributes prepares the record to edit, and MergedAttributes later
 * applies the edited record to one dimension. A field to be left alone is shown by an apply flag
 * of 0 for lengths, marks and font, but by the value 2 for the switches.
 */
#include "DimensionAttributeMerge.h"

#include <cmath>

namespace {

// Both pointers of a row must name the same field, or a length would be written under another
// one's flag. A length without a row is neither compared nor merged.
struct LengthField {
    double tagDimAttr::*value;
    int DimAttrApply::*apply;
};
const LengthField kLengths[] = {
    {&tagDimAttr::StrHeight, &DimAttrApply::StrHeight},     {&tagDimAttr::StrWidth, &DimAttrApply::StrWidth},
    {&tagDimAttr::StrPitch, &DimAttrApply::StrPitch},       {&tagDimAttr::StrOffset, &DimAttrApply::StrOffset},
    {&tagDimAttr::MarkCircle, &DimAttrApply::MarkCircle},   {&tagDimAttr::MarkArrow, &DimAttrApply::MarkArrow},
    {&tagDimAttr::MarkLine, &DimAttrApply::MarkLine},       {&tagDimAttr::MarkSlant, &DimAttrApply::MarkSlant},
    {&tagDimAttr::TopDistance, &DimAttrApply::TopDistance}, {&tagDimAttr::LegDistance, &DimAttrApply::LegDistance},
    {&tagDimAttr::LeftLength, &DimAttrApply::LeftLength},   {&tagDimAttr::RightLength, &DimAttrApply::RightLength},
    {&tagDimAttr::DimPitch, &DimAttrApply::DimPitch},
};

struct MarkField {
    int tagDimAttr::*value;
    int DimAttrApply::*apply;
};
const MarkField kMarks[] = {
    {&tagDimAttr::StartMarkType, &DimAttrApply::StartMarkType},
    {&tagDimAttr::EndMarkType, &DimAttrApply::EndMarkType},
    {&tagDimAttr::InsideMarkType, &DimAttrApply::InsideMarkType},
};

int tagDimAttr::*const kSwitches[] = {&tagDimAttr::Bold, &tagDimAttr::Italic, &tagDimAttr::StartPickLine,
                                      &tagDimAttr::EndPickLine, &tagDimAttr::InsidePickLine};

}   // namespace

void MarkMixedAttributes(const tagDimAttr& reference, const std::vector<tagDimAttr>& others, const tagDimAttr& live,
                         tagDimAttr* pAttr, DimAttrApply* pApply)
{
    *pAttr = reference;
    *pApply = {};
    // Each record is compared with the reference, and a mark once set is not taken back. With a
    // reference height of 3.5, others of 3.5 and 5.0 and a live height of 2.5, the sheet gets 2.5
    // and flag 0. An empty list leaves the plain reference with all flags at 1.
    for (const tagDimAttr& other : others) {
        for (const LengthField& f : kLengths)
            if (std::fabs(other.*f.value - reference.*f.value) > 1e-6) {
                pAttr->*f.value = live.*f.value;
                pApply->*f.apply = 0;
            }
        for (const MarkField& f : kMarks)
            if (other.*f.value != reference.*f.value) {
                pAttr->*f.value = live.*f.value;
                pApply->*f.apply = 0;
            }
        if (other.Font != reference.Font) {
            pAttr->Font = live.Font;
            pApply->Font = 0;
        }
        for (int tagDimAttr::*f : kSwitches)
            if (other.*f != reference.*f) pAttr->*f = 2;
    }
}

tagDimAttr MergedAttributes(const tagDimAttr& own, const tagDimAttr& edited, const DimAttrApply& apply)
{
    tagDimAttr merged = own;
    for (const LengthField& f : kLengths)
        if (apply.*f.apply) merged.*f.value = edited.*f.value;
    for (const MarkField& f : kMarks)
        if (apply.*f.apply) merged.*f.value = edited.*f.value;
    if (apply.Font) merged.Font = edited.Font;
    // The switches have no apply flag: 2 keeps the dimension's own value, while 0 or 1 replaces
    // it.
    for (int tagDimAttr::*f : kSwitches)
        if (edited.*f != 2) merged.*f = edited.*f;
    return merged;
}
