/*
 * Holds a dimension as a group of child entities (legs, dimension line, marks and text) found by
 * role bits, or as a chain whose children are dimensions themselves. ChangeAttributes takes new
 * attributes and sends each kind to its own rebuild; the create and update methods bring single
 * parts into line with the stored points. Those points, the directions and the attributes are the
 * source the children are drawn from, so Move, Rotate and Transform change both. Lengths in m_attr
 * are held multiplied by the active scale, while SetAttributes and GetAttributes deal in unscaled
 * ones.
 */
#include "2D/CDR2D_Dimension.h"

#include "AnnotationGeometry.h"
#include "AnnotationMarks.h"
#include "AnnotationRoles.h"
#include "Archive.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"

#include <algorithm>
#include <utility>

using namespace annotation;

IMPLEMENT_SERIAL(CDR2D_Dimension, CDR2D_Group, 1)

namespace {

// Multiplies the four text lengths, the four mark sizes and the five distances.
void ScaleLengths(tagDimAttr& attr, double dFactor)
{
    for (double* pLength : {&attr.StrHeight, &attr.StrWidth, &attr.StrPitch, &attr.StrOffset, &attr.MarkCircle,
                            &attr.MarkArrow, &attr.MarkLine, &attr.MarkSlant, &attr.TopDistance, &attr.LegDistance,
                            &attr.LeftLength, &attr.RightLength, &attr.DimPitch})
        *pLength *= dFactor;
}

}  // namespace

// Starts from the dimension settings brought to the active scale; the geometry is filled in later
// by whoever builds the dimension.
CDR2D_Dimension::CDR2D_Dimension(CDR2D_Layer* pLayer)
{
    m_nType = DR2D_TYPE_DIMENSION;
    m_pLayer = pLayer;
    m_attr = Dr2dHost::Current().GetDimensionSettings();
    ScaleLengths(m_attr, Dr2dHost::Current().GetActiveScale());
}

CDR2D_Dimension::~CDR2D_Dimension() = default;

// ---- attributes

void CDR2D_Dimension::SetAttributes(tagDimAttr attr)
{
    // Expects unscaled lengths: at scale 2 a StrHeight of 3 is held as 6. It changes no children;
    // ChangeAttributes is the call that also redraws them.
    ScaleLengths(attr, Dr2dHost::Current().GetActiveScale());
    m_attr = std::move(attr);
}

void CDR2D_Dimension::GetAttributes(tagDimAttr* pAttr) const
{
    *pAttr = m_attr;
    ScaleLengths(*pAttr, 1.0 / Dr2dHost::Current().GetActiveScale());
    // Answered from the current settings, not from this dimension's own attributes.
    pAttr->ShiftJis = Dr2dHost::Current().GetDimensionSettings().ShiftJis;
}

int CDR2D_Dimension::ChangeAttributes(tagDimAttr attr)
{
    // Kept before SetAttributes overwrites it. Both pitches are scaled, so their difference can be
    // used as a distance in the drawing.
    const double dOldPitch = m_attr.DimPitch;
    SetAttributes(attr);
    switch (m_nDimKind) {
    case kLinear: RebuildLinear(0.0); break;
    case kDiameter: RebuildDiameter(); break;
    case kRadius: RebuildRadius(); break;
    case kChamfer: RebuildChamfer(); break;
    case kRound: RebuildRound(); break;
    case kAngular: RebuildAngular(); break;
    case kContinuous:
    case kParallel: {
        const CDR2D_EntityList children = m_children;
        const int nLast = int(children.size()) - 1;
        for (int i = 0; i <= nLast; ++i) {
            if (children[std::size_t(i)]->GetType() != DR2D_TYPE_DIMENSION) continue;
            auto* pMember = static_cast<CDR2D_Dimension*>(children[std::size_t(i)]);
            if (pMember->GetDimKind() != kLinear) continue;
            // Each member starts from the unscaled attr, since its SetAttributes applies the
            // scale; starting from m_attr would scale twice.
            tagDimAttr member = attr;
            // In a continuous chain the ends where members meet take the inside mark and leg
            // settings. Of three members the first keeps the given start, the last the given end,
            // and the middle one has inside settings at both ends.
            if (m_nDimKind == kContinuous) {
                if (i > 0) {
                    member.StartMarkType = attr.InsideMarkType;
                    member.StartPickLine = attr.InsidePickLine;
                }
                if (i < nLast) {
                    member.EndMarkType = attr.InsideMarkType;
                    member.EndPickLine = attr.InsidePickLine;
                }
            }
            pMember->SetAttributes(member);
            // Members of a parallel set move by the change in pitch times their index: from 8 to
            // 10, member 0 stays, member 1 moves 2 and member 2 moves 4. AwayFromMeasured chooses
            // the sign for each member.
            pMember->RebuildLinear(m_nDimKind == kParallel ? pMember->AwayFromMeasured((m_attr.DimPitch - dOldPitch) * i)
                                                          : 0.0);
        }
        break;
    }
    default: break;
    }
    return 1;
}

double CDR2D_Dimension::AwayFromMeasured(double dShift) const
{
    // Tells whether the dimension line lies from the measured point in the leg direction or
    // against it, and signs the shift to match: 4 stays 4 along the legs and becomes -4 otherwise.
    // A line running through the measured point counts as along.
    const bool bAlongLegs = SamePoint(Flat(m_defPoints[0]), m_arrowPoints[0]) ||
                            SameAngle(Direction(m_defPoints[0], m_arrowPoints[0]), m_dLegDirection);
    return bAlongLegs ? dShift : -dShift;
}

// ---- roles

int CDR2D_Dimension::RoleNumber(const CDR2D_Entity* pChild)
{
    // Searches from the highest role down, so a child with several roles reports the highest of
    // them. This relies on kRoleEndMark being the last role number.
    for (int nRole = kRoleEndMark; nRole > kRoleNone; --nRole)
        if (HasRole(pChild, nRole)) return nRole;
    return kRoleNone;
}

CDR2D_Entity* CDR2D_Dimension::GetStartLeg() const
{
    return ChildInRole(m_children, kRoleStartLeg);
}

CDR2D_Entity* CDR2D_Dimension::GetEndLeg() const
{
    return ChildInRole(m_children, kRoleEndLeg);
}

CDR2D_Entity* CDR2D_Dimension::GetDimLine() const
{
    return ChildInRole(m_children, kRoleDimLine);
}

CDR2D_EntityList CDR2D_Dimension::GetStartMarks() const
{
    return ChildrenInRole(m_children, kRoleStartMark);
}

CDR2D_EntityList CDR2D_Dimension::GetEndMarks() const
{
    return ChildrenInRole(m_children, kRoleEndMark);
}

// Like the setters below, moves a role among children the dimension already has; it adopts and
// deletes nothing. Null takes the role away from each child.
void CDR2D_Dimension::SetStartLeg(CDR2D_Entity* pChild)
{
    GiveRole(m_children, kRoleStartLeg, pChild ? CDR2D_EntityList {pChild} : CDR2D_EntityList {});
}

void CDR2D_Dimension::SetEndLeg(CDR2D_Entity* pChild)
{
    GiveRole(m_children, kRoleEndLeg, pChild ? CDR2D_EntityList {pChild} : CDR2D_EntityList {});
}

void CDR2D_Dimension::SetDimLine(CDR2D_Entity* pChild)
{
    GiveRole(m_children, kRoleDimLine, pChild ? CDR2D_EntityList {pChild} : CDR2D_EntityList {});
}

void CDR2D_Dimension::SetTextEntity(CDR2D_Entity* pChild)
{
    GiveRole(m_children, kRoleText, pChild ? CDR2D_EntityList {pChild} : CDR2D_EntityList {});
}

void CDR2D_Dimension::SetStartMarks(const CDR2D_EntityList& marks)
{
    GiveRole(m_children, kRoleStartMark, marks);
}

void CDR2D_Dimension::SetEndMarks(const CDR2D_EntityList& marks)
{
    GiveRole(m_children, kRoleEndMark, marks);
}

CDR2D_Text* CDR2D_Dimension::GetTextEntity() const
{
    // The role alone does not make the cast valid, so a child of another type in the text role
    // counts as no text.
    CDR2D_Entity* pChild = ChildInRole(m_children, kRoleText);
    return pChild && pChild->GetType() == DR2D_TYPE_TEXT ? static_cast<CDR2D_Text*>(pChild) : nullptr;
}

void CDR2D_Dimension::AdoptInRole(CDR2D_Entity* pChild, int nRole)
{
    // Having no role is stored as an empty word, not as a bit of its own. Any role the child had
    // before is replaced.
    pChild->SetAnnotationRole(nRole == kRoleNone ? 0 : RoleBit(nRole));
    AdoptChild(pChild);
}

void CDR2D_Dimension::AdoptLine(const Geo2dPoint& start, const Geo2dPoint& end, int nRole)
{
    auto* pLine = new CDR2D_Line(m_pLayer);
    pLine->Set(&start, &end, 0, m_nPenWidth);
    AdoptInRole(pLine, nRole);
}

// ---- texts and chain points

const CString* CDR2D_Dimension::GetText() const
{
    // A chain has no text of its own and answers with that of its first member, whose GetText may
    // in turn look at its own first child. Null when no text is found.
    if (const CDR2D_Text* pText = GetTextEntity()) return pText->GetString();
    if (!m_children.empty() && m_children.front()->GetType() == DR2D_TYPE_DIMENSION)
        return static_cast<const CDR2D_Dimension*>(m_children.front())->GetText();
    return nullptr;
}

void CDR2D_Dimension::GetTexts(CDR2D_PtrArray* pTexts) const
{
    // A dimension with its own text gives that one entry. A chain gives one entry per member,
    // empty for a member without text, so positions in the array match the order of the members.
    pTexts->SetSize(0);
    if (const CDR2D_Text* pText = GetTextEntity()) {
        pTexts->Add(*pText->GetString());
        return;
    }
    for (const CDR2D_Entity* pChild : m_children) {
        if (pChild->GetType() != DR2D_TYPE_DIMENSION) continue;
        const CString* pMemberText = static_cast<const CDR2D_Dimension*>(pChild)->GetText();
        pTexts->Add(pMemberText ? *pMemberText : CString());
    }
}

void CDR2D_Dimension::GetChainPoints(CDR2D_PointArray* pPoints) const
{
    // Collects the first point of each member and closes with this dimension's second definition
    // point: three members give four points. Without members the result is the dimension's own two
    // points.
    pPoints->RemoveAll();
    for (const CDR2D_Entity* pChild : m_children)
        if (pChild->GetType() == DR2D_TYPE_DIMENSION)
            pPoints->Add(static_cast<const CDR2D_Dimension*>(pChild)->GetPointAt(0));
    if (pPoints->IsEmpty()) pPoints->Add(m_defPoints[0]);
    pPoints->Add(m_defPoints[1]);
}

// ---- child operations

void CDR2D_Dimension::CreateDimLine()
{
    // Ends that coincide get no line, so GetDimLine can return null on a valid dimension.
    if (SamePoint(m_lineEnds[0], m_lineEnds[1])) return;
    AdoptLine(m_lineEnds[0], m_lineEnds[1], kRoleDimLine);
}

void CDR2D_Dimension::UpdateDimLine()
{
    // Brings the line into step with m_lineEnds: discarded when the ends meet, created when
    // missing, otherwise moved in place so that the same entity remains.
    CDR2D_Entity* pLine = GetDimLine();
    if (SamePoint(m_lineEnds[0], m_lineEnds[1])) {
        if (pLine) DiscardChild(pLine);
        return;
    }
    if (!pLine) {
        CreateDimLine();
        return;
    }
    pLine->SetStartPoint(&m_lineEnds[0], 0);
    pLine->SetEndPoint(&m_lineEnds[1], 0);
}

void CDR2D_Dimension::CreateLeg(int i)
{
    // A reference into the attributes, so switching off a leg of no length lasts: the dimension
    // goes on as one without that leg until new attributes are set.
    int& bPickLine = i == 0 ? m_attr.StartPickLine : m_attr.EndPickLine;
    if (SamePoint(m_topPoints[i], m_legPoints[i])) bPickLine = 0;
    if (bPickLine)
        AdoptLine(m_topPoints[i], m_legPoints[i], i == 0 ? kRoleStartLeg : kRoleEndLeg);
    else
        m_topPoints[i] = m_legPoints[i];
}

void CDR2D_Dimension::UpdateLeg(int i)
{
    // Does for an existing dimension what CreateLeg does for a new one, with the same treatment of
    // the flag and the top point. A leg still wanted keeps its entity and gets new ends.
    int& bPickLine = i == 0 ? m_attr.StartPickLine : m_attr.EndPickLine;
    CDR2D_Entity* pLeg = ChildInRole(m_children, i == 0 ? kRoleStartLeg : kRoleEndLeg);
    if (SamePoint(m_topPoints[i], m_legPoints[i])) bPickLine = 0;
    if (!bPickLine) {
        if (pLeg) DiscardChild(pLeg);
        m_topPoints[i] = m_legPoints[i];
        return;
    }
    if (!pLeg) {
        CreateLeg(i);
        return;
    }
    pLeg->SetStartPoint(&m_topPoints[i], 0);
    pLeg->SetEndPoint(&m_legPoints[i], 0);
}

void CDR2D_Dimension::CreateStartLeg()
{
    CreateLeg(0);
}

void CDR2D_Dimension::CreateEndLeg()
{
    CreateLeg(1);
}

void CDR2D_Dimension::UpdateStartLeg()
{
    UpdateLeg(0);
}

void CDR2D_Dimension::UpdateEndLeg()
{
    UpdateLeg(1);
}

// Returns the address of the field inside m_attr, so a caller can store a size as well as read it.
// Several kinds share a field, and setting the size of one arrow kind sets it for the other two.
// Null for kinds without a size.
double* CDR2D_Dimension::MarkSizeField(int nKind)
{
    switch (nKind) {
    case DR2D_MARK_CIRCLE:
    case DR2D_MARK_DOT: return &m_attr.MarkCircle;
    case DR2D_MARK_OPEN_ARROW:
    case DR2D_MARK_CLOSED_ARROW:
    case DR2D_MARK_FILLED_ARROW: return &m_attr.MarkArrow;
    case DR2D_MARK_TICK: return &m_attr.MarkLine;
    case DR2D_MARK_SLASH: return &m_attr.MarkSlant;
    default: return nullptr;
    }
}

double CDR2D_Dimension::MarkSize(int nKind) const
{
    // The cast lets both methods share one switch; the value is just read. Kinds without a size
    // count as 0.
    const double* pSize = const_cast<CDR2D_Dimension*>(this)->MarkSizeField(nKind);
    return pSize ? *pSize : 0.0;
}

void CDR2D_Dimension::DecideMarkPlace()
{
    // A place already decided stays; 0 stands for undecided.
    if (m_nMarkPlace != 0) return;
    // Room left between the arrow points once both marks are taken off. Points 10 apart with marks
    // of 3 leave 4 and give place 1; points 5 apart leave -1 and give place 2.
    const double dRoom = Distance(m_arrowPoints[0], m_arrowPoints[1]) - MarkSize(m_attr.StartMarkType) -
                         MarkSize(m_attr.EndMarkType);
    m_nMarkPlace = dRoom >= kEqual ? 1 : 2;
}

void CDR2D_Dimension::CreateMarks()
{
    // Each end has its own kind, angle and role, so start and end marks can differ and be replaced
    // separately. Marks already there are not removed; RebuildMarks does that first.
    const struct {
        int nKind;
        int nRole;
    } ends[2] = {{m_attr.StartMarkType, kRoleStartMark}, {m_attr.EndMarkType, kRoleEndMark}};
    for (int i = 0; i < 2; ++i) {
        for (auto& entity : MakeMarkEntities(ends[i].nKind, m_arrowPoints[i], m_markAngles[i], MarkSize(ends[i].nKind),
                                             m_pLayer, m_nPenWidth, MarkSet::dimension))
            AdoptInRole(entity.release(), ends[i].nRole);
    }
}

void CDR2D_Dimension::RebuildMarks()
{
    // ChildrenInRole returns a list of its own, so discarding from m_children does not disturb the
    // loop.
    for (int nRole : {kRoleStartMark, kRoleEndMark})
        for (CDR2D_Entity* pMark : ChildrenInRole(m_children, nRole)) DiscardChild(pMark);
    CreateMarks();
}

const CDR2D_EntityList& CDR2D_Dimension::ExplodeMarks()
{
    OutlineFilledChildren();
    return m_children;
}

// ---- entity operations

void CDR2D_Dimension::SetLayer(CDR2D_Layer* pLayer)
{
    SetLayerOfAll(pLayer);
}

void CDR2D_Dimension::SetPenWidth(int nPenWidth)
{
    SetPenWidthOfAll(nPenWidth);
}

void CDR2D_Dimension::SetLive(int bLive)
{
    for (CDR2D_Entity* pChild : m_children) pChild->SetLive(bLive);
    // A copy (flag 0) that joins a store becomes live as a read dimension is; leaving keeps the flag.
    if (bLive) m_bLive = 1;
}

void CDR2D_Dimension::CopyInto(CDR2D_Dimension& copy, bool bDeep) const
{
    if (bDeep) copy.SetPenWidth(m_nPenWidth);
    // The attributes go out unscaled and come in scaled again, so the copy ends with the same
    // lengths, apart from rounding. On the way ShiftJis takes the value of the current settings.
    tagDimAttr attr;
    GetAttributes(&attr);
    copy.SetAttributes(attr);
    copy.m_nDimKind = m_nDimKind;
    copy.m_dRadius = m_dRadius;
    copy.m_nInnerCount = m_nInnerCount;
    copy.m_origin = m_origin;
    copy.m_dFirstAngle = m_dFirstAngle;
    copy.m_dSecondAngle = m_dSecondAngle;
    copy.m_dLegDirection = m_dLegDirection;
    copy.m_nMarkPlace = m_nMarkPlace;
    std::copy(std::begin(m_arrowPoints), std::end(m_arrowPoints), copy.m_arrowPoints);
    std::copy(std::begin(m_markAngles), std::end(m_markAngles), copy.m_markAngles);
    std::copy(std::begin(m_topPoints), std::end(m_topPoints), copy.m_topPoints);
    std::copy(std::begin(m_legPoints), std::end(m_legPoints), copy.m_legPoints);
    copy.m_nDefPointCount = m_nDefPointCount;
    std::copy(std::begin(m_defPoints), std::end(m_defPoints), copy.m_defPoints);
    std::copy(std::begin(m_lineEnds), std::end(m_lineEnds), copy.m_lineEnds);
    copy.m_nTextMode = m_nTextMode;
    CDR2D_Group::CopyInto(copy, bDeep);
}

CDR2D_Entity* CDR2D_Dimension::Clone() const
{
    auto* pCopy = new CDR2D_Dimension(m_pLayer);
    CopyInto(*pCopy, false);
    return pCopy;
}

CDR2D_Entity* CDR2D_Dimension::DeepCopy() const
{
    auto* pCopy = new CDR2D_Dimension(m_pLayer);
    CopyInto(*pCopy, true);
    return pCopy;
}

std::array<Geo2dPoint*, 14> CDR2D_Dimension::StoredPoints()
{
    // The one list of points that Move, Rotate and Transform work through. A point field added to
    // the class has to be added here too, or it stays behind when the dimension moves.
    return {&m_origin,       &m_arrowPoints[0], &m_arrowPoints[1], &m_topPoints[0], &m_topPoints[1],
            &m_legPoints[0], &m_legPoints[1],   &m_defPoints[0],   &m_defPoints[1], &m_defPoints[2],
            &m_defPoints[3], &m_defPoints[4],   &m_lineEnds[0],    &m_lineEnds[1]};
}

int CDR2D_Dimension::Move(const Geo2dVector* pOffset)
{
    for (Geo2dPoint* pPoint : StoredPoints()) {
        pPoint->x += pOffset->x;
        pPoint->y += pOffset->y;
    }
    return CDR2D_Group::Move(pOffset);
}

void CDR2D_Dimension::SwapStartAndEnd()
{
    // Exchanges the two ends in the attributes, points, directions and child roles together;
    // leaving one out would pair a mark or leg with the wrong end. Of the five definition points 0
    // trades with 4 and 1 with 3, while 2 stays in the middle.
    std::swap(m_attr.StartMarkType, m_attr.EndMarkType);
    std::swap(m_attr.StartPickLine, m_attr.EndPickLine);
    std::swap(m_attr.LeftLength, m_attr.RightLength);
    // For an angular dimension these two directions belong to opposite ends, so they trade places
    // like the points.
    std::swap(m_dSecondAngle, m_dLegDirection);
    std::swap(m_arrowPoints[0], m_arrowPoints[1]);
    std::swap(m_markAngles[0], m_markAngles[1]);
    std::swap(m_topPoints[0], m_topPoints[1]);
    std::swap(m_legPoints[0], m_legPoints[1]);
    std::swap(m_defPoints[0], m_defPoints[4]);
    std::swap(m_defPoints[1], m_defPoints[3]);
    std::swap(m_lineEnds[0], m_lineEnds[1]);
    const std::pair<int, int> swapped[] = {{kRoleStartLeg, kRoleEndLeg}, {kRoleStartMark, kRoleEndMark}};
    for (CDR2D_Entity* pChild : m_children) {
        int nRoles = pChild->GetAnnotationRole();
        for (const auto& [a, b] : swapped) {
            // Both bits are read before either is cleared, so a start leg becomes an end leg and a
            // child with both roles keeps both.
            const int nA = nRoles & RoleBit(a), nB = nRoles & RoleBit(b);
            nRoles &= ~(RoleBit(a) | RoleBit(b));
            if (nA) nRoles |= RoleBit(b);
            if (nB) nRoles |= RoleBit(a);
        }
        pChild->SetAnnotationRole(nRoles);
    }
}

void CDR2D_Dimension::TurnTextUpright()
{
    CDR2D_Text* pText = GetTextEntity();
    if (!pText) return;
    const double t = pText->GetAngle();
    // ReadableAngle leaves an angle that reads properly unchanged, so equality means there is
    // nothing to turn.
    if (ReadableAngle(t) == t) return;
    Geo2dPoint centre = m_lineEnds[0];
    // The axis runs along the dimension line within the drawing plane. A half turn about it
    // carries points across the line: one lying 2 above a level line ends 2 below.
    Geo2dVector axis {m_lineEnds[1].x - m_lineEnds[0].x, m_lineEnds[1].y - m_lineEnds[0].y, 0.0};
    // A line of no length gives no axis, and an angular dimension has an arc in place of a
    // straight line.
    if (m_nDimKind == kAngular || SamePoint(m_lineEnds[0], m_lineEnds[1])) {
        // About the text's own baseline; a text turned over the other way sits on the other side of the arc.
        centre = *pText->GetOrigin();
        const Geo2dPoint& end = *pText->GetBaselineEnd();
        axis = Geo2dVector {end.x - centre.x, end.y - centre.y, 0.0};
        if (m_nDimKind == kAngular) m_attr.StrOffset = -m_attr.StrOffset;
    }
    pText->Rotate(&centre, &axis, kPi);
}

int CDR2D_Dimension::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    // The same turn is applied to points and directions. Adding dAngle to a direction would be
    // right for an axis normal to the drawing alone; one lying in the plane mirrors it.
    const auto rotate = [&](Geo2dPoint* pPoint) { Geo2dRotatePoint(pCentre, pAxis, dAngle, pPoint); };
    for (Geo2dPoint* pPoint : StoredPoints())
        rotate(pPoint);
    for (double* pDirection : {&m_dFirstAngle, &m_dLegDirection, &m_markAngles[0], &m_markAngles[1]})
        *pDirection = TurnDirection(*pDirection, rotate);
    if (m_nDimKind == kAngular) {
        m_dSecondAngle = TurnDirection(m_dSecondAngle, rotate);
        // An axis without a z part lies in the drawing plane, and turning about it reverses the
        // sense of the arc. Swapping the ends keeps the run from start to end as it was.
        if (std::fabs(pAxis->z) < kEqual) SwapStartAndEnd();
    }
    if (!CDR2D_Group::Rotate(pCentre, pAxis, dAngle)) return 0;
    // Has to follow the turning of the children, as it judges the text by its new angle.
    TurnTextUpright();
    return 1;
}

int CDR2D_Dimension::Transform(Geo2dMatrix matrix)
{
    const auto transform = [&matrix](Geo2dPoint* pPoint) { Geo2dTransformPoint(matrix, *pPoint, pPoint); };
    for (Geo2dPoint* pPoint : StoredPoints())
        transform(pPoint);
    // Directions are carried through the matrix as well, so a mirroring one turns them correctly.
    for (double* pDirection : {&m_dFirstAngle, &m_dLegDirection, &m_markAngles[0], &m_markAngles[1]})
        *pDirection = TurnDirection(*pDirection, transform);
    // One matrix element stands for the scale of each length, which fits matrices that scale x, y
    // and z alike: a factor of 2 doubles text, marks, distances and radius. The absolute value
    // keeps lengths from changing sign under a mirroring matrix.
    const double dScale = std::fabs(matrix.m[10]);
    ScaleLengths(m_attr, dScale);
    m_dRadius *= dScale;
    return CDR2D_Group::Transform(matrix);
}
