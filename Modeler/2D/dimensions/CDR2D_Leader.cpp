/*
 * Builds, edits and stores a leader as a group of child entities drawn from four points, a string
 * and an attribute block. Build and Rebuild go from these fields to children, while
 * RebuildFromText, which ends a record load, takes the values of the text child back into the
 * fields. AdoptInRole tags the new parts with a role, and later lookups find them by it. Move,
 * Rotate and Transform change fields and children side by side, so that a later Rebuild lays the
 * parts out where they already stand. The angles must be current before the text and the mark are
 * made, since both are turned by them.
 */
#include "CDR2D_Leader.h"

#include "AnnotationGeometry.h"
#include "AnnotationMarks.h"
#include "AnnotationRecords.h"
#include "AnnotationRoles.h"
#include "Archive.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"
#include "EntityKinds.h"
#include "EntityStorage.h"
#include "KernelTolerance.h"

#include <climits>
#include <memory>

using namespace annotation;

IMPLEMENT_SERIAL(CDR2D_Leader, CDR2D_Group, 1)

namespace {

// Least bytes of a native child: its type code and the three words of the base part.
constexpr int kNativeChildBytes = 16;

// The four text lengths and the two mark sizes.
void ScaleLengths(tagLeaderAttr& attr, double dFactor)
{
    for (double* pLength : {&attr.PickUpStrHight, &attr.PickUpStrWidth, &attr.PickUpStrPitch, &attr.PickUpStrOffset,
                            &attr.PickUpArrow, &attr.PickUpCircle})
        *pLength *= dFactor;
}

// Circles and dots take the circle size, other kinds the arrow size. The loading branch of
// SerializeQdw makes the same choice when it stores a size, so the two must stay in step.
double MarkSizeOf(const tagLeaderAttr& attr, int nKind)
{
    return nKind == DR2D_MARK_CIRCLE || nKind == DR2D_MARK_DOT ? attr.PickUpCircle : attr.PickUpArrow;
}

void StorePoint(CArchive& ar, const Geo2dPoint& point)
{
    ar << point.x << point.y << point.z;
}

void LoadPoint(CArchive& ar, Geo2dPoint& point)
{
    ar >> point.x >> point.y >> point.z;
    // The check follows the read at once, before the coordinates reach any distance or angle
    // calculation.
    Dr2dRequireFinite(ar, {point.x, point.y, point.z});
}

}  // namespace

CDR2D_Leader::CDR2D_Leader(CDR2D_Layer* pLayer)
{
    m_nType = DR2D_TYPE_LEADER;
    m_pLayer = pLayer;
    m_attr = Dr2dHost::Current().GetLeaderSettings();
    // The settings are unscaled, the member is scaled. A copy also passes through here, but
    // CopyInto then overwrites the block with one already scaled.
    ScaleLengths(m_attr, Dr2dHost::Current().GetActiveScale());
}

CDR2D_Leader::~CDR2D_Leader() = default;

// The block comes by value, so scaling it leaves the caller's lengths alone. The children keep
// their look until a rebuild.
void CDR2D_Leader::SetAttributes(tagLeaderAttr attr)
{
    ScaleLengths(attr, Dr2dHost::Current().GetActiveScale());
    m_attr = std::move(attr);
}

void CDR2D_Leader::GetAttributes(tagLeaderAttr* pAttr) const
{
    *pAttr = m_attr;
    ScaleLengths(*pAttr, 1.0 / Dr2dHost::Current().GetActiveScale());
    // This one value is answered from the current settings, not from the leader's own block.
    pAttr->PickUpShiftJis = Dr2dHost::Current().GetLeaderSettings().PickUpShiftJis;
}

// ---- children

CDR2D_Text* CDR2D_Leader::GetTextEntity() const
{
    CDR2D_Entity* pChild = ChildInRole(m_children, kRoleText);
    // The type is tested as well as the role, because the cast is valid only for a real text
    // entity.
    return pChild && pChild->GetType() == DR2D_TYPE_TEXT ? static_cast<CDR2D_Text*>(pChild) : nullptr;
}

CDR2D_EntityList CDR2D_Leader::GetLeaderLines() const
{
    return ChildrenInRole(m_children, kRoleLine);
}

CDR2D_EntityList CDR2D_Leader::GetTipMarks() const
{
    return ChildrenInRole(m_children, kRoleTipMark);
}

void CDR2D_Leader::AdoptInRole(CDR2D_Entity* pChild, int nRole)
{
    pChild->SetAnnotationRole(RoleBit(nRole));
    AdoptChild(pChild);
}

void CDR2D_Leader::AdoptLine(const Geo2dPoint& start, const Geo2dPoint& end)
{
    auto* pLine = new CDR2D_Line(m_pLayer);
    pLine->Set(&start, &end, 0, m_nPenWidth);
    AdoptInRole(pLine, kRoleLine);
}

// The text is set flat at the origin, moved to the text point and then turned about that same
// point, which therefore stays its insertion point. m_dShoulderAngle must be up to date before the
// call.
void CDR2D_Leader::MakeText()
{
    auto* pText = new CDR2D_Text(m_pLayer);
    const Geo2dPoint origin;
    pText->Set(m_strText, m_attr.PickUpStrHight, m_attr.PickUpStrWidth, m_attr.PickUpStrPitch, 0.0, 0,
               m_attr.PickUpBold, m_attr.PickUpItalic, &origin, m_attr.PickUpFont);
    const Geo2dVector toPoint {m_textPoint.x, m_textPoint.y, 0.0};
    pText->Move(&toPoint);
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    pText->Rotate(&m_textPoint, &zAxis, ReadableAngle(m_dShoulderAngle));
    AdoptInRole(pText, kRoleText);
}

// Uses m_tip and m_dTipAngle as they stand. A mark may consist of several entities; each gets the
// tip role, and release() hands its ownership to the group.
void CDR2D_Leader::BuildMark()
{
    const int nKind = m_attr.PickUpType;
    for (auto& entity : MakeMarkEntities(nKind, m_tip, m_dTipAngle, MarkSizeOf(m_attr, nKind), m_pLayer, m_nPenWidth,
                                         MarkSet::leader))
        AdoptInRole(entity.release(), kRoleTipMark);
}

// Callers must have made the text and checked that bend and end differ, as the two points give the
// line to project on. With the bend at (10,10), the end at (15,10) and a baseline from (12,11) to
// (30,11), the farther text end is (30,11) and the result (30,10). Text to the left of the bend
// works the same way, with its start as the farther end.
Geo2dPoint CDR2D_Leader::ShoulderEnd() const
{
    const CDR2D_Text* pText = GetTextEntity();
    if (!pText) return m_end;
    const Geo2dPoint& start = *pText->GetOrigin();
    const Geo2dPoint& end = *pText->GetBaselineEnd();
    const Geo2dPoint& farther = Distance(start, m_bend) > Distance(end, m_bend) ? start : end;
    return Projection(farther, m_bend, m_end);
}

// With bTestShoulder false, as Rotate and Transform call it, the shoulder angle is whatever
// Direction gives, even for a coincident bend and end.
void CDR2D_Leader::SetAnglesFromPoints(bool bTestShoulder)
{
    m_dTipAngle = Direction(m_tip, m_bend);
    m_dShoulderAngle = bTestShoulder && SamePoint(m_bend, m_end) ? 0.0 : Direction(m_bend, m_end);
}

// ---- building

int CDR2D_Leader::Build(Geo2dPoint tip, Geo2dPoint bend, Geo2dPoint end, Geo2dPoint textPoint, CString text,
                        int nMarkKind)
{
    // Nothing is discarded here, so the call expects a leader without children; Rebuild is the one
    // that clears them first.
    m_attr.PickUpType = nMarkKind;
    m_tip = tip;
    m_bend = bend;
    m_end = end;
    m_textPoint = textPoint;
    m_strText = std::move(text);
    SetAnglesFromPoints(true);
    // The text comes first because its baseline end decides both the shifted bend and the length
    // of the shoulder.
    MakeText();
    const bool bShoulder = !SamePoint(m_bend, m_end);
    const double dTextEndX = GetTextEntity()->GetBaselineEnd()->x;
    // Both points move together so that they stay coincident. With the tip at x = 50, bend and end
    // at 40 and the text ending at 30, both go to x = 30.
    if (!bShoulder && dTextEndX < m_tip.x) m_bend.x = m_end.x = dTextEndX;
    AdoptLine(m_tip, m_bend);
    BuildMark();
    if (bShoulder) {
        // The end passed in gives only the direction of the shoulder; the stored one is replaced
        // by the point under the text's far end.
        m_end = ShoulderEnd();
        AdoptLine(m_bend, m_end);
    }
    return 1;
}

// The text child goes too and is made anew from the fields, so a change made only on that child is
// lost. The loop takes the front child afresh each time because discarding alters the list.
int CDR2D_Leader::Rebuild()
{
    while (!m_children.empty()) DiscardChild(m_children.front());
    SetAnglesFromPoints(true);
    MakeText();
    AdoptLine(m_tip, m_bend);
    BuildMark();
    if (!SamePoint(m_bend, m_end)) {
        // Here too the length of the shoulder follows the text, so after SetPoints with a longer
        // text the end moves outward along the same line.
        m_end = ShoulderEnd();
        AdoptLine(m_bend, m_end);
    }
    return 1;
}

void CDR2D_Leader::RebuildFromText()
{
    CDR2D_Text* pText = GetTextEntity();
    // The loop runs over a copy of the list, as DiscardChild changes m_children.
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children)
        if (pChild != pText) DiscardChild(pChild);
    // Only the shoulder angle is derived again; the tip angle is left as it stands, since a mark
    // read from the record brings its own.
    m_dShoulderAngle = SamePoint(m_bend, m_end) ? 0.0 : Direction(m_bend, m_end);
    if (pText) {
        // The text's sizes go into the block unscaled, as the block holds drawing lengths just
        // like those MakeText hands to a text.
        m_attr.PickUpStrHight = pText->GetCharHeight();
        m_attr.PickUpStrWidth = pText->GetCharWidth();
        m_attr.PickUpStrPitch = pText->GetCharSpacing();
        m_attr.PickUpBold = pText->IsBold();
        m_attr.PickUpItalic = pText->IsItalic();
        m_attr.PickUpFont = pText->GetFontName();
        m_strText = *pText->GetString();
        m_textPoint = *pText->GetOrigin();
    }
    AdoptLine(m_tip, m_bend);
    BuildMark();
    // The end stays as read and is not fitted to the text, unlike in Build and Rebuild.
    if (!SamePoint(m_bend, m_end)) AdoptLine(m_bend, m_end);
}

// The result refers to the leader's own list, so later changes to the children show through it.
const CDR2D_EntityList& CDR2D_Leader::ExplodeMarks()
{
    OutlineFilledChildren();
    return m_children;
}

int CDR2D_Leader::IsTipInText() const
{
    const CDR2D_Text* pText = GetTextEntity();
    if (!pText) return 0;
    const Geo2dPoint& origin = *pText->GetOrigin();
    Geo2dPoint tip = m_tip;
    Geo2dPoint end = *pText->GetBaselineEnd();
    const double t = pText->GetAngle();
    if (std::fabs(t) > dbEps) {
        // The baseline turned onto the horizontal through the insertion point.
        const Geo2dVector zAxis {0.0, 0.0, 1.0};
        const Geo2dPoint tipBefore = tip, endBefore = end;
        Geo2dRotatePointTo(&origin, &zAxis, -t, &tipBefore, &tip);
        Geo2dRotatePointTo(&origin, &zAxis, -t, &endBefore, &end);
    }
    // After the turn the text is an upright box. With the origin at (10,5), the baseline end at
    // (30,5) and height 3, a tip at (20,8) is on the border and counts, one at (20,8.1) does not.
    return origin.x <= tip.x && tip.x <= end.x && origin.y <= tip.y && tip.y <= origin.y + pText->GetCharHeight();
}

// ---- entity operations

void CDR2D_Leader::SetLayer(CDR2D_Layer* pLayer)
{
    SetLayerOfAll(pLayer);
}

void CDR2D_Leader::SetPenWidth(int nPenWidth)
{
    SetPenWidthOfAll(nPenWidth);
}

void CDR2D_Leader::CopyInto(CDR2D_Leader& copy, bool bDeep) const
{
    copy.SetPenWidth(m_nPenWidth);
    // Copied as held; going through SetAttributes would scale the lengths a second time.
    copy.m_attr = m_attr;
    copy.m_dTipAngle = m_dTipAngle;
    copy.m_dShoulderAngle = m_dShoulderAngle;
    copy.m_tip = m_tip;
    copy.m_bend = m_bend;
    copy.m_end = m_end;
    copy.m_textPoint = m_textPoint;
    copy.m_strText = m_strText;
    CDR2D_Group::CopyInto(copy, bDeep);
}

CDR2D_Entity* CDR2D_Leader::Clone() const
{
    auto* pCopy = new CDR2D_Leader(m_pLayer);
    CopyInto(*pCopy, false);
    return pCopy;
}

CDR2D_Entity* CDR2D_Leader::DeepCopy() const
{
    auto* pCopy = new CDR2D_Leader(m_pLayer);
    CopyInto(*pCopy, true);
    return pCopy;
}

// A shift leaves both angles valid, so only the points change, and only in x and y.
int CDR2D_Leader::Move(const Geo2dVector* pOffset)
{
    for (Geo2dPoint* pPoint : {&m_tip, &m_bend, &m_end, &m_textPoint}) {
        pPoint->x += pOffset->x;
        pPoint->y += pOffset->y;
    }
    return CDR2D_Group::Move(pOffset);
}

int CDR2D_Leader::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    for (Geo2dPoint* pPoint : {&m_tip, &m_bend, &m_end, &m_textPoint}) Geo2dRotatePoint(pCentre, pAxis, dAngle, pPoint);
    SetAnglesFromPoints(false);
    if (!CDR2D_Group::Rotate(pCentre, pAxis, dAngle)) return 0;
    // Made only after the group has turned: the text point is already rotated, and a text made
    // earlier would be turned twice.
    if (!GetTextEntity()) MakeText();
    CDR2D_Text* pText = GetTextEntity();
    const double t = pText->GetAngle();
    // Text up to and including 90 degrees, or above 270, already reads upright. At 135 degrees it
    // is turned over, and so it is at exactly 270.
    if (t <= kPi / 2.0 || t > 3.0 * kPi / 2.0) return 1;
    // About the shoulder; a leader without one turns the text about the horizontal through its bend.
    const Geo2dVector axis = SamePoint(m_bend, m_end) ? Geo2dVector {1.0, 0.0, 0.0}
                                                      : Geo2dVector {m_end.x - m_bend.x, m_end.y - m_bend.y, 0.0};
    // The axis lies in the drawing plane, unlike the turns about z elsewhere.
    return pText->Rotate(&m_bend, &axis, kPi);
}

int CDR2D_Leader::Transform(Geo2dMatrix matrix)
{
    for (Geo2dPoint* pPoint : {&m_tip, &m_bend, &m_end, &m_textPoint}) Geo2dTransformPoint(matrix, *pPoint, pPoint);
    SetAnglesFromPoints(false);
    // The length factor is this single matrix element without its sign, so -2 doubles the lengths
    // just as 2 does and a mirroring matrix cannot make them negative.
    ScaleLengths(m_attr, std::fabs(matrix.m[10]));
    return CDR2D_Group::Transform(matrix);
}

// ---- stored forms

void CDR2D_Leader::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    tagLeaderAttr& a = m_attr;
    if (ar.IsStoring()) {
        // The loading branch does not read this code: whoever loads the entity has already taken
        // it to choose the class, as the child loop below does.
        ar << m_nType;
        // Lengths are written as held, already scaled, and loaded without conversion. Order and
        // types must match the reads below exactly.
        ar << a.PickUpStrHight << a.PickUpStrWidth << a.PickUpStrPitch << a.PickUpStrOffset;
        ar << a.PickUpBold << a.PickUpItalic << a.PickUpDecimal;
        ar << a.PickUpArrow << a.PickUpCircle << a.PickUpType;
        for (const Geo2dPoint* pPoint : {&m_tip, &m_bend, &m_end, &m_textPoint}) StorePoint(ar, *pPoint);
        ar << m_dTipAngle << m_dShoulderAngle << m_strText;
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        ar << int(m_children.size());
        for (CDR2D_Entity* pChild : m_children) {
            pChild->SerializeArchive(ar, pKernel);
            const CDR2D_Text* pText = GetTextEntity();
            // One number is stored per child, so the first match wins: the text, then a tip mark,
            // then a line. A child with both the mark and the line role comes back as a mark only.
            ar << (pChild == pText                   ? kRoleText
                   : HasRole(pChild, kRoleTipMark) ? kRoleTipMark
                   : HasRole(pChild, kRoleLine)    ? kRoleLine
                                                   : kRoleNone);
        }
        return;
    }

    ar >> a.PickUpStrHight >> a.PickUpStrWidth >> a.PickUpStrPitch >> a.PickUpStrOffset;
    ar >> a.PickUpBold >> a.PickUpItalic >> a.PickUpDecimal;
    ar >> a.PickUpArrow >> a.PickUpCircle >> a.PickUpType;
    for (Geo2dPoint* pPoint : {&m_tip, &m_bend, &m_end, &m_textPoint}) LoadPoint(ar, *pPoint);
    ar >> m_dTipAngle >> m_dShoulderAngle >> m_strText;
    Dr2dRequireFinite(ar, {a.PickUpStrHight, a.PickUpStrWidth, a.PickUpStrPitch, a.PickUpStrOffset, a.PickUpArrow,
                           a.PickUpCircle, m_dTipAngle, m_dShoulderAngle});
    CDR2D_Entity::SerializeArchive(ar, pKernel);
    int nCount = 0;
    ar >> nCount;
    // Each child needs at least 16 bytes, so a count of 1000 calls for 16000; this is tested
    // before the first child is created.
    Dr2dCheckArchiveCount(ar, nCount, INT_MAX, kNativeChildBytes);
    try {
        for (int i = 0; i < nCount; ++i) {
            int nType = 0;
            ar >> nType;
            if (!IsAnnotationPartType(nType)) Dr2dThrowDamaged(ar);
            // The pointer owns the child until its role has been read, so an exception in between
            // frees it.
            std::unique_ptr<CDR2D_Entity> child = CreateEntityOfType(nType);
            child->SerializeArchive(ar, pKernel);
            int nRole = 0;
            ar >> nRole;
            CDR2D_Entity* pChild = child.release();
            AddChild(pChild);
            // Any other role number leaves the child in the group without a role.
            if (nRole == kRoleLine || nRole == kRoleTipMark) pChild->SetAnnotationRole(RoleBit(nRole));
            if (nRole == kRoleText) GiveRole(m_children, kRoleText, {pChild});
        }
    } catch (...) {
        // A failed load leaves no half-read set of children behind; the exception then goes on to
        // the caller.
        DeleteChildren();
        throw;
    }
}

void CDR2D_Leader::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    if (ar.IsStoring()) {
        const int nKind = m_attr.PickUpType;
        // Kind 0 means no mark and is written as an empty one, without place, angle or size.
        const LeaderMark start = nKind == 0 ? LeaderMark {} : LeaderMark {nKind, m_tip, m_dTipAngle, MarkSizeOf(m_attr, nKind)};
        WriteLeaderPolyline(ar, *this, pKernel, start, {m_tip, m_bend, m_end});
        if (CDR2D_Text* pText = GetTextEntity()) WriteTextSubRecord(ar, *pText, pKernel);
        return;
    }
    const LeaderPolyline polyline = ReadLeaderPolyline(ar, *this, pKernel, 3);
    if (polyline.bMarkRead) {
        m_attr.PickUpType = polyline.start.kind;
        if (polyline.start.kind != 0) {
            m_tip = polyline.start.at;
            m_dTipAngle = polyline.start.direction;
            (polyline.start.kind == DR2D_MARK_CIRCLE || polyline.start.kind == DR2D_MARK_DOT ? m_attr.PickUpCircle
                                                                                           : m_attr.PickUpArrow) =
                polyline.start.size;
        }
    }
    // These points come after the mark and win over its position for the tip.
    if (polyline.points.size() == 3) {
        m_tip = polyline.points[0];
        m_bend = polyline.points[1];
        m_end = polyline.points[2];
    }
    if (std::unique_ptr<CDR2D_Text> text = ReadTextSubRecord(ar, pKernel)) {
        text->ClearReferencePoints();
        AdoptInRole(text.release(), kRoleText);
    }
    // Must come last: it needs the points, the mark values and the adopted text to make the lines
    // and the mark, which the record does not hold as entities.
    RebuildFromText();
}
