#include "CDR2D_Entity.h"

#include "Archive.h"
#include "CDR2D_DisplayList.h"
#include "CDR2D_DisplayPrim.h"
#include "CDR2D_Group.h"
#include "CDR2D_Kernel.h"
#include "CDR2D_Layer.h"
#include "Dr2dHost.h"
#include "RecordStream.h"

IMPLEMENT_SERIAL(CDR2D_Entity, CObject, 1)

CDR2D_Entity::CDR2D_Entity(CDR2D_Layer* pLayer)
    : m_pLayer(pLayer), m_nPenWidth(Dr2dHost::Current().GetCurrentPenWidth())
{
}

CDR2D_Entity::~CDR2D_Entity() = default;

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
    if (nLayer < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    m_pLayer = pKernel ? pKernel->SerchLayer(nLayer) : nullptr;
}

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
        const bool bLayerRead = RecReadLongToInt(ar, nLayer) == 4;
        RecReadLongToInt(ar, nLayerColor);
        if (RecReadByteToInt(ar, nPenWidth) == 1) m_nPenWidth = (nPenWidth >= 1 && nPenWidth <= 5) ? nPenWidth : 1;
        if (RecReadByteToInt(ar, nCurveAttribute) == 1) SetCurveAttribute(nCurveAttribute);

        if (bLayerRead && pKernel) {
            if (pKernel->IsInsertMode()) {
                // An inserted drawing lands on draw layer 0; its guide geometry is dropped.
                SetLayer(nLayer >= 0 ? pKernel->SerchLayer(0) : nullptr);
            } else if (CDR2D_Layer* pLayer = pKernel->SerchLayer(nLayer)) {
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

int CDR2D_Entity::AddToDisplayList(CDR2D_DisplayList* pList)
{
    if (!m_pDisplayPrim) m_pDisplayPrim = new CDR2D_DisplayPrim(this);
    m_pDisplayPrim->SetOwnerGroup(m_pOwnerGroup);
    pList->AddPrim(m_pDisplayPrim);
    return 1;
}

int CDR2D_Entity::RemoveFromDisplayList(CDR2D_DisplayList* pList)
{
    if (m_pDisplayPrim) pList->RemovePrim(m_pDisplayPrim);
    return 1;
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

double CDR2D_Entity::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    return DR2D_NO_DISTANCE;
}

int CDR2D_Entity::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    return 0;
}

CDR2D_Entity* CDR2D_Entity::Clone() const
{
    return nullptr;
}

CDR2D_Entity* CDR2D_Entity::DeepCopy() const
{
    return Clone();
}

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
    m_pDisplayPrim = pPrim;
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
