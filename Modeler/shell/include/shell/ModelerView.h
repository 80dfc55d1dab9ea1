// CModelerView: the 3D view. It owns an OpenGL viewport that shares its lists with the document's
// master viewport, takes the display settings, grid and camera of the settings at its first update,
// and draws the document's display lists; the active view wears a red frame.
//
// Left button, mouse moves and keys become events of the current command; dragging with the right or
// middle button turns, zooms or pans the camera and the wheel zooms, without the command hearing of
// it (ModelerViewInput.cpp). The view starts view commands, turns the command items of its context
// menu into events, sets the pick filter and modes, and splits its window into four
// (ModelerViewCommands.cpp). It prints and captures its picture as a packed image and takes parts
// and layers dropped on it (ModelerViewOutput.cpp, ModelerViewDrop.cpp).
#pragma once

#include "Lib/Attribute.h"
#include "Lib/Camera.h"
#include "Lib/Coord.h"
#include "Lib/GLViewport.h"
#include "Lib/Grid.h"
#include "Lib/Id.h"
#include "shell/PackedImage.h"
#include "framework/RepaintFold.h"
#include "framework/CommandHost.h"
#include "View.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CGLViewport;
class CLwRender;
class CModelerDoc;
class CElementPickCommand;
class CViewPickCommand;

// The clipboard formats of parts, element references and layers, registered on first use.
CLIPFORMAT PartsFileFormat();
CLIPFORMAT ElementIdFormat();
CLIPFORMAT LayerFormat();

// The display modes that draw the model (wire, work-plane view, shaded, hidden lines); the others show
// a rendered image.
inline bool IsDrawingDisplayMode(int mode) { return mode == 1 || mode == 2 || mode == 4 || mode == 8; }

// The view's spin: while on, every tick of its timer turns the camera by the two steps (degrees).
struct AutoRotation {
    int on = 0;
    int horizontal = 5;
    int vertical = 5;
    int interval = 100;   // milliseconds
};

// The view capture's settings, kept for the program's run and never saved: the capture style (0, 1 and 2 the
// depth step 3, 4 or 6 of the outline pass, 3 no outline), the outline pass on (option1), the outline merged at
// half strength instead of black (option2), and the output size the image save command reads (1: twice the
// view's width and height).
struct ImageCaptureOptions {
    int style = 0;
    int option1 = 0;
    int option2 = 0;
    int twiceSize = 0;
};

class CModelerView : public CView, public ICommandView {
    DECLARE_DYNCREATE(CModelerView)
public:
    CModelerView();
    ~CModelerView() override;

    CModelerDoc* GetDocument() const override;
    CGLViewport* GetViewport() const override { return m_pViewport.get(); }
    // The render bridge of the view's window: photo-realistic renders of the view go through it.
    CLwRender* GetLwRender() const { return m_pLwRender.get(); }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // ---- camera and display (ModelerView.cpp)
    // Repaints the whole view at once; while a CRepaintFold lives, invalidates it for the one paint after the event.
    void Redraw() override;
    void Invalidate(BOOL bErase = TRUE) override { CView::Invalidate(bErase); }
    // Repaints the whole view now, folding or not: a frame that must be on screen before the next step.
    void RedrawNow();
    // The times the view drew its model since it was made.
    int GetPaintCount() const { return m_nPaints; }
    // Of those, the frames that drew only the part an edit reached, keeping the rest of the frame before.
    int GetPartFrameCount() const { return m_nPartFrames; }
    // Whether the window shows what its last paint drew of the display lists, with no paint waiting.
    bool ShowsLastFrame() const;
    // Whether the last paint drew the selection, highlights and marked points as they are.
    bool ShowsCurrentMarks() const { return HitChanges() == m_nHitChangesShown; }
    // The document's display lists' hit changes so far.
    unsigned HitChanges() const;
    CCamera GetCamera() const override;
    void SetCamera(const CCamera& camera) override;
    // The settings' default camera; in the work-plane view centred on the current work frame again.
    void ResetCamera();
    // The camera recomputes its view from its settings.
    void RefreshCamera();
    // Keeps the camera for RestorePreviousCamera (at most 15 are kept).
    void SaveCamera();
    // The camera kept last becomes current; 0 when none is kept.
    int RestorePreviousCamera();
    int GetSavedCameraCount() const;
    // Display mode 2 is the work-plane view, entered and left through its own steps.
    void SetViewMode(int mode);
    int GetViewMode() const override;
    // 0 free view, 1 to 6 the axis views.
    int GetStandardView() const;
    void SetStandardView(int kind);
    // The standard-view kind of a standard-view command 35040 to 35046: isometric, plan, bottom, front, back,
    // right and left side.
    static int StandardViewOfCommand(UINT id);
    // Fits the camera to the model's bounding box; nonzero when the model had one.
    int FitToModel();
    // The camera's scale, the model size the last fit set.
    double GetZoomFactor() const;
    CGrid GetGrid() const override;
    void SetGrid(const CGrid& grid);
    int GetDisplaySwitch(int index) const override;
    void SetDisplaySwitch(int index, int value) override;
    // Null: the guide point follows the view volume again.
    void SetGuidePoint(const CCoord* point) override;
    void SetGuidePlaneMode(int on) override;
    // 0: mouse points are taken on the working plane; 1: on the line through the guide point along the
    // working plane's normal.
    void SetHeightPick(int on) override;
    CAttribute GetDefaultAttribute(int kind) const;
    // Setting the body's attribute sets layer 0's too.
    void SetDefaultAttribute(int kind, const CAttribute& attribute);
    // Gives the document window the largest size inside the main window at which the view has the
    // image's proportions, at the main window's top-left corner.
    void ResizeToImage(int width, int height);
    // FALSE while the view shows a rendered image that is still being made.
    BOOL CanClose() const;
    // A one-pixel frame along the client edge: red when active, else in the background colour.
    void DrawActiveFrame(CDC* pDC, BOOL bActive);
    // While the view prints or shows its print preview, its events do not reach the command.
    BOOL IsInPrintPreview() const override { return m_bPrinting; }
    // A right or middle drag is turning, zooming or panning the camera just now.
    BOOL IsDraggingCamera() const { return m_nDragState == 2; }
    // The model point under the cursor at the last mouse event.
    CCoord GetCursorPoint() const override { return m_cursorPoint; }
    const AutoRotation& GetAutoRotation() const { return m_autoRotation; }
    // Keeps the spin and starts its timer (id 1) when it is on, else stops it. The interval runs
    // at 10 ms at least.
    void SetAutoRotateTimer(const AutoRotation& rotation);

    // ---- printing and pictures (ModelerViewOutput.cpp)
    void PrintView();
    void PreviewView();
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    static ImageCaptureOptions& CaptureOptions();
    // The view's picture as a packed image, the capture options' outline drawn over it; with keep the view
    // keeps it as the picture it shows in an image display mode. In an image mode the kept picture itself
    // comes back, or without one the picture in the render image buffer.
    std::shared_ptr<const PackedImage> CaptureImage(BOOL keep);
    // The view drawn once in memory at twice its width and height; in an image mode the picture it shows
    // (as CaptureImage). Null when no memory surface of that size can be made.
    std::shared_ptr<const PackedImage> CaptureImageTwiceSize();
    // The view drawn as a line drawing: black lines on white.
    std::shared_ptr<const PackedImage> CaptureLineImage(BOOL keep);
    // The capture options' outline pass over the picture just read: pixels where the depth steps become
    // black, or half their brightness with option2. Nothing with the outline off or style 3.
    void ApplyCaptureOutline(BYTE* pixels, int width, int height);
    // Black lines on white smoothed: every pixel not on a line becomes the grey of its neighbourhood.
    static void SmoothLineImage(BYTE* pixels, int width, int height);

    // ---- drops (ModelerViewDrop.cpp)
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave() override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    // ---- commands (ModelerViewCommands.cpp)
    // The four-way split of the view's window, or back to one pane.
    void OnWindowSplit();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    // A spin tick.
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnRealizePalette(WPARAM, LPARAM);
    // The picture of a render into the view is in the render image buffer: it becomes the kept image.
    LRESULT OnRenderingDone(WPARAM, LPARAM);
    // The document renders its scene into the view.
    LRESULT OnRenderDoExecute(WPARAM, LPARAM);

    // ---- input (ModelerViewInput.cpp)
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnContextMenu(CWnd* pWnd, CPoint point);

    // ---- command handlers (ModelerViewCommands.cpp)
    void OnViewCommand(UINT nID);
    void OnFilePrintDirect();
    void OnEventCommand(UINT nID);
    void OnCancelCommand();
    BOOL OnOptionCommand(UINT nID);
    BOOL OnPickModeCommand(UINT nID);
    void OnPickFilterCommand(UINT nID);
    void OnUpdateViewCommand(CCmdUI* pCmdUI);
    void OnUpdateWindowSplit(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The cursor point from the client point; the status bar shows it.
    void NoteCursorPoint(CPoint point);
    // Hands the event to the command manager.
    void Dispatch(UINT code, WPARAM a, LPARAM b, LPARAM c);
    // A right or middle button pressed: the drag that may follow.
    void BeginViewDrag(CPoint point, int kind);
    void EndViewDrag();
    void DragCamera(CPoint point);
    // The camera sheet's command hears of a camera the mouse moved.
    void NoteCameraMoved();
    // Multiplies the camera's zoom unless the result would vanish; TRUE when it changed.
    BOOL MultiplyZoom(double factor);
    // The view volume follows the current work frame's plane.
    void FollowWorkFrame();
    // Once the document's model has a first solid: the camera is fitted to the model unless the whole
    // model shows in the view as it was last drawn.
    void FitToFirstModel();
    // Draws the document's display lists into the viewport between BeginFrame and EndFrame (in the live
    // rendering mode the kit's OpenGL picture of the scene instead), then runs readBack (when given)
    // before the frame ends; without readBack the lists' overlays of the view go over the scene. FALSE
    // when it cannot draw.
    BOOL DrawModel(const std::function<void()>& readBack = {});
    // Begins a frame that draws anew only the part of the last one that both display lists' changes reach, and
    // gives that part (empty when nothing changed); none, beginning nothing, when either list or the viewport
    // cannot tell it.
    std::optional<GLFramePart> BeginChangedFrame(CModelerDoc& document);
    // The viewport's printing switch and the print settings' background and grid.
    void TakePrintSettings();
    // The part-drop picker hears the drag event at the point; its last point becomes the cursor point.
    void TrackPartDrop(unsigned event, CPoint point);
    // The body under the point (kind 0 when there is none).
    // The body a dragged layer is over is highlighted, the one before it no longer.
    void MarkDropTarget(const CId& target);
    // The print image scaled to fit the page and centred on it.
    void DrawPrintImage(CDC* pDC);

    // The render image buffer's picture at the size of the last render, blue-green-red; empty when
    // the buffer holds none.
    std::shared_ptr<const PackedImage> RenderedImage() const;

    std::unique_ptr<CGLViewport> m_pViewport;
    std::unique_ptr<CLwRender> m_pLwRender;
    CCoord m_cursorPoint;
    BOOL m_bPrinting = FALSE;
    std::shared_ptr<const PackedImage> m_pKeptImage;
    std::shared_ptr<const PackedImage> m_pPrintImage;
    int m_nDragState = 0;     // 0 idle, 1 pressed, 2 dragging
    int m_nDragKind = 0;      // 0 rotate, 1 zoom, 2 pan
    CPoint m_anchor;
    CPoint m_current;
    int m_bInitialized = 0;
    int m_nPaints = 0;
    int m_nPartFrames = 0;
    int m_bListsShown = 0;    // the last frame was a paint of the display lists with their overlays
    unsigned m_nHitChangesShown = 0;   // the display lists' hit changes as the last frame drew them
    int m_bShowsModel = 0;    // the view has been fitted to the model or has seen its first solid
    COleDropTarget m_oleDropTarget;
    CId m_dropElement;        // the element a dragged layer is over, highlighted
    // Finds the drop point of parts dragged onto the view as a picked point.
    std::unique_ptr<CViewPickCommand> m_pPartDropCommand;
    std::unique_ptr<CElementPickCommand> m_pLayerDropCommand;
    AutoRotation m_autoRotation;
};
