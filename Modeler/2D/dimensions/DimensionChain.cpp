// The chains of linear members: continuous (piece by piece on one line) and parallel (each from the first point,
// stacked at a pitch). The chain draws nothing of its own; its children are the member dimensions.
#include "AnnotationGeometry.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/Dr2dHost.h"

#include <memory>

using namespace annotation;

namespace {

// Nonzero when the direction from the first point to the line point lies clockwise of the direction from the
// first point to the second one.
bool IsClockwiseSide(const Geo2dPoint& first, const Geo2dPoint& second, const Geo2dPoint& linePoint)
{
    // A whole turn is taken off the second point's direction when it is the larger one, so the
    // difference below is the counterclockwise turn from the second point to the line point. With
    // the second point at 90 degrees and the line point at 0, 90 becomes -270, the turn is 270 and
    // the answer is true; with the two swapped the turn is 90 and the answer is false.
    double dTowardsSecond = Direction(first, second);
    const double dTowardsLine = Direction(first, linePoint);
    if (dTowardsSecond > dTowardsLine) dTowardsSecond -= 2.0 * kPi;
    // The comparison is strict, so a turn of 0 or of exactly pi counts as not clockwise.
    return dTowardsLine - dTowardsSecond > kPi;
}

}  // namespace

// Must pass before StartChain, which reads the first and the last point unchecked. The n points
// make n - 1 members, so four points need at least three texts; surplus texts are ignored. The
// last test refuses angles at which the legs would run parallel to the dimension line.
bool CDR2D_Dimension::CanStartChain(const CDR2D_PointArray* pPoints, const CDR2D_PtrArray* pTexts,
                                    double firstAngle, double secondAngle) const
{
    const int n = pPoints->GetSize();
    return n >= 2 && pTexts->GetSize() >= n - 1 && LegsCrossLine(firstAngle, SumOfAngles(firstAngle, secondAngle));
}

// Writes the chain's own state only; the caller builds the members afterwards. The three marks and
// pick lines are stored here because ModifyContinuous later deals them out again from m_attr.
void CDR2D_Dimension::StartChain(BYTE nKind, const CDR2D_PointArray* pPoints, const Geo2dPoint& linePoint,
                                 double firstAngle, double secondAngle, const int markTypes[3], const int pickLines[3])
{
    const int n = pPoints->GetSize();
    m_dFirstAngle = firstAngle;
    m_dSecondAngle = secondAngle;
    m_dLegDirection = SumOfAngles(firstAngle, secondAngle);
    m_nDimKind = nKind;
    m_attr.StartMarkType = markTypes[0];
    m_attr.EndMarkType = markTypes[1];
    m_attr.InsideMarkType = markTypes[2];
    m_attr.StartPickLine = pickLines[0];
    m_attr.EndPickLine = pickLines[1];
    m_attr.InsidePickLine = pickLines[2];
    m_attr.LeftLength = m_attr.RightLength = 0.0;
    m_nMarkPlace = 0;
    m_nInnerCount = nKind == kContinuous ? n : n - 1;
    m_nDefPointCount = 0;
    // The first and last measured points are kept because ModifyParallel decides from them on
    // which side of the chain the members stack.
    m_defPoints[0] = (*pPoints)[0];
    m_defPoints[1] = (*pPoints)[n - 1];
    m_defPoints[2] = linePoint;
    m_origin = (*pPoints)[0];
}

// Splits the points into neighbouring pairs, one linear member for each pair, and gives them all
// the same line point and angles, which puts their dimension lines on one line.
int CDR2D_Dimension::CreateContinuous(const CDR2D_PointArray* pPoints, Geo2dPoint linePoint,
                                      const CDR2D_PtrArray* pTexts, double firstAngle, double secondAngle,
                                      int startMarkType, int endMarkType, int insideMarkType, int startPickLine,
                                      int endPickLine, int insidePickLine)
{
    if (!CanStartChain(pPoints, pTexts, firstAngle, secondAngle)) return 0;
    const int markTypes[3] = {startMarkType, endMarkType, insideMarkType};
    const int pickLines[3] = {startPickLine, endPickLine, insidePickLine};
    StartChain(kContinuous, pPoints, linePoint, firstAngle, secondAngle, markTypes, pickLines);
    const int nLast = pPoints->GetSize() - 2;
    for (int i = 0; i <= nLast; ++i) {
        // The unique_ptr frees a member whose build fails; it is released to the chain only after
        // CreateLinear has succeeded.
        auto member = std::make_unique<CDR2D_Dimension>(m_pLayer);
        // The outer marks go to the two ends of the chain and the inside ones to the joints. With
        // four points nLast is 2: member 0 gets start and inside, member 1 inside twice, member 2
        // inside and end. With two points the single member gets both outer marks. Text mode 0
        // centres the text, so the empty text point is not used.
        const int nCreated = member->CreateLinear(
            (*pPoints)[i], (*pPoints)[i + 1], linePoint, Geo2dPoint {}, pTexts->GetAt(i), firstAngle, secondAngle, 0,
            i == 0 ? startMarkType : insideMarkType, i == nLast ? endMarkType : insideMarkType,
            i == 0 ? startPickLine : insidePickLine, i == nLast ? endPickLine : insidePickLine, 0);
        if (!nCreated) return 0;
        AdoptChild(member.release());
    }
    return 1;
}

int CDR2D_Dimension::CreateParallel(const CDR2D_PointArray* pPoints, Geo2dPoint linePoint,
                                    const CDR2D_PtrArray* pTexts, double firstAngle, double secondAngle, double pitch,
                                    int startMarkType, int endMarkType, int insideMarkType, int startPickLine,
                                    int endPickLine, int insidePickLine)
{
    if (!CanStartChain(pPoints, pTexts, firstAngle, secondAngle)) return 0;
    const int markTypes[3] = {startMarkType, endMarkType, insideMarkType};
    const int pickLines[3] = {startPickLine, endPickLine, insidePickLine};
    StartChain(kParallel, pPoints, linePoint, firstAngle, secondAngle, markTypes, pickLines);
    const int n = pPoints->GetSize();
    double dPitch = pitch * Dr2dHost::Current().GetActiveScale();
    // The sign carries the side: a pitch of 8 at scale 2 puts the members at 0, 16 and 32 along
    // the leg direction, or at 0, -16 and -32 when the line point lies clockwise.
    if (IsClockwiseSide((*pPoints)[0], (*pPoints)[n - 1], linePoint)) dPitch = -dPitch;
    for (int i = 0; i + 1 < n; ++i) {
        const Geo2dPoint memberLine = i == 0 ? linePoint : Polar(linePoint, firstAngle + secondAngle, i * dPitch);
        auto member = std::make_unique<CDR2D_Dimension>(m_pLayer);
        if (!member->CreateLinear((*pPoints)[0], (*pPoints)[i + 1], memberLine, Geo2dPoint {}, pTexts->GetAt(i),
                                  firstAngle, secondAngle, 0, startMarkType, endMarkType, startPickLine, endPickLine,
                                  0))
            return 0;
        AdoptChild(member.release());
    }
    return 1;
}

// Picks out the linear dimensions among the children. The type is tested before the cast, as a
// child may be another kind of entity. The optional indices are positions in m_children, not in
// the returned list, and the callers need them to find the matching text.
CDR2D_EntityList CDR2D_Dimension::LinearMembers(std::vector<int>* pIndices) const
{
    CDR2D_EntityList members;
    for (int i = 0; i < int(m_children.size()); ++i) {
        CDR2D_Entity* pChild = m_children[std::size_t(i)];
        if (pChild->GetType() != DR2D_TYPE_DIMENSION) continue;
        if (static_cast<CDR2D_Dimension*>(pChild)->GetDimKind() != kLinear) continue;
        members.push_back(pChild);
        if (pIndices) pIndices->push_back(i);
    }
    return members;
}

int CDR2D_Dimension::ModifyContinuous(Geo2dPoint linePoint, tagDimAttr attr, const CDR2D_PtrArray* pTexts,
                                      double firstAngle, double secondAngle)
{
    const int nCount = int(m_children.size());
    // Texts are looked up by child index, so there must be one for every child, not just for the
    // linear ones. Both tests come before the first write, so a refusal leaves the chain as it
    // was.
    if (pTexts->GetSize() < nCount || !LegsCrossLine(firstAngle, SumOfAngles(firstAngle, secondAngle))) return 0;
    m_dFirstAngle = firstAngle;
    m_dSecondAngle = secondAngle;
    m_dLegDirection = SumOfAngles(firstAngle, secondAngle);
    m_defPoints[2] = linePoint;
    std::vector<int> indices;
    const CDR2D_EntityList members = LinearMembers(&indices);
    for (std::size_t k = 0; k < members.size(); ++k) {
        const int i = indices[k];
        tagDimAttr member = attr;
        // The caller's attributes apply except for marks and pick lines, which come from the
        // chain's own record according to the member's place.
        member.StartMarkType = i == 0 ? m_attr.StartMarkType : m_attr.InsideMarkType;
        member.StartPickLine = i == 0 ? m_attr.StartPickLine : m_attr.InsidePickLine;
        member.EndMarkType = i == nCount - 1 ? m_attr.EndMarkType : m_attr.InsideMarkType;
        member.EndPickLine = i == nCount - 1 ? m_attr.EndPickLine : m_attr.InsidePickLine;
        auto* pMember = static_cast<CDR2D_Dimension*>(members[k]);
        pMember->SetAttributes(member);
        // Mode -1 keeps the member's stored text mode, and mark place 0 lets it choose again
        // between inside and outside.
        pMember->ModifyLinear(linePoint, Geo2dPoint {}, pTexts->GetAt(i), firstAngle, secondAngle, -1, 0, 0.0);
    }
    return 1;
}

int CDR2D_Dimension::ModifyParallel(Geo2dPoint linePoint, tagDimAttr attr, const CDR2D_PtrArray* pTexts,
                                    double firstAngle, double secondAngle)
{
    if (pTexts->GetSize() < int(m_children.size()) || !LegsCrossLine(firstAngle, SumOfAngles(firstAngle, secondAngle)))
        return 0;
    m_dFirstAngle = firstAngle;
    m_dSecondAngle = secondAngle;
    m_dLegDirection = SumOfAngles(firstAngle, secondAngle);
    m_defPoints[2] = linePoint;
    // The modify turns the legs round and keeps the pitch positive.
    if (IsClockwiseSide(m_defPoints[0], m_defPoints[1], linePoint)) m_dLegDirection += kPi;
    std::vector<int> indices;
    const CDR2D_EntityList members = LinearMembers(&indices);
    for (std::size_t k = 0; k < members.size(); ++k) {
        const int i = indices[k];
        auto* pMember = static_cast<CDR2D_Dimension*>(members[k]);
        pMember->SetAttributes(attr);
        // With a leg direction of 90 degrees turned to 270 and a pitch of 10, member 2 stands 20
        // from the line point along 270.
        const Geo2dPoint memberLine = i == 0 ? linePoint : Polar(linePoint, m_dLegDirection, i * m_attr.DimPitch);
        // The members get the plain angles, so the half turn affects only where they stack and not
        // their own leg direction.
        pMember->ModifyLinear(memberLine, Geo2dPoint {}, pTexts->GetAt(i), firstAngle, secondAngle, -1, 0, 0.0);
    }
    return 1;
}
