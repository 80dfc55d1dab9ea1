// The document's creations: each new entity goes on the current draw layer with the drawing-mode bar's pen type
// and width, joins the drawing in the open undo step and gets its display primitive.
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "2D/Geo2d.h"
#include "MessageService.h"

#include <memory>

namespace {

// Marks the group that CreateRect puts around its four lines.
constexpr int kRectangleGroupType = 128;

Geo2dPoint KitPoint(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint kit;
    Geo2dFromDisplayPoint(kit, point);
    return kit;
}

// The entity joins the drawing (recorded in the open step) and gets its display primitive.
CDR2D_DisplayPrim* StoreAndAttach(CDR2D_Kernel& kernel, std::unique_ptr<CDR2D_Entity> pEntity)
{
    // Until AddEntity succeeds the unique_ptr owns the entity, so a refusal deletes it here and
    // the caller gets null.
    if (!kernel.AddEntity(pEntity.get(), 0)) return nullptr;
    // From here the drawing holds the entity, and a second owner would delete it twice.
    CDR2D_Entity* pStored = pEntity.release();
    auto* pPrim = new CDR2D_DisplayPrim(pStored);
    // The link runs both ways: the primitive got its entity in the constructor, and the entity now
    // learns its primitive.
    pStored->SetDisplayPrim(pPrim);
    return pPrim;
}

// Builds the line with the pen type and width in force at the moment of the call. It is not yet
// part of the drawing; the caller has to add it or let it be deleted.
std::unique_ptr<CDR2D_Line> NewLine(CDR2D_Layer* pLayer, const Geo2dPoint& from, const Geo2dPoint& to)
{
    auto pLine = std::make_unique<CDR2D_Line>(pLayer);
    pLine->Set(&from, &to, g_cDr2dObj.m_nPenType, g_cDr2dObj.m_nPenWidth);
    return pLine;
}

}   // namespace

CDR2D_DisplayPrim* CDr2dDoc::CreateLine(const CDR2D_DisplayPointArray& points)
{
    // Only the first two points count; further ones are ignored.
    if (points.GetSize() < 2) return nullptr;
    return CreateLineBetween(points[0], points[1]);
}

// Null without a current layer or when both ends are the same point within the kit's tolerance.
// Both are tested before anything is built, so a refusal leaves the drawing unchanged.
CDR2D_DisplayPrim* CDr2dDoc::CreateLineBetween(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    const Geo2dPoint p = KitPoint(from), q = KitPoint(to);
    if (Geo2dSamePoint(&p, &q)) return nullptr;
    return StoreAndAttach(m_kernel, NewLine(pLayer, p, q));
}

// Makes four separate lines and a group holding them. The list returned belongs to the caller and
// has the lines' primitives first and the group's last.
CObList* CDr2dDoc::CreateRect(const CDR2D_DisplayPointArray& points)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (points.GetSize() < 2 || !pLayer) return nullptr;
    const double x0 = points[0].GetX(), y0 = points[0].GetY(), x1 = points[1].GetX(), y1 = points[1].GetY();
    Geo2dPoint corners[4];
    // The corners go round the outline, so that neighbours in the array share a side. Points (0,0)
    // and (4,3) give (0,0), (0,3), (4,3), (4,0).
    Geo2dMakePointZ0(corners[0], x0, y0);
    Geo2dMakePointZ0(corners[1], x0, y1);
    Geo2dMakePointZ0(corners[2], x1, y1);
    Geo2dMakePointZ0(corners[3], x1, y0);
    // Only the diagonal is tested: a rectangle without width or height is still made.
    if (Geo2dSamePoint(&corners[0], &corners[2])) return nullptr;

    CDR2D_Line* lines[4];
    for (int i = 0; i < 4; ++i) {
        lines[i] = NewLine(pLayer, corners[i], corners[(i + 1) % 4]).release();
        m_kernel.AddEntity(lines[i], 0);
    }
    auto* pGroup = new CDR2D_Group();
    pGroup->SetGroupType(kRectangleGroupType);
    pGroup->SetLayer(pLayer);
    m_kernel.AddEntity(pGroup, 0);

    auto* pList = new CObList(10);
    // The casts give the braced list one element type, as lines and group have only the base class
    // in common.
    for (CDR2D_Entity* pEntity : {static_cast<CDR2D_Entity*>(lines[0]), static_cast<CDR2D_Entity*>(lines[1]),
                                  static_cast<CDR2D_Entity*>(lines[2]), static_cast<CDR2D_Entity*>(lines[3]),
                                  static_cast<CDR2D_Entity*>(pGroup)}) {
        auto* pPrim = new CDR2D_DisplayPrim(pEntity);
        pEntity->SetDisplayPrim(pPrim);
        pList->AddTail(pPrim);
    }
    // The lines become children last, when they are in the drawing and have their primitives.
    for (CDR2D_Line* pLine : lines) pGroup->AddChild(pLine);
    return pList;
}

// The arc is stored by its centre and two end points, so the angles and radius are turned into
// points first. Centre (10,0), radius 5, angles 0 and pi/2 give the start (15,0) and the end
// (10,5).
CDR2D_DisplayPrim* CDr2dDoc::CreateArc(const CDR2D_DisplayPoint& centre, double radius, double startAngle,
                                       double endAngle)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    const Geo2dPoint c = KitPoint(centre);
    Geo2dPoint s, e;
    Geo2dPolarPoint(c, startAngle, radius, &s);
    Geo2dPolarPoint(c, endAngle, radius, &e);
    auto pArc = std::make_unique<CDR2D_Arc>(pLayer);
    pArc->Set(&c, &s, &e, g_cDr2dObj.m_nPenType, g_cDr2dObj.m_nPenWidth);
    return StoreAndAttach(m_kernel, std::move(pArc));
}

CDR2D_DisplayPrim* CDr2dDoc::CreateCircle(const CDR2D_DisplayPoint& centre, double radius)
{
    // A circle is an arc whose start and end coincide; with both angles 0 they meet at the
    // centre's right, one radius away. Other code recognises a closed arc by these equal ends.
    return CreateArc(centre, radius, 0.0, 0.0);
}

// Runs a curve through the points and stores what the generator yields. Null means too few points,
// no layer, no memory or a failed generation; the last two are also reported to the user.
CObList* CDr2dDoc::CreateCurve(const CDR2D_DisplayPointArray& points)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    int n = points.GetSize();
    if (n < 2 || !pLayer) return nullptr;
    // One block of n rows with x, y and z. It comes from the kit's allocator, so every way out
    // below has to give it back with Geo2dKitFree.
    auto* pBuffer = static_cast<double(*)[3]>(Geo2dKitAlloc(int(sizeof(double[3])) * n));
    if (!pBuffer) {
        AfxMessageBox("メモリー不足！", MB_OK);
        return nullptr;
    }
    for (int i = 0; i < n; ++i) {
        pBuffer[i][0] = points[i].GetX();
        pBuffer[i][1] = points[i].GetY();
        pBuffer[i][2] = 0.0;
    }
    const bool closed = Geo2dSameXYZ(pBuffer[0][0], pBuffer[0][1], pBuffer[0][2], pBuffer[n - 1][0],
                                     pBuffer[n - 1][1], pBuffer[n - 1][2]);
    // A closed curve must not list its first point twice. Five points with the last on the first
    // leave n at 4, and the closed mode joins the fourth to the first.
    if (closed) --n;
    CurveSeq sequence {0, nullptr};
    if (!Geo2dGenCurve(n, pBuffer, 3, closed ? 2 : 1, &sequence)) {
        AfxMessageBox("曲線を作成できません！", MB_OK);
        Geo2dKitFree(pBuffer);
        return nullptr;
    }
    // The composite wraps the sequence for CreateEntitiesFromCurve, so the sequence is freed only
    // after the entities are made.
    const dbCurve block = Geo2dCurveOver(dbCurveComposite, &sequence);
    CObList* pList = CreateEntitiesFromCurve(&block, pLayer);
    Geo2dFreeCurveSeq(&sequence);
    Geo2dKitFree(pBuffer);
    return pList;
}

// Stores a kit curve as one or more entities and returns their primitives in curve order. The list
// belongs to the caller and is never empty: when nothing was stored the result is null.
CObList* CDr2dDoc::CreateEntitiesFromCurve(const dbCurve* pCurve, CDR2D_Layer* pLayer)
{
    if (!pCurve) return nullptr;
    switch (pCurve->kind) {
    case dbCurveBezier:
    case dbCurveRationalBezier:
    case dbCurveBSpline:
    case dbCurveRationalBSpline: {
        auto pEntity = std::make_unique<CDR2D_Curve>(pLayer);
        // When the entity cannot take the curve, the unique_ptr deletes it before it has reached
        // the drawing.
        if (!pEntity->Set(pCurve, g_cDr2dObj.m_nPenType, g_cDr2dObj.m_nPenWidth)) return nullptr;
        CDR2D_DisplayPrim* pPrim = StoreAndAttach(m_kernel, std::move(pEntity));
        if (!pPrim) return nullptr;
        auto* pList = new CObList(10);
        pList->AddTail(pPrim);
        return pList;
    }
    case dbCurveComposite: {
        const auto* pSequence = static_cast<const CurveSeq*>(pCurve->data);
        auto* pList = new CObList(10);
        for (int i = 0; pSequence && i < pSequence->count; ++i) {
            const dbCurve* pMember = &pSequence->curves[i];
            // Lines and arcs are handled only here, as members of a composite. One given on its
            // own at the top falls to the default and yields null.
            if (pMember->kind == dbCurveLine || pMember->kind == dbCurveArc) {
                CDR2D_DisplayPrim* pPrim = pMember->kind == dbCurveLine ? CreateLineFromCurve(pMember, pLayer)
                                                                        : CreateArcFromCurve(pMember, pLayer);
                if (pPrim) pList->AddTail(pPrim);
                continue;
            }
            // A nested composite or a single free curve goes through the same function. Its
            // primitives move to the end of this list, which keeps the order along the curve, and
            // the emptied list is deleted.
            if (CObList* pMore = CreateEntitiesFromCurve(pMember, pLayer)) {
                while (!pMore->IsEmpty()) pList->AddTail(pMore->RemoveHead());
                delete pMore;
            }
        }
        // Callers test only for null, so an empty list, also that of a composite without data, is
        // turned into one.
        if (pList->IsEmpty()) {
            delete pList;
            return nullptr;
        }
        return pList;
    }
    default: return nullptr;
    }
}

CDR2D_DisplayPrim* CDr2dDoc::CreateLineFromCurve(const dbCurve* pCurve, CDR2D_Layer* pLayer)
{
    const auto* pData = static_cast<const dbCvLine*>(pCurve->data);
    if (!pData) return nullptr;
    Geo2dPoint from, to;
    // Only x and y are taken; the drawing is flat, so z becomes 0.
    Geo2dMakePointZ0(from, pData->start[0], pData->start[1]);
    Geo2dMakePointZ0(to, pData->end[0], pData->end[1]);
    return StoreAndAttach(m_kernel, NewLine(pLayer, from, to));
}

CDR2D_DisplayPrim* CDr2dDoc::CreateArcFromCurve(const dbCurve* pCurve, CDR2D_Layer* pLayer)
{
    const auto* pData = static_cast<const dbCvArc*>(pCurve->data);
    if (!pData) return nullptr;
    // An arc entity runs counter-clockwise from start to end, so one with a normal not pointing up
    // has its ends swapped. With normal (0,0,-1), from (5,0) to (0,5), it is stored from (0,5) to
    // (5,0) and covers the same points.
    const bool counterClockwise = pData->normal[2] >= 1e-6;
    const double* start = counterClockwise ? pData->start : pData->end;
    const double* end = counterClockwise ? pData->end : pData->start;
    Geo2dPoint c, s, e;
    Geo2dMakePointZ0(c, pData->centre[0], pData->centre[1]);
    Geo2dMakePointZ0(s, start[0], start[1]);
    Geo2dMakePointZ0(e, end[0], end[1]);
    auto pArc = std::make_unique<CDR2D_Arc>(pLayer);
    pArc->Set(&c, &s, &e, g_cDr2dObj.m_nPenType, g_cDr2dObj.m_nPenWidth);
    return StoreAndAttach(m_kernel, std::move(pArc));
}

// Stores the sizes as given, so the caller must already have applied the drawing scale. The pen
// settings play no part in text.
CDR2D_DisplayPrim* CDr2dDoc::CreateText(const CDR2D_DisplayPoint& position, double height, double width,
                                        double pitch, double angle, int vertical, int bold, int italic,
                                        const CString& text, const CString& font)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    const Geo2dPoint origin = KitPoint(position);
    auto pText = std::make_unique<CDR2D_Text>(pLayer);
    pText->Set(text, height, width, pitch, angle, vertical, bold, italic, &origin, font);
    return StoreAndAttach(m_kernel, std::move(pText));
}

CDR2D_DisplayPrim* CDr2dDoc::CreateEllipse(UINT nCommandId, const CDR2D_DisplayPoint& centre, double rotation,
                                           double axisA, double axisB, double startAngle, double endAngle)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    // These two command ids ask for an elliptic arc, any other for a whole ellipse. The angles are
    // passed in both cases, with this flag beside them.
    const int arc = nCommandId == 37620 || nCommandId == 37621;
    const Geo2dPoint c = KitPoint(centre);
    auto pEllipse = std::make_unique<CDR2D_Ellipse>(pLayer);
    // Set can refuse the values; the entity is then deleted before it was added.
    if (!pEllipse->Set(arc, &c, rotation, axisA, axisB, startAngle, endAngle, g_cDr2dObj.m_nPenType,
                       g_cDr2dObj.m_nPenWidth))
        return nullptr;
    return StoreAndAttach(m_kernel, std::move(pEllipse));
}
