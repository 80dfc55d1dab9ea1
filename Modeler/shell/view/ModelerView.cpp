/*
 * Hosts a document's model in an MFC view window and turns messages into changes of one viewport,
 * which holds the camera, grid and display mode. Camera changes follow one pattern: copy the
 * viewport's camera, alter the copy, write it back. Painting starts in OnDraw, which shows a kept
 * rendered picture or calls DrawModel to draw the document's two display lists, redrawing just the
 * changed part when the last frame allows it. OnCreate must have made the viewport before most
 * methods run, and OnInitialUpdate must have set it up before updates move the grid or fit the
 * camera.
 */
#include "shell/ModelerView.h"

#include "AfxRes.h"
#include "shell/ChildFrame.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Frame.h"
#include "FrameWnd.h"
#include "Lib/GLViewport.h"
#include "Lib/Layer.h"
#include "LwRender/LwRender.h"
#include "LwRender/RenderMessages.h"
#include "LwRender/RenderOutput.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "Lib/Plane.h"
#include "shell/SettingsToDisplay.h"
#include "shell/SystemSettings.h"
#include "framework/ElementPickCommand.h"
#include "framework/ViewPickCommand.h"
#include "WindowDC.h"

#include <cmath>
#include <optional>
#include <utility>

IMPLEMENT_DYNCREATE(CModelerView, CView)

namespace {

// In this mode the camera is aimed at the origin of the document's current frame, and the views
// from before are stashed until the mode is left.
constexpr int kWorkPlaneView = 2;
// In this mode the document draws the picture itself through RenderOpenGLPreview, so the display
// lists, partial frames and the active border are all bypassed.
constexpr int kLiveRenderMode = 144;
constexpr UINT kRealizePaletteMessage = 0x1902;
constexpr UINT_PTR kAutoRotateTimer = 1;
// Lower limit in milliseconds for the auto-rotation timer: an interval of 3 becomes 10, while 50
// stays 50.
constexpr int kShortestTick = 10;

}  // namespace

// Ranges pass the command id to a shared handler, which is why even single ids such as 37004 are
// mapped as a range of one. The EX ranges use handlers that return a BOOL, and FALSE lets MFC go
// on routing the command. A new id needs a place in both a command entry and an update entry if
// its menu item is to be enabled or checked here.
BEGIN_MESSAGE_MAP(CModelerView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(kRealizePaletteMessage, OnRealizePalette)
    ON_REGISTERED_MESSAGE(g_nRenderingDone, OnRenderingDone)
    ON_REGISTERED_MESSAGE(g_nRenderDoExecute, OnRenderDoExecute)
    ON_COMMAND_RANGE(35000, 35005, OnViewCommand)
    ON_COMMAND_RANGE(35010, 35013, OnViewCommand)
    ON_COMMAND_RANGE(35020, 35027, OnViewCommand)
    ON_COMMAND_RANGE(35030, 35034, OnViewCommand)
    ON_COMMAND_RANGE(35040, 35046, OnViewCommand)
    ON_COMMAND_RANGE(35070, 35071, OnViewCommand)
    ON_COMMAND_RANGE(37004, 37004, OnViewCommand)
    ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT, OnViewCommand)
    ON_COMMAND_RANGE(ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_PREVIEW, OnViewCommand)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
    ON_COMMAND_RANGE(39300, 39304, OnEventCommand)
    ON_COMMAND(39305, OnCancelCommand)
    ON_COMMAND_RANGE(39314, 39319, OnEventCommand)
    ON_COMMAND_EX_RANGE(39310, 39313, OnOptionCommand)
    ON_COMMAND_EX_RANGE(39400, 39404, OnPickModeCommand)
    ON_COMMAND_RANGE(39500, 39527, OnPickFilterCommand)
    ON_COMMAND(ID_WINDOW_SPLIT, OnWindowSplit)
    ON_UPDATE_COMMAND_UI_RANGE(35000, 35071, OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(37004, OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI_RANGE(39400, 39404, OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI_RANGE(39500, 39527, OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_SPLIT, OnUpdateWindowSplit)
END_MESSAGE_MAP()

CModelerView::CModelerView()
    : m_pPartDropCommand(std::make_unique<CViewPickCommand>(ID_EDIT_DROP_ON_LAYER)),
      m_pLayerDropCommand(std::make_unique<CElementPickCommand>(ID_EDIT_DROP_ON_LAYER))
{
}

CModelerView::~CModelerView() = default;

// The cast is unchecked, so this view may be paired with a CModelerDoc and no other document
// class. Without a document it gives null, which callers test for.
CModelerDoc* CModelerView::GetDocument() const
{
    return static_cast<CModelerDoc*>(m_pDocument);
}

BOOL CModelerView::PreCreateWindow(CREATESTRUCT& cs)
{
    // OpenGL requires both clip styles on a window it draws in, so they must be set before the
    // window is created.
    cs.style = (cs.style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN) & ~DWORD(0x80);
    return CView::PreCreateWindow(cs);
}

int CModelerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    m_oleDropTarget.Register(this);
    m_pViewport = std::make_unique<CGLViewport>(this, FALSE);
    m_pLwRender = std::make_unique<CLwRender>(GetSafeHwnd());
    // Sharing needs the new viewport to exist, and lets it use the display lists built in the
    // document's offscreen viewport instead of building its own.
    if (CModelerDoc* document = GetDocument()) m_pViewport->ShareLists(document->GetOffscreenViewport());
    return 0;
}

// Undoes the ties to the application, the drop target and the document while the window handle
// still exists, so the base class call comes last.
void CModelerView::OnDestroy()
{
    CModelerAppServices* app = GetModelerAppServices();
    // Cleared only when it points here; another view that has since become active must keep its
    // place.
    if (app && app->GetActiveModelerView() == this) app->SetActiveModelerView(nullptr);
    m_oleDropTarget.Revoke();
    if (CModelerDoc* document = GetDocument()) {
        // Both lists know this view by its viewport's address, so they have to drop it while that
        // address is still valid.
        document->GetOtherDisplayList()->ForgetView(m_pViewport.get());
        document->GetDisplayList()->ForgetView(m_pViewport.get());
    }
    m_pLwRender.reset();
    CView::OnDestroy();
}

void CModelerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Minimising sends 0 by 0, which is ignored so that the viewport keeps its last real size. The
    // pointer test covers a size message that comes before OnCreate has made the viewport.
    if ((cx > 0 || cy > 0) && m_pViewport) m_pViewport->Resize(cx, cy);
}

void CModelerView::OnInitialUpdate()
{
    if (CModelerAppServices* app = GetModelerAppServices()) {
        app->SetActiveModelerView(this);
        app->SetActiveModelerDoc(GetDocument());
    }
    const CSystemSettings& settings = g_cSystemSettings;
    ApplySettingsToViewport(settings, *m_pViewport);
    // The display mode the document kept for its view, else the settings'.
    const CDisplayList* list = GetDocument() ? GetDocument()->GetDisplayList() : nullptr;
    const int kept = list ? list->m_nViewDisplayMode : 0;
    const int mode = IsDrawingDisplayMode(kept) ? kept : settings.GetViewMode();
    // Options 1 and 2 are stored at indexes 0 and 1. They are restored only along with a kept
    // drawing mode; otherwise those from the settings stand.
    if (IsDrawingDisplayMode(kept))
        for (int option : {1, 2}) m_pViewport->SetOption(option, list->m_nViewDisplayOptions[option - 1]);
    // SetViewMode does nothing when the mode is already current. Passing through mode 1 makes sure
    // the work plane branch runs, with its stash and its new camera target, even if the settings
    // have already put the viewport in that mode.
    if (mode == kWorkPlaneView) SetViewMode(1);
    SetViewMode(mode);
    SetDefaultAttribute(DA_BODY, settings.GetAttribute(DA_BODY));
    // Zero when there is nothing to fit, for example in an empty document; OnUpdate then keeps
    // trying until the first geometry appears.
    m_bShowsModel = FitToModel();
    // Must be set before the base class call, which calls OnUpdate: with the flag still 0 that
    // first update would skip the grid and the fit.
    m_bInitialized = 1;
    CView::OnInitialUpdate();
    // The workspace stored as floating floats once the window's first view is ready.
    if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame())) frame->ApplyWorkspaceFloat();
}

// Lays the grid on the document's current frame, passed as nine numbers: origin, normal, then x
// direction. Without a document or a frame the grid stays where it is.
void CModelerView::FollowWorkFrame()
{
    CModelerDoc* document = GetDocument();
    CFrame* frame = document ? document->GetCurrentFrame() : nullptr;
    if (!frame) return;
    CPlane plane;
    frame->GetPlane(plane);
    const double record[9] = {plane.origin[0], plane.origin[1], plane.origin[2], plane.normal[0], plane.normal[1],
                              plane.normal[2], plane.xDir[0],   plane.xDir[1],   plane.xDir[2]};
    m_pViewport->SetGridPlane(record);
}

void CModelerView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    CModelerDoc* document = GetDocument();
    if (!document) return;
    // The picture stays unless the text's marks taken away (its hits, its marked points) show in it.
    if (lHint == kHintPictureUnchanged && ShowsCurrentMarks()) return;
    // Standard view 0 is the one whose grid follows the current frame. The other standard views
    // have their grid aligned to the view by SetStandardView, so an update must not move it.
    if (m_bInitialized && m_pViewport->GetCamera().standardView == 0) FollowWorkFrame();
    if (m_bInitialized && !m_bShowsModel) FitToFirstModel();
    m_pViewport->m_backgroundColor = document->GetDisplayList()->Colour(DA_BACKGROUND);
    Invalidate(TRUE);
}

// Runs for the first geometry in a view that opened with nothing to fit. The camera is left alone
// if the whole bounding box is already visible. OnUpdate has checked the document, which is used
// here without a test.
void CModelerView::FitToFirstModel()
{
    CModelerDoc* document = GetDocument();
    double box[6];
    if (!document->QueryModelGeometry(CId(0, document->GetKernelModel(), 0, 0, 0), box, 1)) return;
    // Set even if no fit turns out to be needed, so that later edits never move the user's camera.
    m_bShowsModel = 1;
    for (const double x : {box[0], box[3]})
        for (const double y : {box[1], box[4]})
            for (const double z : {box[2], box[5]}) {
                // Visible points lie between -1 and 1 on each axis after this conversion. One
                // corner outside is enough: a corner at x = 1.2 refits the camera and ends the
                // search.
                const CCoord corner = m_pViewport->ModelToNDC(CCoord(x, y, z));
                if (std::fabs(corner.x) > 1.0 || std::fabs(corner.y) > 1.0 || std::fabs(corner.z) > 1.0) {
                    FitToModel();
                    return;
                }
            }
}

// Draws one frame, whole or in part, and returns FALSE if it could not be started. A readBack
// function runs after the model but in place of the overlays, so what it reads has no marks in it.
BOOL CModelerView::DrawModel(const std::function<void()>& readBack)
{
    CModelerDoc* document = GetDocument();
    if (!document) return FALSE;
    const bool live = m_pViewport->GetDisplayMode() == kLiveRenderMode;
    // Only a frame drawn whole, overlays and all, is kept for the next to draw a part of; a frame read back
    // (without the overlays) is drawn whole.
    const std::optional<GLFramePart> part =
        m_bListsShown && !readBack && !live ? BeginChangedFrame(*document) : std::nullopt;
    // A value in part means BeginChangedFrame has already begun the frame, so beginning it again
    // here would be wrong. On failure the function leaves before EndFrame and keeps the record of
    // the last frame shown.
    if (!part && !m_pViewport->BeginFrame()) return FALSE;
    // With nothing changed since the frame before, that frame is shown again as it stands.
    const bool unchanged = part && part->IsEmpty();
    if (live) {
        document->RenderOpenGLPreview(this);
    } else if (!unchanged) {
        document->GetOtherDisplayList()->Draw(m_pViewport.get());
        document->GetDisplayList()->Draw(m_pViewport.get());
    }
    if (readBack) {
        readBack();
    } else if (!unchanged) {
        document->GetOtherDisplayList()->DrawOverlays(m_pViewport.get());
        document->GetDisplayList()->DrawOverlays(m_pViewport.get());
    }
    m_pViewport->EndFrame();
    // After a live or read-back frame this is false, which forces the next ordinary frame to be
    // drawn whole.
    m_bListsShown = !readBack && !live;
    m_nHitChangesShown = HitChanges();
    return TRUE;
}

// Begins a frame limited to what changed in either list. An empty result means that no frame was
// begun and the caller must draw a whole one: either a list could not name its changed part, or
// the viewport refused the partial frame.
std::optional<GLFramePart> CModelerView::BeginChangedFrame(CModelerDoc& document)
{
    GLFramePart part;
    GLFramePart other;
    if (!document.GetDisplayList()->FindChangedPart(m_pViewport.get(), part) ||
        !document.GetOtherDisplayList()->FindChangedPart(m_pViewport.get(), other))
        return std::nullopt;
    part.Add(other);
    if (!m_pViewport->BeginFrame(part)) return std::nullopt;
    ++m_nPartFrames;
    return part;
}

// Adds the counts of both lists into one number, which DrawModel stores with the frame it has just
// drawn.
unsigned CModelerView::HitChanges() const
{
    const CModelerDoc* document = GetDocument();
    return document ? document->GetDisplayList()->GetHitChangeCount() +
                          document->GetOtherDisplayList()->GetHitChangeCount()
                    : 0;
}

// True when the window still holds a complete frame from the lists, overlays included. A pending
// update region makes it false, since part of the window is then waiting to be painted.
bool CModelerView::ShowsLastFrame() const
{
    return m_hWnd && m_bListsShown && !m_pViewport->IsImageMode() &&
           m_pViewport->GetDisplayMode() != kLiveRenderMode && !GetUpdateRect(nullptr);
}

void CModelerView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting()) {
        DrawPrintImage(pDC);
        return;
    }
    CModelerAppServices* app = GetModelerAppServices();
    if (m_pViewport->IsImageMode()) {
        // A rendered picture is shown as it was kept, unscaled from the top-left corner.
        if (!IsRenderOutputOpen() && m_pKeptImage) {
            const PackedImage& image = *m_pKeptImage;
            const int width = PackedImageWidth(image);
            const int height = PackedImageHeight(image);
            const BITMAPINFO info = PackedImageInfo(image);
            pDC->StretchDIBits(0, 0, width, height, 0, 0, width, height, PackedImagePixels(image), &info, DIB_RGB_COLORS,
                               SRCCOPY);
        }
    } else {
        // The printing switch is for the page's picture: while the print dialog is open the window
        // still shows its own paints.
        const int printing = std::exchange(m_pViewport->m_bPrinting, 0);
        DrawModel();
        m_pViewport->m_bPrinting = printing;
        ++m_nPaints;
        if (app && app->GetActiveModelerView() == this && m_pViewport->GetDisplayMode() != kLiveRenderMode)
            DrawActiveFrame(pDC, TRUE);
    }
    // Reported for kept pictures as well as model paints, but not for printing, which has returned
    // above.
    if (app) app->NoteViewPainted();
}

void CModelerView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate) {
        auto* activated = dynamic_cast<CModelerView*>(pActivateView);
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetActiveModelerView(activated);
        // Either pointer is null when the view concerned is of another class, so the command
        // manager is told of modeler views only.
        CCommandManager::OnViewActivated(activated, dynamic_cast<CModelerView*>(pDeactiveView));
    }
    // With no device context given, the border is painted straight to the window: red on
    // activation, and in the background colour on deactivation, which wipes it without redrawing
    // the model.
    DrawActiveFrame(nullptr, bActivate);
}

LRESULT CModelerView::OnRealizePalette(WPARAM, LPARAM)
{
    if (!m_pViewport) return 0;
    CClientDC dc(this);
    m_pViewport->OnPaletteChanged(&dc);
    return 0;
}

LRESULT CModelerView::OnRenderingDone(WPARAM, LPARAM)
{
    // The previous picture is let go before the new one is captured. OnDraw tests the pointer, so
    // it paints nothing in image mode while there is no picture.
    m_pKeptImage.reset();
    CaptureImage(TRUE);
    // The kept picture is painted over what the run left in the window.
    Invalidate(FALSE);
    return 0;
}

LRESULT CModelerView::OnRenderDoExecute(WPARAM, LPARAM)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->BeginWaitCursor();
    if (CModelerDoc* document = GetDocument()) document->RenderToView(this);
    if (app) app->EndWaitCursor();
    return 0;
}

// ---- Camera and display ---------------------------------------------------------------------------------------

void CModelerView::Redraw()
{
    if (!m_hWnd) return;
    Invalidate(FALSE);
    // While repaints are being folded the window is only marked for painting, so a run of changes
    // costs one paint instead of many. RedrawNow paints at once regardless.
    if (!CRepaintFold::IsFolding()) UpdateWindow();
}

void CModelerView::RedrawNow()
{
    if (!m_hWnd) return;
    Invalidate(FALSE);
    UpdateWindow();
}

CCamera CModelerView::GetCamera() const
{
    return m_pViewport->GetCamera();
}

void CModelerView::SetCamera(const CCamera& camera)
{
    m_pViewport->SetCamera(camera);
}

void CModelerView::ResetCamera()
{
    m_pViewport->SetCamera(g_cSystemSettings.m_camera);
    if (GetViewMode() == kWorkPlaneView) {
        // Entered again: the saved cameras are set aside once more.
        m_pViewport->SetDisplayMode(1);
        SetViewMode(kWorkPlaneView);
    }
    RefreshCamera();
}

void CModelerView::RefreshCamera()
{
    CCamera camera = m_pViewport->GetCamera();
    camera.ResetView();
    m_pViewport->SetCamera(camera);
}

void CModelerView::SetAutoRotateTimer(const AutoRotation& rotation)
{
    // Stored even without a window, since OnTimer reads its steps from here. Setting a timer under
    // the same id replaces the running one, so a new interval needs no KillTimer first.
    m_autoRotation = rotation;
    if (!m_hWnd) return;
    if (rotation.on) SetTimer(kAutoRotateTimer, UINT(std::max(kShortestTick, rotation.interval)));
    else KillTimer(kAutoRotateTimer);
}

void CModelerView::OnTimer(UINT_PTR nIDEvent)
{
    // KillTimer does not remove a timer message already in the queue, so a late tick can arrive
    // after rotation is switched off and must not turn the camera.
    if (nIDEvent != kAutoRotateTimer || !m_autoRotation.on) {
        CView::OnTimer(nIDEvent);
        return;
    }
    CCamera camera = m_pViewport->GetCamera();
    double horizontal = 0, vertical = 0, width = 0;
    camera.GetViewAngles(horizontal, vertical, width);
    // The width is passed back as it was read, so the turn keeps the zoom. With a horizontal step
    // of 2, a view at 30 goes to 32, then 34.
    camera.SetViewAngles(horizontal + m_autoRotation.horizontal, vertical + m_autoRotation.vertical, width);
    m_pViewport->SetCamera(camera);
    RefreshCamera();
    Redraw();
}

void CModelerView::SaveCamera()
{
    m_pViewport->PushView(m_pViewport->GetCamera());
}

int CModelerView::RestorePreviousCamera()
{
    CCamera camera;
    if (!m_pViewport->PopView(camera)) return 0;
    RefreshCamera();
    m_pViewport->AlignGridToView();
    return 1;
}

int CModelerView::GetSavedCameraCount() const
{
    return m_pViewport->GetSavedViewCount();
}

int CModelerView::GetViewMode() const
{
    return m_pViewport->GetDisplayMode();
}

// Entering the work plane mode stashes the saved views and leaving it restores them. Setting the
// current mode again returns early, which keeps a second stash from being made over the first.
void CModelerView::SetViewMode(int mode)
{
    const int current = m_pViewport->GetDisplayMode();
    if (mode == current) return;
    if (mode == kWorkPlaneView) {
        CModelerDoc* document = GetDocument();
        CFrame* frame = document ? document->GetCurrentFrame() : nullptr;
        const CCoord origin = frame ? frame->TransformPoint(CCoord(0, 0, 0)) : CCoord(0, 0, 0);
        // Must come before the camera is retargeted, so that the stash is taken from the view as
        // the user left it.
        m_pViewport->StashViews();
        CCamera camera = m_pViewport->GetCamera();
        camera.SetTarget(origin);
        m_pViewport->SetCamera(camera);
        RefreshCamera();
    } else if (current == kWorkPlaneView) {
        m_pViewport->RestoreStashedViews();
    }
    m_pViewport->SetDisplayMode(mode);
}

int CModelerView::GetStandardView() const
{
    return m_pViewport->GetCamera().standardView;
}

void CModelerView::SetStandardView(int kind)
{
    CCamera camera = m_pViewport->GetCamera();
    camera.SetStandardView(kind);
    // Kind 0 takes its two angles from the system settings but its width from the current camera,
    // so the zoom survives the change. The variable ignored only receives the values not wanted
    // from each call.
    if (kind == 0) {
        double horizontal = 0;
        double vertical = 0;
        double width = 0;
        double ignored = 0;
        camera.GetViewAngles(ignored, ignored, width);
        g_cSystemSettings.m_camera.GetViewAngles(horizontal, vertical, ignored);
        camera.SetViewAngles(horizontal, vertical, width);
    }
    camera.ResetView();
    m_pViewport->SetCamera(camera);
    if (kind == 0) FollowWorkFrame();
    else m_pViewport->AlignGridToView();
}

// Fits a copy of the camera and writes it back only on success, so a result of 0 leaves the view
// unchanged.
int CModelerView::FitToModel()
{
    CModelerDoc* document = GetDocument();
    CCamera camera = m_pViewport->GetCamera();
    if (!document || !document->FitCameraToModel(camera)) return 0;
    m_pViewport->SetCamera(camera);
    return 1;
}

double CModelerView::GetZoomFactor() const
{
    return m_pViewport->GetCamera().viewSize;
}

CGrid CModelerView::GetGrid() const
{
    return m_pViewport->GetGrid();
}

void CModelerView::SetGrid(const CGrid& grid)
{
    m_pViewport->SetGrid(grid);
    // The plane is read back and set again once the new grid is in place, so the grid's settings
    // change while its position and directions stay.
    double plane[9];
    m_pViewport->GetGridPlane(plane);
    m_pViewport->SetGridPlane(plane);
}

int CModelerView::GetDisplaySwitch(int index) const
{
    // An index out of range reads as 0 here and is ignored by SetDisplaySwitch, so callers need
    // not check it.
    return index >= 0 && index < kDisplaySwitchCount ? m_pViewport->m_displaySwitches[index] : 0;
}

void CModelerView::SetDisplaySwitch(int index, int value)
{
    if (index >= 0 && index < kDisplaySwitchCount) m_pViewport->m_displaySwitches[index] = value;
}

void CModelerView::SetGuidePoint(const CCoord* point)
{
    m_pViewport->SetGuidePoint(point);
}

void CModelerView::SetGuidePlaneMode(int on)
{
    m_pViewport->SetGuidePlaneMode(on);
}

void CModelerView::SetHeightPick(int on)
{
    m_pViewport->SetHeightInput(on);
}

CAttribute CModelerView::GetDefaultAttribute(int kind) const
{
    CModelerDoc* document = GetDocument();
    return document ? document->GetDisplayList()->Attribute(kind) : CAttribute();
}

// Writes to the document's display list, so the change reaches every view of that document. The
// body attribute is also copied to layer 0 if that layer exists.
void CModelerView::SetDefaultAttribute(int kind, const CAttribute& attribute)
{
    CModelerDoc* document = GetDocument();
    if (!document) return;
    CDisplayList* list = document->GetDisplayList();
    list->Attribute(kind) = attribute;
    if (kind == DA_BODY)
        if (CLayer* layer = list->GetLayer(0)) layer->attribute = attribute;
}

void CModelerView::ResizeToImage(int width, int height)
{
    CRect client;
    GetClientRect(&client);
    if (client.Height() <= 0 || height <= 0) return;
    // Proportions within 0.01 count as equal: a client area of 800 by 600 and an image of 1280 by
    // 960 both give 1.333, so the window is left alone.
    if (std::fabs(double(client.Width()) / client.Height() - double(width) / height) < 0.01) return;
    auto* childFrame = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    CMDIFrameWnd* mainFrame = childFrame ? childFrame->GetMDIFrame() : nullptr;
    // A maximised or minimised child window keeps its size, as does a view whose frame is not an
    // MDI child.
    if (!mainFrame || childFrame->IsZoomed() || childFrame->IsIconic()) return;
    CRect viewRect;
    CRect frameRect;
    GetWindowRect(&viewRect);
    childFrame->GetWindowRect(&frameRect);
    // The space that the frame's borders, caption and other parts take around the view. It is
    // subtracted before scaling and added back after, so that the view itself gets the image's
    // proportions.
    const int marginX = (viewRect.left - frameRect.left) + (frameRect.right - viewRect.right);
    const int marginY = (viewRect.top - frameRect.top) + (frameRect.bottom - viewRect.bottom);
    CRect area;
    mainFrame->GetClientRect(&area);   // the MDI client area
    const double availableWidth = area.Width() - marginX;
    const double availableHeight = area.Height() - marginY;
    if (availableWidth <= 0 || availableHeight <= 0) return;
    // The largest rectangle of the image's proportions that fits.
    const double scale = std::min(availableWidth / width, availableHeight / height);
    childFrame->MoveWindow(0, 0, int(width * scale) + marginX, int(height * scale) + marginY);
}

BOOL CModelerView::CanClose() const
{
    // Closing is refused while a rendered picture is shown and its render output is still open.
    return !(m_pViewport->IsImageMode() && IsRenderOutputOpen());
}

void CModelerView::DrawActiveFrame(CDC* pDC, BOOL bActive)
{
    if (!m_hWnd) return;
    // Declared outside the test so that the window's device context lives until the last line is
    // drawn; its destructor releases it.
    std::optional<CClientDC> own;
    if (!pDC) own.emplace(this);
    CDC* dc = pDC ? pDC : &*own;
    CRect client;
    GetClientRect(&client);
    const CColor background = m_pViewport->CopyBackgroundColor();
    // Background components run from 0 to 1 and are scaled and cut to whole numbers, so 0.5
    // becomes 127.
    const COLORREF colour = bActive ? RGB(255, 0, 0)
                                    : RGB(int(background.r * 255), int(background.g * 255), int(background.b * 255));
    dc->FillSolidRect(client.left, client.top, client.Width(), 1, colour);
    // The right and bottom of a client rectangle lie just outside it, hence the 1 subtracted to
    // keep the line visible.
    dc->FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, colour);
    dc->FillSolidRect(client.left, client.top, 1, client.Height(), colour);
    dc->FillSolidRect(client.right - 1, client.top, 1, client.Height(), colour);
}
