// CDR2D_DisplayPrim: the display-list side of one entity. It refers to its entity (not owned) and keeps copies
// of the entity's colour word, its layer's colour word, its pen type and pen width, the owner group of the
// entity (which the views use to pick a group as a whole), and the entity's screen geometry in drawing units:
// its bounding box, an integer rectangle and the points of its outline.
//
// A primitive is made by the entity's first AddToDisplayList and belongs to the entity; the display lists
// that show it refer to it.
#pragma once

#include "AfxTypes.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/Dr2dHost.h"
#include "Object.h"

#include <vector>

class CDC;
class CDR2D_DisplayList;
class CDR2D_Entity;
class CDR2D_Group;
class DrawPass;

class CDR2D_DisplayPrim : public CObject {
    DECLARE_DYNAMIC(CDR2D_DisplayPrim)

public:
    explicit CDR2D_DisplayPrim(CDR2D_Entity* pEntity);

    // Takes the entity's words again and rebuilds the box, the rectangle and the points from its geometry:
    //   point           the point
    //   line            its two ends, clipped to the range of 32-bit coordinates
    //   arc, circle     the corners (cx - r, cy + r) and (cx + r, cy - r), start and end; a circle's box is
    //                   centre ± radius, an arc's reaches where it passes
    //   ellipse, curve  the curve (every piece of an ellipse) sampled by the kit
    //   text            the insertion point; the box of the text's extent rectangle
    //   solid           its vertices
    //   dot             the corners of its square
    //   group           the centre of the union of its children's rectangles, its own owner group
    // Callers call it after every geometric change of the entity.
    void Build();
    // Draws the entity through the display list's view: a group its children (a balloon goes on with its
    // frame), a text its glyphs or with a font, a solid and a dot filled, an arc tessellated now, an entity on a
    // guide layer as a line across the visible area, the others as their points, broken by their pen type.
    // Nothing for colour word 0, a layer out of use or hidden, a primitive off the visible area (the print clip
    // while printing) or a guide entity while printing. An entity that left the drawing is drawn once more in
    // the background colour and leaves the list. The pattern scale is 1 on screen (the drawing scale in
    // line-type mode 2) and the device units a millimetre while printing; with bOverlay the caller's pen draws.
    void Draw(CDC* pDC, CDR2D_DisplayList* pList, double dPatternScale, int bOverlay);
    // The same as one of the primitives of a pass (the display list's DrawPass), which a walk of the list shares.
    void Draw(DrawPass& pass, CDR2D_DisplayList* pList);
    // Sets the state (1 and 2 selected) and draws; a balloon or leader passes the state to its children, a plain
    // group draws through its entity.
    void DrawWithState(CDC* pDC, CDR2D_DisplayList* pList, int nState, double dPatternScale);
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }

    // 0 when the extent lies wholly outside the rectangle (corners a and b, a the smaller x and y), 1 wholly
    // inside, 2 when the outline crosses its border; a point is never crossing.
    int TestRectangle(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b) const;

    // The pen style of the pen type for the line-type display mode: 0 solid, 1 to 4 the device's dash, dot,
    // dash-dot and dash-dot-dot, or kHandDashes with the dashes (drawn and skipped lengths in drawing units,
    // times the unit; in mode 2 a dash below the minimum is 1.0, and all below it make the line solid).
    static constexpr int kHandDashes = 0x11007;
    static int GetLinePattern(const Dr2dDisplayStyle& style, int nPenType, double dashes[6], int* pCount, double dUnit,
                              double dMinimum);
    // The pen width: the index (1 to 5) in pixels, or in mode 2 the unit times its printed width.
    static int GetPenWidth(const Dr2dDisplayStyle& style, int nIndex, double dUnit);
    // Draws the points as a polyline in view pixels; hand-laid dashes run on across the vertices.
    static void DrawPolyline(CDC* pDC, const std::vector<CDR2D_DisplayPoint>& points, int nStyle, const double dashes[6],
                             int nCount, const CDR2D_DisplayList* pList);

    CDR2D_Entity* GetEntity() const { return m_pEntity; }
    int GetColor() const { return m_nColor; }
    int GetLayerColor() const { return m_nLayerColor; }
    int GetPenWidth() const { return m_nPenWidth; }
    // The curve attribute of lines, arcs, ellipses and curves; 0 for other kinds.
    int GetPenType() const { return m_nPenType; }
    // The group that owns the primitive's entity, null for none.
    void SetOwnerGroup(CDR2D_Group* pGroup) { m_pOwnerGroup = pGroup; }
    CDR2D_Group* GetOwnerGroup() const { return m_pOwnerGroup; }
    // The bounding box in drawing units.
    void GetBounds(double* pMinX, double* pMaxX, double* pMinY, double* pMaxY) const;
    // The box in whole drawing units: left and top the minimum x and y, right and bottom the maximum plus 1.
    const RECT* GetRect() const { return &m_rect; }
    const CDR2D_DisplayPointArray* GetPoints() const { return &m_points; }

private:
    void SetBounds(double dMinX, double dMaxX, double dMinY, double dMaxY);
    // The bounds of the curve block, widened to take it in; false when the kit cannot box it.
    bool AddCurveBounds(const struct dbCurve* pCurve, bool bFirst);
    // Points along the curve within the 2D settings' curve tolerance.
    void AddCurvePoints(const struct dbCurve* pCurve);
    void BuildGroup();
    // The drawing of the kinds, with the pen selected.
    void DrawShape(DrawPass& pass, CDR2D_DisplayList* pList, COLORREF colour, int nStyle, const double dashes[6],
                   int nCount) const;

    CDR2D_Entity* m_pEntity;
    int m_nColor = 0;
    int m_nLayerColor = 0;
    int m_nPenType = 0;
    int m_nPenWidth = 0;
    int m_nState = 0;
    CDR2D_Group* m_pOwnerGroup = nullptr;
    double m_bounds[4] = {0.0, 0.0, 0.0, 0.0};   // minimum x, maximum x, minimum y, maximum y
    RECT m_rect {0, 0, 0, 0};
    CDR2D_DisplayPointArray m_points;
};
