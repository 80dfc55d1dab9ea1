/*
 * Holds the state that the 2D drafting entities share (layer, colour, pen width, live flag, owner
 * group, display primitive) and gives neutral answers for geometric calls that a derived entity
 * does not override. Both storage forms write the layer as a number and look it up again in the
 * kernel on loading. Joining a kernel and joining a display list are separate steps, and drawing
 * does nothing until a display primitive exists. Helpers near the end give derived entities common
 * ways to work out distance, direction, rectangle selection and the base part of a copy.
 */
#include "2D/CDR2D_Entity.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/Dr2dHost.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "RecordStream.h"

#include <cmath>

IMPLEMENT_SERIAL(CDR2D_Entity, CObject, 1)

CDR2D_Entity::CDR2D_Entity(CDR2D_Layer* pLayer)
    : m_pLayer(pLayer), m_nPenWidth(Dr2dHost::Current().GetCurrentPenWidth())
{
}

CDR2D_Entity::~CDR2D_Entity() = default;

// The type code is not part of this base form: a derived entity writes it, and a loading group
// reads it first to choose the class to create. The three values must be read in the order they
// are written. An entity without a layer is stored as number 0, so on loading with a kernel it
// asks for layer 0.
void CDR2D_Entity::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        ar << (m_pLayer ? m_pLayer->GetNumber() : 0);
        ar << m_nColor;
        ar << m_bLive;
        return;
    }
    int nLayer = 0;
    ar >> nLayer;
    ar >> m_nColor;
    ar >> m_bLive;
    m_pLayer = pKernel ? pKernel->SerchLayer(nLayer) : nullptr;
    // A negative number names a guide layer; one the store does not have makes the archive malformed.
    if (nLayer < 0 && !m_pLayer) Dr2dThrowDamaged(ar);
}

// The colour byte stands before the frame, while layer, layer colour, pen width and curve
// attribute lie inside it. An empty frame leaves those attributes as the constructor set them.
// Derived entities call this first and then handle their own data, so the order must match on both
// sides.
void CDR2D_Entity::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        RecWriteByte(ar, m_nColor);
        const RecWriteFrame frame = RecBeginWrite(ar, WORD(DR2D_RECORD_ENTITY_ATTRIBUTES));
        RecWriteLong(ar, m_pLayer ? m_pLayer->GetNumber() : 0);
        RecWriteLong(ar, GetLayerColor());
        RecWriteByte(ar, m_nPenWidth);
        RecWriteByte(ar, GetCurveAttribute());
        RecFinishWrite(ar, frame);
        return;
    }

    RecReadByteToInt(ar, m_nColor);
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    if (frame.length != 0) {
        int nLayer = 0;
        int nLayerColor = 0;   // the layer's own colour decides
        int nPenWidth = 0;
        int nCurveAttribute = 0;
        // The answer is compared with the size of the field, so a layer number that was not fully
        // read never moves the entity to another layer.
        const bool bLayerRead = RecReadLongToInt(ar, nLayer) == 4;
        RecReadLongToInt(ar, nLayerColor);
        // Widths run from 1 to 5 and anything else becomes 1, so a stored 3 stays 3 while 0 or 9
        // turns into 1. If the byte is not there, the width already held is kept.
        if (RecReadByteToInt(ar, nPenWidth) == 1) m_nPenWidth = (nPenWidth >= 1 && nPenWidth <= 5) ? nPenWidth : 1;
        if (RecReadByteToInt(ar, nCurveAttribute) == 1) SetCurveAttribute(nCurveAttribute);

        if (bLayerRead && pKernel) {
            if (pKernel->IsInsertMode()) {
                // An inserted drawing lands on draw layer 0; its guide geometry is dropped.
                SetLayer(nLayer >= 0 ? pKernel->SerchLayer(0) : nullptr);
            } else if (CDR2D_Layer* pLayer = pKernel->SerchLayer(nLayer)) {
                // A number the kernel does not know leaves the entity on its present layer; unlike
                // the archive form, this is not treated as damage.
                SetLayer(pLayer);
            }
        }
    }
    RecFinishRead(ar, frame);
}

void CDR2D_Entity::SetLayer(CDR2D_Layer* pLayer)
{
    m_pLayer = pLayer;
}

// The base keeps no curve attribute: a value set here is dropped, and the getter's 0 is what goes
// into the record unless a derived entity overrides it.
void CDR2D_Entity::SetCurveAttribute(int nPenType) {}

int CDR2D_Entity::GetCurveAttribute() const
{
    return 0;
}

void CDR2D_Entity::SetPenWidth(int nPenWidth)
{
    m_nPenWidth = nPenWidth;
}

void CDR2D_Entity::SetLive(int bLive)
{
    m_bLive = bLive;
}

int CDR2D_Entity::AddToKernel(CDR2D_Kernel* pKernel, int bNoHistory)
{
    return pKernel->AddEntity(this, bNoHistory);
}

int CDR2D_Entity::RemoveFromKernel(CDR2D_Kernel* pKernel, int bNoHistory)
{
    return pKernel->RemoveEntity(this, bNoHistory);
}

// The primitive is made on the first call and reused afterwards. The list receives a bare pointer
// while the entity keeps ownership, so the primitive has to leave the list before it is replaced
// or destroyed. The owner group is passed on at each call because it may have changed since the
// primitive was made.
int CDR2D_Entity::AddToDisplayList(CDR2D_DisplayList* pList)
{
    if (!m_pDisplayPrim) m_pDisplayPrim = std::make_unique<CDR2D_DisplayPrim>(this);
    m_pDisplayPrim->SetOwnerGroup(m_pOwnerGroup);
    pList->AddPrim(m_pDisplayPrim.get());
    return 1;
}

int CDR2D_Entity::RemoveFromDisplayList(CDR2D_DisplayList* pList)
{
    // Only the list entry goes; the entity keeps its primitive, and a later AddToDisplayList uses
    // the same one.
    if (m_pDisplayPrim) pList->RemovePrim(m_pDisplayPrim.get());
    return 1;
}

void CDR2D_Entity::Draw(CDC* pDC, CDR2D_DisplayList* pList, int nState, double dLineWidthFactor)
{
    if (m_pDisplayPrim) m_pDisplayPrim->DrawWithState(pDC, pList, nState, dLineWidthFactor);
}

Geo2dPoint* CDR2D_Entity::GetStartPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Geo2dPoint {};
    return pPoint;
}

Geo2dPoint* CDR2D_Entity::GetEndPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Geo2dPoint {};
    return pPoint;
}

dbCurve* CDR2D_Entity::GetCurve()
{
    return nullptr;
}

int CDR2D_Entity::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    return 0;
}

// The near point is left unwritten, so a caller that reads it must fill it beforehand, as
// DirectionByNearest does.
double CDR2D_Entity::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    return DR2D_NO_DISTANCE;
}

int CDR2D_Entity::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    return 0;
}

// A null answer means the entity cannot be copied; a group that copies its children deeply skips
// such a child.
CDR2D_Entity* CDR2D_Entity::Clone() const
{
    return nullptr;
}

CDR2D_Entity* CDR2D_Entity::DeepCopy() const
{
    return Clone();
}

// This and the other default edits report 1 although nothing changes, so the answer alone does not
// show that geometry moved.
int CDR2D_Entity::Move(const Geo2dVector* pOffset)
{
    return 1;
}

int CDR2D_Entity::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    return 1;
}

int CDR2D_Entity::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    return 1;
}

int CDR2D_Entity::Divide(double dParameter, int bKeepSecond)
{
    return 1;
}

int CDR2D_Entity::Transform(Geo2dMatrix matrix)
{
    return 1;
}

int CDR2D_Entity::Offset(const Geo2dVector* pSide, double dDistance)
{
    return 1;
}

int CDR2D_Entity::IsOnInnerSide(Geo2dPoint point) const
{
    return 1;
}

int CDR2D_Entity::FindString(CString text) const
{
    return 0;
}

void CDR2D_Entity::SetStartPoint(const Geo2dPoint* pPoint, int nMode) {}

void CDR2D_Entity::SetEndPoint(const Geo2dPoint* pPoint, int nMode) {}

int CDR2D_Entity::GetEndPoints(CDR2D_DisplayPointArray* pPoints) const
{
    return 0;
}

// The parameter is set even though the answer is 0; the tangent and direction defaults likewise
// fill in the X axis.
int CDR2D_Entity::GetParameter(const Geo2dPoint* pPoint, double* pParameter) const
{
    *pParameter = 0.0;
    return 0;
}

int CDR2D_Entity::GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const
{
    *pTangent = Geo2dVector {1.0, 0.0, 0.0};
    return 0;
}

int CDR2D_Entity::GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const
{
    *pDirection = Geo2dVector {1.0, 0.0, 0.0};
    return 0;
}

int CDR2D_Entity::GetLayerColor() const
{
    return m_pLayer ? int(m_pLayer->GetColor()) : 0;
}

int CDR2D_Entity::SetDisplayPrim(CDR2D_DisplayPrim* pPrim)
{
    // Takes ownership of the primitive. The test matters because resetting the pointer to the
    // object it already holds would delete that object and keep its address.
    if (pPrim != m_pDisplayPrim.get()) m_pDisplayPrim.reset(pPrim);
    return 1;
}

int CDR2D_Entity::IsOnGuideLayer() const
{
    return m_pLayer && m_pLayer->IsGuideLayer();
}

void CDR2D_Entity::RemoveFromOwnerGroup()
{
    if (m_pOwnerGroup) m_pOwnerGroup->RemoveChild(this);
}

void CDR2D_Entity::RebuildDisplayPrim()
{
    if (m_pDisplayPrim) m_pDisplayPrim->Build();
}

// The four values are read as minimum X, maximum X, minimum Y, maximum Y, the order
// TestRectByBounds expects. Without a primitive a temporary one is built just for the answer and
// is not kept, so the entity stays unchanged; the cast is there because the primitive takes a
// non-const entity.
void CDR2D_Entity::GetDisplayBounds(double bounds[4]) const
{
    if (m_pDisplayPrim) {
        m_pDisplayPrim->GetBounds(&bounds[0], &bounds[1], &bounds[2], &bounds[3]);
        return;
    }
    const CDR2D_DisplayPrim prim(const_cast<CDR2D_Entity*>(this));
    prim.GetBounds(&bounds[0], &bounds[1], &bounds[2], &bounds[3]);
}

void CDR2D_Entity::AppendDisplayOutline(CDR2D_DisplayPointArray* pPoints) const
{
    const auto append = [pPoints](const CDR2D_DisplayPrim& prim) {
        const CDR2D_DisplayPointArray& outline = *prim.GetPoints();
        for (int i = 0; i < outline.GetSize(); ++i) pPoints->Add(outline[i]);
    };
    if (m_pDisplayPrim) {
        append(*m_pDisplayPrim);
        return;
    }
    append(CDR2D_DisplayPrim(const_cast<CDR2D_Entity*>(this)));
}

double CDR2D_Entity::DistanceToCurve(const dbCurve* pCurve, double x, double y, double* pNearX, double* pNearY)
{
    const Geo2dPoint query {x, y, 0.0};
    double dDistance = 0.0;
    Geo2dPoint nearest;
    // On failure the near point is not touched, which lets a caller preset it and detect that
    // nothing was found.
    if (!Geo2dNearestOnCurve(pCurve, &query, &nearest, &dDistance)) return DR2D_NO_DISTANCE;
    *pNearX = nearest.x;
    *pNearY = nearest.y;
    return dDistance;
}

// Steps one tangent length from the point, takes the nearest point on the entity and uses the
// difference as the direction; if that gives no movement it tries the other side. At the end
// (10,0) of a line from (0,0), with tangent (1,0), the probe (11,0) falls back to (10,0), so (9,0)
// is tried and gives (1,0). With bReverse the probe (9,0) comes first, gives (-1,0) and is
// negated, again (1,0).
void CDR2D_Entity::DirectionByNearest(const Geo2dPoint* pPoint, Geo2dVector tangent, int bReverse,
                                      Geo2dVector* pDirection) const
{
    const double sign = bReverse ? -1.0 : 1.0;
    const auto differs = [pPoint](const Geo2dPoint& p) {
        return std::fabs(p.x - pPoint->x) > dbEps || std::fabs(p.y - pPoint->y) > dbEps ||
               std::fabs(p.z - pPoint->z) > dbEps;
    };
    Geo2dVector result = tangent;
    // Preset to the query point, so a GetDistance that writes nothing counts as no movement in X
    // and Y.
    Geo2dPoint ahead {pPoint->x, pPoint->y, 0.0};
    GetDistance(pPoint->x + sign * tangent.x, pPoint->y + sign * tangent.y, &ahead.x, &ahead.y);
    if (differs(ahead)) {
        result = Geo2dVector {ahead.x - pPoint->x, ahead.y - pPoint->y, ahead.z - pPoint->z};
    } else {
        Geo2dPoint behind {pPoint->x, pPoint->y, 0.0};
        GetDistance(pPoint->x - sign * tangent.x, pPoint->y - sign * tangent.y, &behind.x, &behind.y);
        if (differs(behind)) result = Geo2dVector {pPoint->x - behind.x, pPoint->y - behind.y, pPoint->z - behind.z};
    }
    if (bReverse) result = Geo2dVector {-result.x, -result.y, -result.z};
    Geo2dUnitVector(&result);
    *pDirection = result;
}

// Answers 0 for boxes that are apart, 1 for bounds fully within the rectangle and -1 when the
// bounds alone cannot decide. Bounds of X 0 to 4 and Y 0 to 2 against a rectangle from (3,-1) to
// (6,3) give -1. Touching edges count as overlap.
int CDR2D_Entity::TestRectByBounds(const double bounds[4], const Geo2dPoint& lowerLeft, const Geo2dPoint& upperRight)
{
    const double minX = bounds[0], maxX = bounds[1], minY = bounds[2], maxY = bounds[3];
    if (minX > upperRight.x || maxX < lowerLeft.x || minY > upperRight.y || maxY < lowerLeft.y) return 0;
    if (lowerLeft.x <= minX && lowerLeft.y <= minY && maxX <= upperRight.x && maxY <= upperRight.y) return 1;
    return -1;
}

// The copy starts as not live. Layer and pen width are not carried over here, so the caller has to
// supply them.
void CDR2D_Entity::CopyBaseTo(CDR2D_Entity& copy) const
{
    copy.SetLive(0);
    copy.SetOwnerGroup(m_pOwnerGroup);
    copy.SetColor(m_nColor);
}
