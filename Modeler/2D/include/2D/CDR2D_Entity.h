// CDR2D_Entity: the base of every drafting entity of a 2D drawing. It holds what all kinds share (layer,
// pen width, colour, live flag, display primitive, type code, owner group) and the table of virtual
// operations through which the drawing store, the drawing files, the display and the 2D commands treat
// every entity alike. Its two stored forms are the prefix of the native archive (SerializeArchive) and the
// common prefix of every entity record of the drawing file (SerializeQdw).
//
// Geometric operations answer 1 done, 0 refused or failed; TestRect answers 1 inside, -1 crossing, 0
// outside. An entity that has no geometry reports the distance 1e16.
//
// Ownership: the drawing store owns the entities of its entity list (group members included); an entity
// taken out of the drawing belongs to the undo step that removed it. The display primitive is created by
// the first AddToDisplayList and belongs to the entity, which deletes it; the display lists that show it
// only refer to it.
#pragma once

#include "AfxString.h"
#include "2D/Geo2dTypes.h"
#include "Object.h"

#include <memory>
#include <vector>

class CArchive;
class CDC;
class CDR2D_DisplayList;
class CDR2D_DisplayPointArray;
class CDR2D_DisplayPrim;
class CDR2D_Group;
class CDR2D_Kernel;
class CDR2D_Layer;
struct dbCurve;

// Type codes: one bit a kind, so that sets of kinds are masks. The polyline has none.
enum : int {
    DR2D_TYPE_POLYLINE = 0,
    DR2D_TYPE_POINT = 1,
    DR2D_TYPE_LINE = 2,
    DR2D_TYPE_ARC = 4,
    DR2D_TYPE_CURVE = 8,
    DR2D_TYPE_TEXT = 16,
    DR2D_TYPE_SOLID = 32,
    DR2D_TYPE_DOT = 64,
    DR2D_TYPE_GROUP = 128,
    DR2D_TYPE_ELLIPSE = 256,
    DR2D_TYPE_DIMENSION = 512,
    DR2D_TYPE_LEADER = 4096,
    DR2D_TYPE_BALLOON = 8192,
};

// Record type of the sub-record that carries the layer, pen width and curve attribute of an entity.
constexpr int DR2D_RECORD_ENTITY_ATTRIBUTES = 513;

// The distance an entity without geometry reports.
constexpr double DR2D_NO_DISTANCE = 1e16;

class CDR2D_Entity;
using CDR2D_EntityList = std::vector<CDR2D_Entity*>;

class CDR2D_Entity : public CObject {
    DECLARE_SERIAL(CDR2D_Entity)

public:
    explicit CDR2D_Entity(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Entity() override;

    // Native archive form. Storing: the derived class writes its type code and its own fields first, then
    // calls this; loading: the reader has consumed the type code. The base part is the layer number (0
    // without a layer), the colour word and the live flag; loading a negative layer number that names no
    // guide layer of the store throws the archive exception badIndex.
    virtual void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel);
    // Record-stream form: the common prefix of an entity record (the colour byte and the sub-record 513);
    // the derived class calls it first and writes its own fields after it.
    virtual void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel);

    virtual void SetLayer(CDR2D_Layer* pLayer);
    // The pen type (line style code) of the curve-like kinds; nothing and 0 for the others.
    virtual void SetCurveAttribute(int nPenType);
    virtual int GetCurveAttribute() const;
    virtual void SetPenWidth(int nPenWidth);
    virtual void SetLive(int bLive);

    // The store's AddEntity / RemoveEntity with this entity; composites take their members along.
    virtual int AddToKernel(CDR2D_Kernel* pKernel, int bNoHistory);
    virtual int RemoveFromKernel(CDR2D_Kernel* pKernel, int bNoHistory);
    // Creates the display primitive on the first call, gives it the owner group and adds it to the list.
    virtual int AddToDisplayList(CDR2D_DisplayList* pList);
    virtual int RemoveFromDisplayList(CDR2D_DisplayList* pList);
    // The display primitive draws itself with these arguments (nothing without one); the state and the
    // line-width factor (1.0 in a view) go to it unchanged.
    virtual void Draw(CDC* pDC, CDR2D_DisplayList* pList, int nState, double dLineWidthFactor);

    virtual Geo2dPoint* GetStartPoint(Geo2dPoint* pPoint) const;
    virtual Geo2dPoint* GetEndPoint(Geo2dPoint* pPoint) const;
    // The kit curve block of the entity, null for kinds without one.
    virtual dbCurve* GetCurve();
    // Appends the snap points of the entity; 1 when points were added.
    virtual int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const;
    // Distance from (x, y) and the nearest position of the entity.
    virtual double GetDistance(double x, double y, double* pNearX, double* pNearY) const;
    virtual int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const;
    // Copies that belong to no store (live flag 0); null for kinds that cannot be copied.
    virtual CDR2D_Entity* Clone() const;
    virtual CDR2D_Entity* DeepCopy() const;

    virtual int Move(const Geo2dVector* pOffset);
    virtual int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle);
    virtual int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo);
    // Cuts the entity at the parameter and keeps the piece after the cut (bKeepSecond) or before it.
    virtual int Divide(double dParameter, int bKeepSecond);
    virtual int Transform(Geo2dMatrix matrix);
    // Offsets to the side the sign of the vector's z component chooses.
    virtual int Offset(const Geo2dVector* pSide, double dDistance);
    // Nonzero when the point lies inside a circle or left of a line's direction.
    virtual int IsOnInnerSide(Geo2dPoint point) const;
    virtual int FindString(CString text) const;

    virtual void SetStartPoint(const Geo2dPoint* pPoint, int nMode);
    virtual void SetEndPoint(const Geo2dPoint* pPoint, int nMode);
    virtual int GetEndPoints(CDR2D_DisplayPointArray* pPoints) const;
    // Parameter of a point on the entity; 1 when the point lies on it.
    virtual int GetParameter(const Geo2dPoint* pPoint, double* pParameter) const;
    virtual int GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const;
    virtual int GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const;

    CDR2D_Layer* GetLayer() const { return m_pLayer; }
    int GetPenWidth() const { return m_nPenWidth; }
    int GetColor() const { return m_nColor; }
    void SetColor(int nColor) { m_nColor = nColor; }
    // The colour word of the entity's layer, 0 without a layer.
    int GetLayerColor() const;
    int IsLive() const { return m_bLive; }
    CDR2D_DisplayPrim* GetDisplayPrim() const { return m_pDisplayPrim.get(); }
    // Takes the primitive over, deleting the one it had.
    int SetDisplayPrim(CDR2D_DisplayPrim* pPrim);
    int GetType() const { return m_nType; }
    CDR2D_Group* GetOwnerGroup() const { return m_pOwnerGroup; }
    void SetOwnerGroup(CDR2D_Group* pGroup) { m_pOwnerGroup = pGroup; }

    // The store whose entity list holds the entity, null while it is in none (kept by the store itself).
    CDR2D_Kernel* GetStore() const { return m_pStore; }
    // The part the entity plays in the annotation (dimension, leader, balloon) it belongs to: bits the
    // annotation defines, 0 for none. It travels with the entity, so that a member that leaves its annotation
    // and comes back (undo, redo) plays its part again.
    int GetAnnotationRole() const { return m_nAnnotationRole; }
    void SetAnnotationRole(int nRole) { m_nAnnotationRole = nRole; }

    // Nonzero when the entity's layer is a guide layer (its number has the top bit set).
    int IsOnGuideLayer() const;
    // Takes the entity out of its owner group's child list; the owner link itself stays.
    void RemoveFromOwnerGroup();
    // Has the display primitive, when there is one, rebuild its geometry from the entity.
    void RebuildDisplayPrim();

protected:
    // The bounding box of the display primitive: minimum x, maximum x, minimum y, maximum y; for an entity in
    // no display list yet, of a primitive made for the moment.
    void GetDisplayBounds(double bounds[4]) const;
    // The rectangle test of the kinds that have no own: 0 when the display box lies outside the rectangle, 1
    // when inside (borders included), else -1 when the test finds a side of the rectangle that meets the
    // entity, 0 when none does.
    template <class MeetsSide>
    int TestRectBySides(const Geo2dPoint& lowerLeft, const Geo2dPoint& upperRight, MeetsSide meets) const
    {
        double bounds[4];
        GetDisplayBounds(bounds);
        const int nBox = TestRectByBounds(bounds, lowerLeft, upperRight);
        if (nBox != -1) return nBox;
        const Geo2dPoint corners[4] = {{lowerLeft.x, lowerLeft.y, 0.0},
                                       {upperRight.x, lowerLeft.y, 0.0},
                                       {upperRight.x, upperRight.y, 0.0},
                                       {lowerLeft.x, upperRight.y, 0.0}};
        for (int i = 0; i < 4; ++i)
            if (meets(corners[i], corners[(i + 1) % 4])) return -1;
        return 0;
    }
    // 0 when the box (minimum x, maximum x, minimum y, maximum y) lies outside the rectangle, 1 when inside
    // it (borders included), -1 when it straddles its border.
    static int TestRectByBounds(const double bounds[4], const Geo2dPoint& lowerLeft, const Geo2dPoint& upperRight);
    // Appends the points of the display primitive's outline; of a primitive made for the moment when the
    // entity is in no display list yet.
    void AppendDisplayOutline(CDR2D_DisplayPointArray* pPoints) const;
    // The distance from (x, y) to the curve, whose nearest point goes to the outputs; 1e16 on a kit failure.
    static double DistanceToCurve(const dbCurve* pCurve, double x, double y, double* pNearX, double* pNearY);
    // The drawing direction at a point of a curved entity from its tangent there: towards the entity's
    // nearest point to the point moved along the tangent (against it when bReverse), else away from the
    // nearest point to the point moved the other way, else the tangent itself; negated when bReverse, made a
    // unit vector.
    void DirectionByNearest(const Geo2dPoint* pPoint, Geo2dVector tangent, int bReverse, Geo2dVector* pDirection) const;
    // Fills a copy's layer-independent words: live flag 0, the owner group and the colour.
    void CopyBaseTo(CDR2D_Entity& copy) const;

    CDR2D_Layer* m_pLayer;
    int m_nPenWidth;
    int m_nColor = 1;
    int m_bLive = 1;
    std::unique_ptr<CDR2D_DisplayPrim> m_pDisplayPrim;
    int m_nType = 0;
    CDR2D_Group* m_pOwnerGroup = nullptr;

private:
    friend class CDR2D_Kernel;
    CDR2D_Kernel* m_pStore = nullptr;
    int m_nAnnotationRole = 0;
};
