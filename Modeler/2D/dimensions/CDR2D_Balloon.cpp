/*
 * Builds, edits and stores a numbered annotation: a frame around a centre, a leader from a target
 * point to that frame, a mark at the target end and a number text in the middle. The parts are
 * child entities found again by their role bits. Build and Rebuild run LayOut, which works out
 * where the leader meets the frame, whereas RebuildKeepText draws from the leader ends as they
 * stand and keeps the text. Lengths in m_attr are held already multiplied by the active scale, and
 * m_region holds the corners of a polygon frame. The native form stores the children themselves;
 * the drawing record stores the geometry and the text, from which reading rebuilds the frame and
 * leader.
 */
#include "2D/CDR2D_Balloon.h"

#include "AnnotationGeometry.h"
#include "AnnotationMarks.h"
#include "AnnotationRecords.h"
#include "AnnotationRoles.h"
#include "Archive.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"
#include "EntityKinds.h"
#include "EntityStorage.h"
#include "RecordStream.h"

#include <climits>
#include <memory>
#include <vector>

using namespace annotation;

IMPLEMENT_SERIAL(CDR2D_Balloon, CDR2D_Group, 1)

namespace {

// Least bytes of a native child: its type code and the three words of the base part.
constexpr int kNativeChildBytes = 16;
// More frame points than a balloon's region holds.
constexpr int kMaxRegionPoints = 1000000;

// The text sizes, the fourth length and the two mark sizes.
void ScaleLengths(tagBalloonAttr& attr, double dFactor)
{
    for (double* pLength : {&attr.PickUpStrHight, &attr.PickUpStrWidth, &attr.PickUpStrPitch, &attr.PickUpStrOffset,
                            &attr.PickUpArrow, &attr.PickUpCircle})
        *pLength *= dFactor;
}

// Two shape values draw the same circle, so code that depends on the shape has to treat both
// alike.
bool IsCircleShape(int nShape)
{
    return nShape == CDR2D_Balloon::kCircle || nShape == CDR2D_Balloon::kCircleToo;
}

void StorePoint(CArchive& ar, const Geo2dPoint& point)
{
    ar << point.x << point.y << point.z;
}

// Refuses coordinates that are not finite, so that later distances and directions start from
// usable numbers.
void LoadPoint(CArchive& ar, Geo2dPoint& point)
{
    ar >> point.x >> point.y >> point.z;
    Dr2dRequireFinite(ar, {point.x, point.y, point.z});
}

}  // namespace

// Takes the host's attributes and brings them to the active scale. While drawing from a model, the
// balloon settings override the text size: a radius of 5 at scale 2 gives a text height and width
// of 10, with no pitch or offset.
CDR2D_Balloon::CDR2D_Balloon(CDR2D_Layer* pLayer)
{
    m_nType = DR2D_TYPE_BALLOON;
    m_pLayer = pLayer;
    const Dr2dHost& host = Dr2dHost::Current();
    const double dScale = host.GetActiveScale();
    m_attr = host.GetBalloonAttributes();
    ScaleLengths(m_attr, dScale);
    if (g_bDrawingFromModel) {
        const Dr2dBalloonSettings settings = host.GetBalloonSettings();
        m_attr.PickUpStrHight = m_attr.PickUpStrWidth = settings.radius * dScale;
        m_attr.PickUpStrPitch = m_attr.PickUpStrOffset = 0.0;
        m_nPenWidth = settings.lineWidth;
    }
}

CDR2D_Balloon::~CDR2D_Balloon() = default;

// Expects unscaled lengths: at scale 2 a text height of 3 is held as 6, and GetAttributes gives 3
// back. Passing m_attr itself would scale it twice. The children stay as they are until the
// balloon is rebuilt.
void CDR2D_Balloon::SetAttributes(tagBalloonAttr attr)
{
    ScaleLengths(attr, Dr2dHost::Current().GetActiveScale());
    m_attr = std::move(attr);
}

void CDR2D_Balloon::GetAttributes(tagBalloonAttr* pAttr) const
{
    *pAttr = m_attr;
    ScaleLengths(*pAttr, 1.0 / Dr2dHost::Current().GetActiveScale());
    // This flag is answered from the host's current attributes, not from the balloon's own.
    pAttr->PickUpShiftJis = Dr2dHost::Current().GetBalloonAttributes().PickUpShiftJis;
}

// ---- children

CDR2D_Text* CDR2D_Balloon::GetNumberText() const
{
    // The type is checked as well as the role, since the cast is valid for a text child alone.
    CDR2D_Entity* pChild = ChildInRole(m_children, kRoleNumber);
    return pChild && pChild->GetType() == DR2D_TYPE_TEXT ? static_cast<CDR2D_Text*>(pChild) : nullptr;
}

CDR2D_Entity* CDR2D_Balloon::GetFrameCircle() const
{
    return ChildInRole(m_children, kRoleFrameCircle);
}

CDR2D_EntityList CDR2D_Balloon::GetFrameAndLeader() const
{
    return ChildrenInRole(m_children, kRoleFrameOrLeader);
}

CDR2D_EntityList CDR2D_Balloon::GetMarkEntities() const
{
    return ChildrenInRole(m_children, kRoleMark);
}

CDR2D_EntityList CDR2D_Balloon::GetPolygonLines() const
{
    return ChildrenInRole(m_children, kRolePolygon);
}

// Replaces the child's whole role word, so roles it had before are lost. A child with two roles,
// such as the frame circle, has to be given its word directly.
void CDR2D_Balloon::AdoptInRole(CDR2D_Entity* pChild, int nRole)
{
    pChild->SetAnnotationRole(RoleBit(nRole));
    AdoptChild(pChild);
}

// ---- building

void CDR2D_Balloon::BuildFrame()
{
    // Adds the frame's children and, for polygons, fills m_region. It neither removes an old frame
    // nor empties the region; callers do both first.
    const Geo2dPoint& c = m_centre;
    const double r = m_dRadius;
    if (IsCircleShape(m_nShape)) {
        auto* pCircle = new CDR2D_Arc(m_pLayer);
        // The same point serves as start and end, which makes the arc a full circle.
        const Geo2dPoint start {c.x + r, c.y, 0.0};
        pCircle->Set(&c, &start, &start, 0, m_nPenWidth);
        pCircle->SetAnnotationRole(RoleBit(kRoleFrameOrLeader) | RoleBit(kRoleFrameCircle));
        AdoptChild(pCircle);
        return;
    }
    // Half the height of an equilateral triangle with side 2r: for r = 10, h is 8.66, the base is
    // 20 wide and the apex lies 17.32 from it. The centre is thus midway between apex and base.
    const double h = r * std::sqrt(3.0) / 2.0;
    std::vector<Geo2dPoint> corners;
    // Each list ends with its first corner again, so five points give the square's four lines. A
    // shape not listed gets no corners and therefore no frame.
    switch (m_nShape) {
    case kTriangle: corners = {{c.x, c.y - h}, {c.x - r, c.y + h}, {c.x + r, c.y + h}, {c.x, c.y - h}}; break;
    case kSquare:
        corners = {{c.x - r, c.y - r}, {c.x - r, c.y + r}, {c.x + r, c.y + r}, {c.x + r, c.y - r}, {c.x - r, c.y - r}};
        break;
    case kDiamond: corners = {{c.x - r, c.y}, {c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}}; break;
    case kLongHexagon:
        corners = {{c.x - r, c.y - r}, {c.x - 1.5 * r, c.y}, {c.x - r, c.y + r}, {c.x + r, c.y + r},
                   {c.x + 1.5 * r, c.y}, {c.x + r, c.y - r}, {c.x - r, c.y - r}};
        break;
    default: break;
    }
    // Starting at 1 puts each corner into the region once, as the first one comes in through the
    // closing point.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        auto* pLine = new CDR2D_Line(m_pLayer);
        pLine->Set(&corners[i - 1], &corners[i], 0, m_nPenWidth);
        AdoptInRole(pLine, kRolePolygon);
        m_region.Add(corners[i]);
    }
}

// Works out where the leader meets the frame. It needs the frame's region and, for circles, a
// leader angle that already points from the target to the given centre.
Geo2dPoint CDR2D_Balloon::LeaderEndPoint() const
{
    const double d = Distance(m_target, m_givenCentre);
    // A target within the radius gets a leader of no length, which BuildLeader leaves out. With
    // the target at (0, 0), the centre at (30, 0) and radius 10, d - r is 20 and a circle's leader
    // ends at (20, 0).
    if (d - m_dRadius <= kEqual) return m_leaderStart;
    if (IsCircleShape(m_nShape)) return Polar(m_leaderStart, m_dLeaderAngle, d - m_dRadius);
    // Without corners to choose from, the end stays where it was last set; Build sets it to the
    // centre.
    if (m_region.IsEmpty()) return m_leaderEnd;
    const Geo2dPoint* pNearest = &m_region[0];
    // Polygon leaders run to a corner, not to the nearest point of an edge. Of two equally near
    // corners the one earlier in the region wins.
    for (const Geo2dPoint& corner : m_region)
        if (Distance(corner, m_leaderStart) < Distance(*pNearest, m_leaderStart)) pNearest = &corner;
    return *pNearest;
}

void CDR2D_Balloon::BuildLeader()
{
    // A leader of no length is left out together with its mark.
    if (SamePoint(m_leaderStart, m_leaderEnd)) return;
    auto* pLine = new CDR2D_Line(m_pLayer);
    pLine->Set(&m_leaderStart, &m_leaderEnd, 0, m_nPenWidth);
    AdoptInRole(pLine, kRoleFrameOrLeader);
    const int nKind = m_attr.PickUpType;
    // Circles and dots have a size of their own; the other kinds use the arrow size. SerializeQdw
    // makes the same choice when writing and reading, so the three places have to agree.
    const double dSize = nKind == DR2D_MARK_CIRCLE || nKind == DR2D_MARK_DOT ? m_attr.PickUpCircle : m_attr.PickUpArrow;
    for (auto& entity :
         MakeMarkEntities(nKind, m_leaderStart, m_dLeaderAngle, dSize, m_pLayer, m_nPenWidth, MarkSet::leader))
        AdoptInRole(entity.release(), kRoleMark);
}

void CDR2D_Balloon::LayOutNumberText()
{
    // Reuses the number text if there is one, so that its entity survives a Rotate or Transform,
    // and creates it otherwise.
    CDR2D_Text* pText = GetNumberText();
    if (!pText) {
        pText = new CDR2D_Text(m_pLayer);
        AdoptInRole(pText, kRoleNumber);
    }
    // The text is first set at the origin, where the x of its baseline end equals its width. With
    // width 8, height 5 and the centre at (100, 50), the move is (96, 47.5), which puts the middle
    // of the text on the centre.
    const Geo2dPoint origin;
    pText->Set(m_strNumber, m_attr.PickUpStrHight, m_attr.PickUpStrWidth, m_attr.PickUpStrPitch, 0.0, 0,
               m_attr.PickUpBold, m_attr.PickUpItalic, &origin, m_attr.PickUpFont);
    const Geo2dVector toCentre {m_centre.x - pText->GetBaselineEnd()->x / 2.0,
                                m_centre.y - m_attr.PickUpStrHight / 2.0, 0.0};
    pText->Move(&toCentre);
}

void CDR2D_Balloon::LayOut()
{
    // The order matters. The first angle aims at the given centre, because LeaderEndPoint follows
    // it to reach a circle, and BuildFrame has to fill the region before a corner can be picked.
    // The angle is then taken again from the real ends, since a leader to a corner may point
    // elsewhere than to the centre; the mark is turned by this second angle.
    m_dLeaderAngle = Direction(m_target, m_givenCentre);
    m_region.RemoveAll();
    BuildFrame();
    m_leaderEnd = LeaderEndPoint();
    m_dLeaderAngle = Direction(m_leaderStart, m_leaderEnd);
    BuildLeader();
    LayOutNumberText();
}

// Takes over the geometry and lays the balloon out. Existing frame and leader children are not
// discarded, so it is meant for a balloon that has none yet; Rebuild is the way to renew one
// already drawn.
int CDR2D_Balloon::Build(Geo2dPoint target, Geo2dPoint centre, double dRadius, CString number, int nMarkKind,
                         int nShape)
{
    m_nShape = nShape;
    m_attr.PickUpType = nMarkKind;
    m_dRadius = dRadius;
    m_target = m_leaderStart = target;
    m_givenCentre = m_centre = m_leaderEnd = centre;
    m_strNumber = std::move(number);
    LayOut();
    return 1;
}

int CDR2D_Balloon::Rebuild()
{
    while (!m_children.empty()) DiscardChild(m_children.front());
    // The number text went with the other children, so it is made anew from m_strNumber and
    // m_attr; changes made directly to the old text entity are not carried over.
    LayOut();
    return 1;
}

void CDR2D_Balloon::RebuildKeepText()
{
    // Renews the frame and leader around an existing text. The leader ends are used as they stand,
    // without LeaderEndPoint, so a leader read from a drawing record keeps its stored end.
    CDR2D_Text* pText = GetNumberText();
    // Works on a copy of the list because DiscardChild changes m_children during the loop.
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children)
        if (pChild != pText) DiscardChild(pChild);
    // The text is taken out without being deleted and adopted again at the end, which places it
    // after the new frame and leader children.
    if (pText) RemoveChild(pText);
    m_region.RemoveAll();
    m_dLeaderAngle = Direction(m_leaderStart, m_leaderEnd);
    BuildFrame();
    BuildLeader();
    if (!pText) return;
    // The text's own values flow back into the attributes, so that a later Rebuild reproduces the
    // text as it is now.
    m_attr.PickUpStrHight = pText->GetCharHeight();
    m_attr.PickUpStrWidth = pText->GetCharWidth();
    m_attr.PickUpStrPitch = pText->GetCharSpacing();
    m_attr.PickUpBold = pText->IsBold();
    m_attr.PickUpItalic = pText->IsItalic();
    m_attr.PickUpFont = pText->GetFontName();
    m_strNumber = *pText->GetString();
    AdoptInRole(pText, kRoleNumber);
}

const CDR2D_EntityList& CDR2D_Balloon::OutlineMarks()
{
    OutlineFilledChildren();
    return m_children;
}

int CDR2D_Balloon::IsTargetInside() const
{
    // Polygon frames are tested by their enclosing box, not by their edges: with r = 10 the long
    // hexagon admits dx up to 15 and dy up to 10, the triangle dx up to 10 and dy up to 8.66.
    const double dx = std::fabs(m_target.x - m_centre.x);
    const double dy = std::fabs(m_target.y - m_centre.y);
    const double r = m_dRadius;
    switch (m_nShape) {
    case kCircle:
    case kCircleToo: return Geo2dDistanceXY(&m_target, &m_centre) <= r;
    case kTriangle: return dx <= r && dy <= r * std::sqrt(3.0) / 2.0;
    case kLongHexagon: return dx <= 1.5 * r && dy <= r;
    default: return dx <= r && dy <= r;
    }
}

// ---- entity operations

void CDR2D_Balloon::SetLayer(CDR2D_Layer* pLayer)
{
    SetLayerOfAll(pLayer);
}

void CDR2D_Balloon::SetPenWidth(int nPenWidth)
{
    SetPenWidthOfAll(nPenWidth);
}

void CDR2D_Balloon::CopyInto(CDR2D_Balloon& copy, bool bDeep) const
{
    copy.SetPenWidth(m_nPenWidth);
    // Copied directly because these lengths are scaled already; going through SetAttributes would
    // scale them again. This also replaces what the copy's constructor took from the host.
    copy.m_attr = m_attr;
    copy.m_nShape = m_nShape;
    copy.m_dRadius = m_dRadius;
    copy.m_dLeaderAngle = m_dLeaderAngle;
    copy.m_target = m_target;
    copy.m_givenCentre = m_givenCentre;
    copy.m_centre = m_centre;
    copy.m_leaderStart = m_leaderStart;
    copy.m_leaderEnd = m_leaderEnd;
    copy.m_strNumber = m_strNumber;
    copy.m_region = m_region;
    CDR2D_Group::CopyInto(copy, bDeep);
}

CDR2D_Entity* CDR2D_Balloon::Clone() const
{
    auto* pCopy = new CDR2D_Balloon(m_pLayer);
    CopyInto(*pCopy, false);
    return pCopy;
}

CDR2D_Entity* CDR2D_Balloon::DeepCopy() const
{
    auto* pCopy = new CDR2D_Balloon(m_pLayer);
    CopyInto(*pCopy, true);
    return pCopy;
}

int CDR2D_Balloon::Move(const Geo2dVector* pOffset)
{
    // The stored points and the region move along with the children, since Rebuild and the drawing
    // record work from them.
    for (Geo2dPoint* pPoint : {&m_target, &m_givenCentre, &m_centre, &m_leaderStart, &m_leaderEnd}) {
        pPoint->x += pOffset->x;
        pPoint->y += pOffset->y;
    }
    for (Geo2dPoint& point : m_region) {
        point.x += pOffset->x;
        point.y += pOffset->y;
    }
    return CDR2D_Group::Move(pOffset);
}

int CDR2D_Balloon::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    for (Geo2dPoint* pPoint : {&m_target, &m_givenCentre, &m_centre, &m_leaderStart, &m_leaderEnd})
        Geo2dRotatePoint(pCentre, pAxis, dAngle, pPoint);
    for (Geo2dPoint& point : m_region) Geo2dRotatePoint(pCentre, pAxis, dAngle, &point);
    // Taken from the turned points instead of adding dAngle, so it also holds for an axis lying in
    // the drawing plane, where the turn mirrors the balloon.
    m_dLeaderAngle = Direction(m_leaderStart, m_leaderEnd);
    if (!CDR2D_Group::Rotate(pCentre, pAxis, dAngle)) return 0;
    // Laying the number out again after the children have turned centres it in the frame as on a
    // fresh layout, so it does not stay tilted.
    LayOutNumberText();
    return 1;
}

int CDR2D_Balloon::Transform(Geo2dMatrix matrix)
{
    // A point on the rim goes through the matrix with the centre, and their new distance is the
    // radius: at scale 2 a radius of 10 becomes 20.
    Geo2dPoint right {m_centre.x + m_dRadius, m_centre.y, m_centre.z};
    for (Geo2dPoint* pPoint : {&m_target, &m_givenCentre, &m_centre, &m_leaderStart, &m_leaderEnd, &right})
        Geo2dTransformPoint(matrix, *pPoint, pPoint);
    m_dLeaderAngle = Direction(m_leaderStart, m_leaderEnd);
    m_dRadius = Distance(m_centre, right);
    // Text and mark sizes follow this one matrix element while the radius is measured from points,
    // so the two agree when the matrix scales x, y and z alike.
    ScaleLengths(m_attr, std::fabs(matrix.m[10]));
    for (Geo2dPoint& point : m_region) Geo2dTransformPoint(matrix, point, &point);
    if (!CDR2D_Group::Transform(matrix)) return 0;
    LayOutNumberText();
    return 1;
}

// ---- stored forms

void CDR2D_Balloon::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    // The writing and reading halves must list the fields in the same order. The type code is
    // written here but not read back here: whoever reads an entity takes it first to know what to
    // create, as the child loop below does.
    tagBalloonAttr& a = m_attr;
    if (ar.IsStoring()) {
        ar << m_nType;
        ar << a.PickUpStrHight << a.PickUpStrWidth << a.PickUpStrPitch << a.PickUpStrOffset;
        ar << a.PickUpBold << a.PickUpItalic << a.PickUpDecimal;
        ar << a.PickUpArrow << a.PickUpCircle;
        ar << m_nShape << a.PickUpType << m_dRadius;
        for (const Geo2dPoint* pPoint : {&m_target, &m_givenCentre, &m_centre, &m_leaderStart, &m_leaderEnd})
            StorePoint(ar, *pPoint);
        ar << m_dLeaderAngle << m_strNumber;
        ar << m_region.GetSize();
        for (const Geo2dPoint& point : m_region) StorePoint(ar, point);
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        ar << int(m_children.size());
        const CDR2D_Text* pNumber = GetNumberText();
        for (CDR2D_Entity* pChild : m_children) {
            pChild->SerializeArchive(ar, pKernel);
            // One number is written per child even if it has several role bits; the first match in
            // this order decides.
            ar << (pChild == pNumber                        ? kRoleNumber
                   : HasRole(pChild, kRolePolygon)        ? kRolePolygon
                   : HasRole(pChild, kRoleMark)           ? kRoleMark
                   : HasRole(pChild, kRoleFrameOrLeader) ? kRoleFrameOrLeader
                                                          : kRoleNone);
        }
        return;
    }

    ar >> a.PickUpStrHight >> a.PickUpStrWidth >> a.PickUpStrPitch >> a.PickUpStrOffset;
    ar >> a.PickUpBold >> a.PickUpItalic >> a.PickUpDecimal;
    ar >> a.PickUpArrow >> a.PickUpCircle;
    ar >> m_nShape >> a.PickUpType >> m_dRadius;
    for (Geo2dPoint* pPoint : {&m_target, &m_givenCentre, &m_centre, &m_leaderStart, &m_leaderEnd})
        LoadPoint(ar, *pPoint);
    ar >> m_dLeaderAngle >> m_strNumber;
    Dr2dRequireFinite(ar, {a.PickUpStrHight, a.PickUpStrWidth, a.PickUpStrPitch, a.PickUpStrOffset, a.PickUpArrow,
                           a.PickUpCircle, m_dRadius, m_dLeaderAngle});
    int nRegion = 0;
    ar >> nRegion;
    // A point takes 24 bytes, three doubles of 8, so the count is checked against the archive
    // before any point is read.
    Dr2dCheckArchiveCount(ar, nRegion, kMaxRegionPoints, 24);
    for (int i = 0; i < nRegion; ++i) {
        Geo2dPoint point;
        LoadPoint(ar, point);
        m_region.Add(point);
    }
    CDR2D_Entity::SerializeArchive(ar, pKernel);
    int nCount = 0;
    ar >> nCount;
    Dr2dCheckArchiveCount(ar, nCount, INT_MAX, kNativeChildBytes);
    // If a child turns out damaged, those already added are deleted before the exception goes on,
    // so no half-read set of children remains.
    try {
        for (int i = 0; i < nCount; ++i) {
            int nType = 0;
            ar >> nType;
            // The type is tested before anything is created, which keeps entities that cannot be
            // annotation parts out of the balloon.
            if (!IsAnnotationPartType(nType)) Dr2dThrowDamaged(ar);
            // Owned here until its role has been read, so a throw in between frees it; after
            // release the balloon owns it.
            std::unique_ptr<CDR2D_Entity> child = CreateEntityOfType(nType);
            child->SerializeArchive(ar, pKernel);
            int nRole = 0;
            ar >> nRole;
            CDR2D_Entity* pChild = child.release();
            AddChild(pChild);
            // A number outside this range sets no role. The number role goes through GiveRole,
            // which takes it from earlier children, so the last child marked with it holds it.
            if (nRole >= kRoleFrameOrLeader && nRole <= kRolePolygon) pChild->SetAnnotationRole(RoleBit(nRole));
            if (nRole == kRoleNumber) GiveRole(m_children, kRoleNumber, {pChild});
        }
    } catch (...) {
        DeleteChildren();
        throw;
    }
}

void CDR2D_Balloon::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    // The drawing record carries no frame children: shape, centre, radius, leader, region and text
    // suffice to draw them again. Reading follows the order of writing.
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    if (ar.IsStoring()) {
        RecWriteByte(ar, m_nShape);
        RecWriteDouble(ar, m_centre.x);
        RecWriteDouble(ar, m_centre.y);
        RecWriteDouble(ar, m_dRadius);
        const int nKind = m_attr.PickUpType;
        const double dSize =
            nKind == DR2D_MARK_CIRCLE || nKind == DR2D_MARK_DOT ? m_attr.PickUpCircle : m_attr.PickUpArrow;
        const LeaderMark start = nKind == 0 ? LeaderMark {} : LeaderMark {nKind, m_leaderStart, m_dLeaderAngle, dSize};
        WriteLeaderPolyline(ar, *this, pKernel, start, {m_leaderStart, m_leaderEnd});
        RecWriteLong(ar, m_region.GetSize());
        for (const Geo2dPoint& point : m_region) {
            RecWriteDouble(ar, point.x);
            RecWriteDouble(ar, point.y);
        }
        // A balloon without its number text carries none.
        if (CDR2D_Text* pText = GetNumberText()) WriteTextSubRecord(ar, *pText, pKernel);
        return;
    }

    RecReadByteToInt(ar, m_nShape);
    RecReadDouble(ar, m_centre.x);
    RecReadDouble(ar, m_centre.y);
    RecReadDouble(ar, m_dRadius);
    Dr2dRequireFinite(ar, {m_centre.x, m_centre.y, m_dRadius});
    // Cleared when a leader polyline comes without exactly two points. The rest of the record is
    // still read, text included, so the archive stands at the right place, but no children are
    // built.
    bool bRebuildable = true;
    const LeaderPolyline polyline = ReadLeaderPolyline(ar, *this, pKernel, 2);
    if (polyline.bPresent) {
        if (polyline.bMarkRead) {
            const int nKind = polyline.start.kind;
            m_attr.PickUpType = nKind;
            if (nKind != 0) {
                // The mark gives a first start point and angle. Two polyline points, if read, then
                // replace the start, and RebuildKeepText takes the angle from the ends.
                m_leaderStart = polyline.start.at;
                m_dLeaderAngle = polyline.start.direction;
                (nKind == DR2D_MARK_CIRCLE || nKind == DR2D_MARK_DOT ? m_attr.PickUpCircle : m_attr.PickUpArrow) =
                    polyline.start.size;
            }
        }
        if (polyline.points.size() == 2) {
            m_leaderStart = polyline.points[0];
            m_leaderEnd = polyline.points[1];
            // The record has no separate target or given centre, so the leader's start and the
            // frame's centre stand in for them.
            m_target = m_leaderStart;
            m_givenCentre = m_centre;
        } else {
            bRebuildable = false;
        }
    }
    int nRegion = 0;
    RecReadLongToInt(ar, nRegion);
    // Here a point takes 16 bytes, as x and y are stored without z.
    Dr2dCheckRecordCount(ar, nRegion, kMaxRegionPoints, 16);
    for (int i = 0; i < nRegion; ++i) {
        Geo2dPoint point;
        RecReadDouble(ar, point.x);
        RecReadDouble(ar, point.y);
        Dr2dRequireFinite(ar, {point.x, point.y});
        m_region.Add(point);
    }
    std::unique_ptr<CDR2D_Text> number = ReadTextSubRecord(ar, pKernel);
    if (!bRebuildable) return;
    if (number) {
        number->ClearReferencePoints();
        AdoptInRole(number.release(), kRoleNumber);
    }
    RebuildKeepText();
}
