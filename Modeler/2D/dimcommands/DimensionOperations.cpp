/*
 * Carries out dimension changes on a document, putting the calls that add, edit or replace between
 * BeginOperation and EndOperation under the caller's command id. What one function does in between
 * forms one operation, such as a chain together with its overall dimension. For attribute changes,
 * DimensionTargets turns a selection into dimensions, ChangeDimensionAttributes prepares altered
 * copies and ReplaceDimensionsOperation swaps them in pair by pair.
 */
#include "DimensionOperations.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/Geo2d.h"

namespace {

// Compared and cut off byte by byte in ContinuedDimensionOperation, so this literal must have the
// same encoding as the incoming texts.
const char* const kParentPrefix = "親：";

// The overall dimension's line point: a parallel pitch beyond the chain's line, on the side away from the
// first point.
CDR2D_DisplayPoint OverallLinePoint(CDr2dDoc& doc, const Geo2dPoint& a, const Geo2dPoint& linePoint,
                                    double lineAngle, double extAngle)
{
    // foot starts at the line point, which it keeps if the intersection below writes nothing.
    Geo2dPoint legEnd, lineEnd, foot = linePoint;
    Geo2dPolarPoint(a, lineAngle + extAngle, 100.0, &legEnd);
    Geo2dPolarPoint(linePoint, lineAngle, 100.0, &lineEnd);
    // Slides the line point along the dimension line onto the leg from a. With a (0,0), line point
    // (3,10), line angle 0 and extension angle pi/2 the foot is (0,10).
    Geo2dIntersectLines(a, legEnd, linePoint, lineEnd, &foot);
    // Converts the pitch by the current layer's scale: 1 to 50 gives ratio 50. Without a layer, or
    // with a scale part that is not positive, the pitch is used as it is, which also avoids a
    // division by zero.
    double ratio = 1.0;
    if (const CDR2D_Layer* pLayer = doc.GetKernel().GetCurrentLayer())
        if (pLayer->m_nScaleDenominator > 0 && pLayer->m_nScaleNumerator > 0)
            ratio = double(pLayer->m_nScaleDenominator) / double(pLayer->m_nScaleNumerator);
    Geo2dPoint overall;
    // Going on in the direction from a to the foot keeps the overall line outside the chain on
    // either side. A foot at (0,10), a pitch of 8 and ratio 50 give (0,410).
    Geo2dPolarPoint(foot, Geo2dAngleOfLine(&a, &foot), g_cDr2dObj.GetDimensionSettings().DimPitch * ratio, &overall);
    return CDR2D_DisplayPoint(overall.x, overall.y);
}

}   // namespace

CDR2D_Dimension* LinearDimensionOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPoint& p0,
                                          const CDR2D_DisplayPoint& p1, const CDR2D_DisplayPoint& linePoint,
                                          const CDR2D_DisplayPoint& textPoint, const CString& text, double lineAngle,
                                          double extAngle, int textPlace, int startMarkType, int endMarkType,
                                          int startPickLine, int endPickLine, int markSide)
{
    doc.BeginOperation(nCommandId);
    CDR2D_Dimension* pMade = doc.AddLinearDimension(p0, p1, linePoint, textPoint, text, lineAngle, extAngle, textPlace,
                                                    startMarkType, endMarkType, startPickLine, endPickLine, markSide);
    doc.EndOperation();
    return pMade;
}

std::vector<CDR2D_Dimension*> ContinuedDimensionOperation(CDr2dDoc& doc, UINT nCommandId,
                                                          const CDR2D_DisplayPointArray& points,
                                                          const CDR2D_DisplayPoint& linePoint,
                                                          const CDR2D_PtrArray& texts, double lineAngle,
                                                          double extAngle, const int markTypes[3],
                                                          const int pickLines[3])
{
    std::vector<CDR2D_Dimension*> made;
    CDR2D_PtrArray memberTexts;
    // The last text belongs to the overall dimension and the others to the members: "10", "20",
    // "30" gives members "10" and "20" and overall "30". Writing i + 1 on the left keeps an empty
    // list from entering the loop.
    for (int i = 0; i + 1 < texts.GetSize(); ++i) memberTexts.Add(texts.GetAt(i));
    CString overallText = texts.GetSize() > 0 ? texts.GetAt(texts.GetSize() - 1) : CString();
    if (overallText.rfind(kParentPrefix, 0) == 0) overallText = overallText.substr(CString(kParentPrefix).size());

    doc.BeginOperation(nCommandId);
    if (CDR2D_Dimension* pChain =
            doc.AddContinuedDimension(points, linePoint, memberTexts, lineAngle, extAngle, markTypes, pickLines)) {
        made.push_back(pChain);
        // The overall dimension is added only when the setting asks for it and the chain was made.
        // It stands second in the result, so callers find the chain at index 0.
        if (g_cDr2dObj.GetDimensionSettings().ParentChild && points.GetSize() >= 2) {
            Geo2dPoint a, line;
            Geo2dFromDisplayPoint(a, points[0]);
            Geo2dFromDisplayPoint(line, linePoint);
            const CDR2D_DisplayPoint overall = OverallLinePoint(doc, a, line, lineAngle, extAngle);
            // Runs from the first point to the last and takes only the first two mark types and
            // pick lines, as its start and end; the third entries go to the chain alone.
            if (CDR2D_Dimension* pOverall = doc.AddLinearDimension(
                    points[0], points[points.GetSize() - 1], overall, CDR2D_DisplayPoint(0, 0), overallText, lineAngle,
                    extAngle, 0, markTypes[0], markTypes[1], pickLines[0], pickLines[1], 0))
                made.push_back(pOverall);
        }
    }
    doc.EndOperation();
    return made;
}

CDR2D_Dimension* ParallelDimensionOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPointArray& points,
                                            const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                            double lineAngle, double extAngle, double pitch, const int markTypes[3],
                                            const int pickLines[3])
{
    doc.BeginOperation(nCommandId);
    CDR2D_Dimension* pMade =
        doc.AddParallelDimension(points, linePoint, texts, lineAngle, extAngle, pitch, markTypes, pickLines);
    doc.EndOperation();
    return pMade;
}

CDR2D_Dimension* EditDimensionOperation(CDr2dDoc& doc, UINT nCommandId, CDR2D_Dimension* pDimension,
                                        const tagDimAttr& attr, const CString& text,
                                        const CDR2D_DisplayPoint& textPoint, const CDR2D_DisplayPoint& linePoint,
                                        double lineAngle, double extAngle, int textPlace, int textHorizontal,
                                        int markSide, CDR2D_DisplayList* pList)
{
    doc.BeginOperation(nCommandId);
    // The line point comes before the text point here, the reverse of this function's own
    // parameters. Both have the same type, so a mix-up would compile.
    CDR2D_Dimension* pEdited = doc.EditDimension(pDimension, attr, linePoint, textPoint, text, lineAngle, extAngle,
                                                 textPlace, textHorizontal, markSide, pList);
    doc.EndOperation();
    return pEdited;
}

CDR2D_Dimension* EditSeriesDimensionOperation(CDr2dDoc& doc, UINT nCommandId, CDR2D_Dimension* pDimension,
                                              const tagDimAttr& attr, const CDR2D_DisplayPoint& linePoint,
                                              double lineAngle, double extAngle, const CDR2D_PtrArray& texts,
                                              CDR2D_DisplayList* pList)
{
    doc.BeginOperation(nCommandId);
    CDR2D_Dimension* pEdited =
        doc.EditChainDimension(pDimension, attr, linePoint, lineAngle, extAngle, texts, pList);
    doc.EndOperation();
    return pEdited;
}

int ReplaceDimensionsOperation(CDr2dDoc& doc, UINT nCommandId, const std::vector<CDR2D_Dimension*>& olds,
                               const std::vector<CDR2D_Dimension*>& news, CDR2D_DisplayList* pList)
{
    // Old and new dimensions are paired by index. Unequal counts return 0 before an operation is
    // opened, so the document stays untouched.
    if (olds.size() != news.size()) return 0;
    doc.BeginOperation(nCommandId);
    for (std::size_t i = 0; i < olds.size(); ++i) doc.ReplaceDimension(olds[i], news[i], pList);
    doc.EndOperation();
    return 1;
}

// Keeps the order of the selection and looks one level into groups, so a group inside a group is
// not searched. Other entities are skipped, and a dimension reached twice is listed twice.
std::vector<CDR2D_Dimension*> DimensionTargets(const std::vector<CDR2D_Entity*>& picked)
{
    std::vector<CDR2D_Dimension*> targets;
    for (CDR2D_Entity* pEntity : picked) {
        if (auto* pDimension = dynamic_cast<CDR2D_Dimension*>(pEntity)) {
            targets.push_back(pDimension);
        } else if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity)) {
            for (CDR2D_Entity* pChild : pGroup->GetChildren())
                if (auto* pMember = dynamic_cast<CDR2D_Dimension*>(pChild)) targets.push_back(pMember);
        }
    }
    return targets;
}

// Works on copies, so the targets keep their attributes until the replacement. The copies are
// built in target order, which gives the equal counts and matching indices that
// ReplaceDimensionsOperation needs.
int ChangeDimensionAttributes(CDr2dDoc& doc, UINT nCommandId, const std::vector<CDR2D_Dimension*>& targets,
                              const tagDimAttr& edited, const DimAttrApply& apply, CDR2D_DisplayList* pList)
{
    std::vector<CDR2D_Dimension*> copies;
    for (CDR2D_Dimension* pTarget : targets) {
        auto* pCopy = static_cast<CDR2D_Dimension*>(pTarget->DeepCopy());
        tagDimAttr own;
        pTarget->GetAttributes(&own);
        // The merge starts from each target's own attributes, so dimensions that differ are not
        // all given one common set.
        pCopy->ChangeAttributes(MergedAttributes(own, edited, apply));
        copies.push_back(pCopy);
    }
    return ReplaceDimensionsOperation(doc, nCommandId, targets, copies, pList);
}
