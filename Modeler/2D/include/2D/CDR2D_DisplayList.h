// CDR2D_DisplayList: the display list of one 2D view. It holds each primitive once and refers to it (the
// entity owns it, so an entity may show in the lists of several views), and it maps drawing units to the view's
// pixels through its drawing-to-screen matrix (the kit's row-vector layout: x' = x·m0 + y·m4 + m12,
// y' = x·m1 + y·m5 + m13), whose first element is the zoom (pixels per drawing unit), and back through the
// screen-to-drawing matrix. The view asks for a visible size and centre; UpdateTransform fits them to the
// window, whose pixel (0, 0) is the upper-left corner. Zooms may push the view into a history that the
// previous-view command pops.
#pragma once

#include "AfxTypes.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/Dr2dHost.h"
#include "2D/Geo2dTypes.h"
#include "2D/OrderedMembers.h"
#include "Object.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

class CDC;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDR2D_Layer;

class CDR2D_DisplayList : public CObject {
    DECLARE_DYNAMIC(CDR2D_DisplayList)

public:
    CDR2D_DisplayList();

    // Appends the primitive unless it is listed; nonzero when it is in the list afterwards.
    int AddPrim(CDR2D_DisplayPrim* pPrim);
    // Takes the primitive out; 0 when it was not listed.
    int RemovePrim(CDR2D_DisplayPrim* pPrim);
    // Takes the listed ones among the primitives out at once.
    void RemovePrims(const std::vector<CDR2D_DisplayPrim*>& prims);
    int HasPrim(const CDR2D_DisplayPrim* pPrim) const;
    // Puts each entity on the list in order (its AddToDisplayList), with room made for them all first, as
    // a view shows a drawing it opens.
    void AddEntities(const std::vector<CDR2D_Entity*>& entities);
    // Rebuilds every primitive whose entity lies on the layer, every primitive when the layer is null.
    void RebuildLayer(const CDR2D_Layer* pLayer);
    const std::vector<CDR2D_DisplayPrim*>& GetPrims() const { return m_prims.Order(); }

    // The drawing-to-screen matrix; the identity at first.
    const Geo2dMatrix& GetScreenMatrix() const { return m_screenMatrix; }
    void SetScreenMatrix(const Geo2dMatrix& matrix) { m_screenMatrix = matrix; }
    // View pixels per drawing unit: the matrix's first element, or its second when the first is below 1e-6
    // (the view turned by a quarter turn for printing).
    double GetZoom() const
    {
        const double dZoom = m_screenMatrix.m[0];
        return std::fabs(dZoom) < 1e-6 ? m_screenMatrix.m[1] : dZoom;
    }
    // The point in view pixels, each coordinate truncated toward zero and kept within ±2^29, which
    // leaves room for the one-pixel step of a point and for the width of a dot's box.
    POINT WorldToScreen(const CDR2D_DisplayPoint& point) const
    {
        const double* m = m_screenMatrix.m;
        const double x = point.GetX() * m[0] + point.GetY() * m[4] + m[12];
        const double y = point.GetX() * m[1] + point.GetY() * m[5] + m[13];
        // Far enough to lie off any view, near enough that a step of a pixel and the sum or difference
        // of two pixels (a box's width or centre) stay within 32 bits.
        static constexpr double kFarthest = 1 << 29;
        const auto pixel = [](double value) { return LONG(std::clamp(value, -kFarthest, kFarthest)); };
        return POINT {pixel(x), pixel(y)};
    }
    void ScreenToWorld(int x, int y, CDR2D_DisplayPoint* pOut) const;

    // The requested view; the setters do not rebuild the matrices, UpdateTransform does. A push keeps the
    // current view in the history first.
    void SetVisibleSize(double dWidth, double dHeight, int bPush = 0);
    void GetVisibleSize(double* pWidth, double* pHeight) const;
    void SetCenter(double x, double y);
    void GetCenter(double* pX, double* pY) const;
    // Divides the visible size by the factor (each side only while it stays above 1e-6).
    void ZoomBy(double dFactor, int bPush = 0);
    // Fits the requested view to the window (it grows in one direction to the window's shape) and builds
    // both matrices and the visible rectangle. Before the window has a size the request is kept and the
    // first SetViewportSize builds it.
    void UpdateTransform();
    // A new window size: the drawing point under the lower-left pixel and the zoom stay.
    void SetViewportSize(int nWidth, int nHeight);
    int GetViewportWidth() const { return m_nWidth; }
    int GetViewportHeight() const { return m_nHeight; }
    void PushView();
    // 1 when a view was restored from the history, 0 when it is empty.
    int PopView();
    void ClearViewHistory() { m_history.clear(); }
    int GetViewHistoryCount() const { return int(m_history.size()); }
    // Asks for the box of every primitive off the guide layers (pushing the view first); 0 when there is none.
    int FitToContents();
    // The visible area in whole drawing units (top the smaller y), which culls the primitives.
    const RECT& GetVisibleRect() const { return m_rcVisible; }
    // The print clip, used instead of the visible area while printing.
    void SetPrintClip(const RECT& rect) { m_rcPrintClip = rect; }
    const RECT& GetPrintClip() const { return m_rcPrintClip; }
    // The origin of the grid and of typed points; (0, 0) at first.
    void SetGridOrigin(double x, double y)
    {
        m_dOriginX = x;
        m_dOriginY = y;
    }
    double GetGridOriginX() const { return m_dOriginX; }
    double GetGridOriginY() const { return m_dOriginY; }
    // A grid point and the grid pitch, which grid snapping reads.
    void SetGridReference(double x, double y, double dPitch);
    void GetGridReference(double* pX, double* pY, double* pPitch) const;

    // Snapping: the point a click at the pixel means under the snap mode (0x2 grid, 0x4 end points, 0x10 middles
    // and centres, 0x100 crossings, 0x200 nearest points; 0x1 only tells the callers to refuse a free point)
    // and the snap targets of the settings. 1 with the point, its kind (31 middle or centre, 32 crossing, 33 end
    // point, 34 grid point or origin, 36 on an entity) and the entity on a draw layer it lies on; 0 when
    // nothing is within the aperture.
    int SnapPoint(int x, int y, int nMode, CDR2D_DisplayPoint* pOut, double dSheetWidth, double dSheetHeight,
                  CDR2D_Entity** ppEntity, int* pKind = nullptr) const;
    // The entity nearest the pixel within the aperture on a visible layer of the kind (1 draw layers, 2 guide
    // layers, else both), with its nearest point; null, with the pixel's point, when there is none.
    CDR2D_Entity* PickNearestEntity(int x, int y, CDR2D_DisplayPoint* pOut, int nLayerKind) const;

    // Appends the entities on visible layers of the kind inside the rectangle of corners a and b (a the smaller x
    // and y): test mode 1 only those wholly inside, -1 those crossing it too. Flags: 0x20 only annotations;
    // 0x04 annotations themselves left out and their members taken as they are; otherwise a member of an
    // annotation stands for it; a member of a plain group is left out with 0x01 and stands for its topmost
    // group with 0x02; with no flag plain groups themselves are left out. 0 for an empty list.
    int CollectInRectangle(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b, int nFlags, int nTestMode,
                           std::vector<CDR2D_Entity*>& found, int nLayerKind) const;

    // The closed loop of lines, arcs and circles around the pixel: live copies trimmed to the loop, in no store
    // and no list, whose primitives are appended (the caller owns the copies); 1 when a loop was found. Hidden
    // layers, colour 0, annotation members and hatching members bound nothing.
    int FindRegion(int x, int y, std::vector<CDR2D_DisplayPrim*>& out) const;

    // Draws the list in order, balloons last; a pending input of the view (the check the view installs)
    // stops the walk.
    void Draw(CDC* pDC, double dPatternScale);
    // The running command's live figures, which the view's paint draws over the drawing.
    CDR2D_Feedback& GetFeedback() { return m_feedback; }
    void SetPendingInputCheck(std::function<bool()> check) { m_pendingInput = std::move(check); }
    int IsDrawingAll() const { return m_bDrawingAll; }
    // The host's display style, read once for a walk of the whole list and afresh for a primitive drawn
    // alone; a printout's lays its dashes by hand in drawing units (line-type mode 2).
    const Dr2dDisplayStyle& DisplayStyle(bool printing) const;

    // Set while a printout is drawn turned by a quarter turn.
    int IsQuarterTurn() const { return m_bQuarterTurn; }
    void SetQuarterTurn(int bQuarterTurn) { m_bQuarterTurn = bQuarterTurn; }
    // Set while the list draws a picture of the sheet (DrawingPicture.h), whose small texts keep their font.
    int IsDrawingPicture() const { return m_bDrawingPicture; }
    void SetDrawingPicture(int bDrawingPicture) { m_bDrawingPicture = bDrawingPicture; }

private:
    struct View {
        double width, height, cx, cy;
        Geo2dMatrix worldMatrix, screenMatrix;
    };
    // Both matrices and the visible rectangle for k drawing units a pixel.
    void BuildMatrices(double k);
    void BuildVisibleRect();
    void ReadDisplayStyle() const;

    OrderedMembers<CDR2D_DisplayPrim> m_prims;
    std::size_t m_nRemovals = 0;   // primitives taken out so far, which tells a walk that its copy is stale
    Geo2dMatrix m_worldMatrix;    // screen to drawing
    Geo2dMatrix m_screenMatrix;   // drawing to screen
    double m_dGridX = 0.0;
    double m_dGridY = 0.0;
    double m_dGridPitch = 0.0;
    double m_dOriginX = 0.0;
    double m_dOriginY = 0.0;
    double m_dWidth = 297.0;
    double m_dHeight = 210.0;
    double m_dCenterX = 148.5;
    double m_dCenterY = 105.0;
    RECT m_rcVisible {0, 0, 0, 0};
    RECT m_rcPrintClip {0, 0, 0, 0};
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bViewRequested = false;   // UpdateTransform came before the window had a size
    std::vector<View> m_history;
    int m_bDrawingAll = 0;
    mutable Dr2dDisplayStyle m_style;
    mutable Dr2dDisplayStyle m_printStyle;
    int m_bQuarterTurn = 0;
    int m_bDrawingPicture = 0;
    std::function<bool()> m_pendingInput;
    CDR2D_Feedback m_feedback;
};
