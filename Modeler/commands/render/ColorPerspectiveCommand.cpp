/*
 * Renders the model either into the 3D view or into a separate colour perspective window, by the
 * command number it was started under. Most forms run Execute once from OnCommand and end. Form
 * 37004 first asks for settings, and when rendering over the view's own picture it stays active:
 * clicks then span rectangles, and NextStep renders each one. Rendering itself is posted to a view
 * as g_nRenderDoExecute, so size, camera and mode must be set before that. The settings live in
 * the view's CLwRender, shared by the panel, Execute and the target window.
 */
#include "ColorPerspectiveCommand.h"

#include "Lib/Camera.h"
#include "LwRender/perspective/ChildFrameRenderScroll.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "panels/DlgRenderPanels.h"
#include "DocTemplate.h"
#include "Lib/GLViewport.h"
#include "LwRender/LwRender.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PackedImage.h"
#include "LwRender/RenderImageBuffer.h"
#include "LwRender/RenderMessages.h"
#include "LwRender/RenderOutput.h"
#include "LwRender/perspective/RenderScrollDoc.h"
#include "LwRender/perspective/RenderScrollView.h"

namespace {

constexpr const char* kPerspectiveTitle = "カラーパース";
constexpr const char* kPerspectiveRunning = "カラーパース作成中です。";
constexpr const char* kLastViewpoint = "最後にｶﾗｰﾊﾟｰｽを作成した視点";
constexpr UINT kSettingsPrompt = 20843;
constexpr UINT kFirstCornerPrompt = 20839;
constexpr UINT kSecondCornerPrompt = 20840;
constexpr int kNoCornerMenuRow = 2;
constexpr int kCornerMenuRow = 40;
constexpr int kLiveRenderMode = 144;
constexpr int kPerspectiveMode = 96;

// The document's saved viewpoint of the name, or null.
CCamera* SavedViewpoint(CModelerDoc* document, const char* name)
{
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    if (!list) return nullptr;
    // The result points into m_aCameras itself, so it must not be kept across RecordViewpoint,
    // which removes and adds cameras there.
    for (CCamera& camera : list->m_aCameras)
        if (camera.name == name) return &camera;
    return nullptr;
}

// The view's camera stored under the name, in place of one stored before.
void RecordViewpoint(CModelerDoc* document, const CCamera& current, const char* name)
{
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    if (!list) return;
    // Removing the old entry first keeps one camera to a name; otherwise SavedViewpoint would go
    // on finding the older one.
    std::erase_if(list->m_aCameras, [name](const CCamera& camera) { return camera.name == name; });
    CCamera copy(current);
    copy.name = name;
    list->m_aCameras.push_back(copy);
}

CRenderScrollView* FirstViewOf(CDocument* document)
{
    POSITION position = document->GetFirstViewPosition();
    // Null when the document has no view yet or its first view is of another class; callers have
    // to test for it.
    return position ? dynamic_cast<CRenderScrollView*>(document->GetNextView(position)) : nullptr;
}

// The render quality of the forms that render at once into the 3D view; 0 for those that ask (37004) or
// render into the colour perspective (37015, 37018).
int FixedViewQuality(UINT id)
{
    // The qualities rise by 16 with the number, 37010 giving 16 and 37014 giving 80. 37015 is left
    // out: its turn would be 96, the mode of the colour perspective, and 0 sends it to that branch
    // of Execute.
    switch (id) {
    case 37010: return 16;
    case 37011: return 32;
    case 37012: return 48;
    case 37013: return 64;
    case 37014: return 80;
    case 37016: return 112;
    case 37017: return 128;
    default: return 0;
    }
}

// Renders the 3D view again at the bridge's display mode when it shows an image, else redraws it.
void RenderViewOrRedraw(CModelerView& view)
{
    if (view.GetViewport()->IsImageMode()) {
        // An abort left from an earlier render is cleared before the new one is posted; the render
        // runs when the view handles the message, not inside this call.
        ClearRenderAbort();
        view.PostMessage(g_nRenderDoExecute, 0, 0);
    } else {
        view.Redraw();
    }
}

void MinimiseModelWindows(CModelerAppServices* app)
{
    if (!app || !app->m_pTemplate3D) return;
    // GetNextDoc moves the position on, so the loop has no step of its own. Only the frame of each
    // document's first view is minimised.
    for (POSITION documents = app->m_pTemplate3D->GetFirstDocPosition(); documents;) {
        CDocument* document = app->m_pTemplate3D->GetNextDoc(documents);
        POSITION views = document->GetFirstViewPosition();
        CView* view = views ? document->GetNextView(views) : nullptr;
        if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) frame->ShowWindow(SW_MINIMIZE);
    }
}

}  // namespace

CRenderScrollDoc* OpenColourPerspective(CModelerDoc* document)
{
    if (!document) return nullptr;
    // A model document has one colour perspective at a time; while it is registered, it is used
    // again and no second window is made.
    if (auto* existing = dynamic_cast<CRenderScrollDoc*>(document->GetRenderDoc())) return existing;
    CModelerAppServices* app = GetModelerAppServices();
    CDocTemplate* docTemplate = app ? app->m_pTemplateImage : nullptr;
    if (!docTemplate) return nullptr;
    auto* perspective = dynamic_cast<CRenderScrollDoc*>(docTemplate->CreateNewDocument());
    if (!perspective) return nullptr;
    perspective->m_pModelDoc = document;
    CFrameWnd* frame = docTemplate->CreateNewFrame(perspective, nullptr);
    if (!frame) {
        // With no frame there is no window whose closing would take the document along, so it is
        // removed from the template and deleted by hand.
        docTemplate->RemoveDocument(perspective);
        delete perspective;
        return nullptr;
    }
    if (auto* view = FirstViewOf(perspective)) view->SetRenderSource(document);
    if (!perspective->OnNewDocument()) {
        // Now the document has a frame, and in MFC it goes with its last view; only the window is
        // destroyed here and the document is not deleted again.
        frame->DestroyWindow();
        return nullptr;
    }
    perspective->SetTitle(kPerspectiveTitle);
    // Registered only after each step has succeeded, so a failed attempt leaves no pointer behind
    // and the next call tries anew.
    document->SetRenderDoc(perspective);
    docTemplate->InitialUpdateFrame(frame, perspective, TRUE);
    return perspective;
}

CColorPerspectiveCommand::~CColorPerspectiveCommand()
{
    // Later renders size and clear the render image again.
    if (m_bIntoViewImage) SetRenderKeepBuffer(FALSE);
}

int CColorPerspectiveCommand::OnCommand()
{
    // A new render is refused while an output is open, before any setting is touched.
    if (IsRenderOutputOpen()) {
        AfxMessageBox(kPerspectiveRunning, MB_OK);
        CCommandManager::EndCommand();
        return 0;
    }
    if (GetCommandId() == 37004 && !AskSettings()) {
        CCommandManager::EndCommand();
        return 0;
    }
    // Over the view's picture the command stays for the rectangles.
    if (m_bIntoViewImage) return 1;
    // The forms without rectangles do their work at once; the 0 returned goes with a command that
    // has already ended.
    Execute();
    CCommandManager::EndCommand();
    return 0;
}

BOOL CColorPerspectiveCommand::TakeViewPicture()
{
    // AskSettings calls this only after it has found a view, so the pointer is used without a
    // test.
    CModelerView* view = GetView();
    int width = 0;
    int height = 0;
    view->GetViewport()->GetSize(width, height);
    const std::shared_ptr<const PackedImage> picture = view->CaptureImage(TRUE);
    // The copy below runs over the viewport's width and height, so a picture of any other size is
    // refused rather than read past its rows.
    if (!picture || PackedImageWidth(*picture) != width || PackedImageHeight(*picture) != height) return FALSE;
    if (!ResizeRenderBuffer(width, height)) return FALSE;
    // Both bottom-up; the picture holds blue, green, red and the render image red, green, blue.
    const BYTE* pixels = PackedImagePixels(*picture);
    // Rows of the picture lie PackedRowBytes(width) apart, which need not be width * 3; the render
    // image hands out its own row starts.
    const std::size_t stride = PackedRowBytes(width);
    for (int y = 0; y < height; ++y) {
        const BYTE* source = pixels + std::size_t(y) * stride;
        BYTE* target = GetRenderImageRow(y);
        for (int x = 0; x < width; ++x) {
            // Bytes 0 and 2 change places: a source pixel 10, 20, 30 becomes 30, 20, 10.
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
    }
    return TRUE;
}

void CColorPerspectiveCommand::NextStep(unsigned)
{
    if (!m_bIntoViewImage) return;
    // m_nRubber counts the corners set: 0 asks for the first, 1 for the second, and from 2 on the
    // rectangle is complete and is rendered.
    if (m_nRubber == 0) {
        ShowPrompt(kFirstCornerPrompt);
        return;
    }
    if (m_nRubber == 1) {
        ShowPrompt(kSecondCornerPrompt);
        return;
    }
    // The rectangle is handed over before Execute, which only posts the render.
    if (CLwRender* bridge = GetView() ? GetView()->GetLwRender() : nullptr)
        bridge->SetSubImage(RECT{m_rcDrag[0], m_rcDrag[1], m_rcDrag[2], m_rcDrag[3]});
    Execute();
    // Back to no corners, so the next click starts a new rectangle and the command stays active.
    m_nRubber = 0;
    ShowPrompt(kFirstCornerPrompt);
}

int CColorPerspectiveCommand::OnLButtonDown(int x, int y)
{
    if (!m_bIntoViewImage || !GetView()) return 0;
    // The first click starts the rectangle; the second fixes the opposite corner, which
    // OnMouseMove has been dragging in between.
    if (m_nRubber == 0) StartRubber(x, y);
    else MoveRubberCorner(x, y);
    ++m_nRubber;
    return 1;
}

void CColorPerspectiveCommand::OnMouseMove(int, int x, int y)
{
    if (m_bIntoViewImage && m_nRubber == 1) MoveRubberCorner(x, y);
}

void CColorPerspectiveCommand::DrawFeedback(CModelerView* view, int show)
{
    if (!m_bIntoViewImage) return;
    // Another view mode ends the wait for rectangles.
    if (view && view->GetViewMode() != m_nRenderMode) {
        CModelerAppServices* app = GetModelerAppServices();
        // The end is posted, not called, so the command is not taken down from within its own
        // drawing.
        if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_COMMAND, ID_CONTEXT_END_COMMAND, 0);
        return;
    }
    CModelCommand::DrawFeedback(view, show);
}

void CColorPerspectiveCommand::OnCancel()
{
    if (m_bIntoViewImage) SetRenderKeepBuffer(FALSE);
    // With the flag cleared the destructor does not release the buffer a second time.
    m_bIntoViewImage = 0;
    m_nRubber = 0;
    CModelCommand::OnCancel();
}

int CColorPerspectiveCommand::GetContextMenuRow()
{
    return m_nRubber == 0 ? kNoCornerMenuRow : kCornerMenuRow;
}

BOOL CColorPerspectiveCommand::AskSettings()
{
    CModelerView* view = GetView();
    CModelerDoc* document = GetDocument();
    CLwRender* bridge = view ? view->GetLwRender() : nullptr;
    if (!bridge) return FALSE;
    CDlgRenderCommand dialog;
    // The panel offers 96 again if that was the last display mode; any other mode is shown as 80.
    dialog.m_nOutputMode = bridge->GetDispMode() == kPerspectiveMode ? kPerspectiveMode : 80;
    dialog.m_bCountEnabled = bridge->m_bAntialias;
    dialog.m_nCount = bridge->m_nAntialiasSamples;
    dialog.m_bOptionA = 0;
    dialog.m_nResolution = bridge->m_nQuality;
    dialog.m_nPaperFormat = bridge->m_nForm;
    dialog.m_nOrientation = bridge->m_nFormDirection;
    dialog.m_bOptionCAllowed = SavedViewpoint(document, kLastViewpoint) != nullptr;
    const BOOL stored = bridge->m_storedViewOn[0];
    dialog.m_bOptionBAllowed = stored;
    dialog.m_bOptionB = stored ? bridge->m_storedViewOn[1] : 0;
    ShowPrompt(kSettingsPrompt);
    if (dialog.DoModal() != IDOK) return FALSE;
    // The view leaves the live mode before its image is resized or captured.
    if (view->GetViewMode() == kLiveRenderMode) view->SetViewMode(1);
    const int quality = dialog.m_nOutputMode;
    bridge->SetDispMode(quality);
    bridge->m_bAntialias = dialog.m_bCountEnabled;
    bridge->m_nAntialiasSamples = dialog.m_nCount;
    m_bIntoViewImage = dialog.m_bOptionA ? 1 : 0;
    m_nRenderMode = quality;
    bridge->m_nQuality = dialog.m_nResolution;
    if (quality == kPerspectiveMode) {
        // The colour perspective has a window of its own, so it overrides the choice to render
        // over the view's picture.
        m_bIntoViewImage = 0;
        bridge->m_nImageWidth = dialog.m_nWidth;
        bridge->m_nImageHeight = dialog.m_nHeight;
        bridge->m_nForm = dialog.m_nPaperFormat;
        bridge->m_nFormDirection = dialog.m_nOrientation;
    } else if (m_bIntoViewImage) {
        bridge->m_nImageWidth = dialog.m_nWidth;
        bridge->m_nImageHeight = dialog.m_nHeight;
    } else {
        view->ResizeToImage(dialog.m_nWidth, dialog.m_nHeight);
        view->Redraw();
        RECT client{};
        view->GetClientRect(&client);
        // The image takes the size the client area really got after the resize, which may differ
        // from the one asked for. A client rectangle starts at 0, 0, so right and bottom are its
        // width and height.
        bridge->SetImageSize(client.right, client.bottom);
        bridge->m_nFormDirection = dialog.m_nOrientation;
    }
    // The matched camera, when one is stored and chosen, stands for the viewpoint: none is recorded.
    BOOL record = TRUE;
    if (stored) {
        bridge->m_storedViewOn[1] = dialog.m_bOptionB;
        record = dialog.m_bOptionB == 0;
    } else {
        bridge->m_storedViewOn[1] = 0;
    }
    CCamera* saved = SavedViewpoint(document, kLastViewpoint);
    // The saved viewpoint is used only when the matched camera is off. It is not recorded again,
    // being the stored one already; otherwise the view's present camera replaces it for the next
    // time.
    if (bridge->m_storedViewOn[1] == 0 && dialog.m_bOptionC && saved) {
        view->SetCamera(*saved);
        view->Redraw();
    } else if (record) {
        RecordViewpoint(document, view->GetCamera(), kLastViewpoint);
    }
    bridge->SaveSettings();
    SetRenderKeepBuffer(FALSE);
    if (m_bIntoViewImage) {
        // The picture is captured before SetViewMode, while the view still shows its earlier mode.
        // On failure the flag is cleared, so the destructor leaves the buffer alone and OnCommand
        // ends the command.
        if (!TakeViewPicture()) {
            m_bIntoViewImage = 0;
            return FALSE;
        }
        view->SetViewMode(quality);
        view->Redraw();
        // Switched on only once the picture is in the render image, so that the rectangles are
        // rendered over it without it being cleared.
        SetRenderKeepBuffer(TRUE);
        return TRUE;
    }
    view->SetViewMode(quality);
    return TRUE;
}

int CColorPerspectiveCommand::Execute()
{
    CModelerView* view = GetView();
    CModelerDoc* document = GetDocument();
    // The colour perspective renders into its own window: the 3D view need not show an image already.
    if (!view || !document || !view->GetLwRender()) return 1;
    CLwRender* bridge = view->GetLwRender();
    // Zero means the form is not bound to one quality and falls through to the branches below.
    if (const int quality = FixedViewQuality(GetCommandId())) {
        // Only a view that shows an image already is rendered again, at the form's quality.
        if (!view->GetViewport()->IsImageMode()) {
            view->Redraw();
            return 1;
        }
        ShowPrompt(0);
        bridge->SetDispMode(quality);
        view->SetViewMode(quality);
        RenderViewOrRedraw(*view);
        return 1;
    }
    if (GetCommandId() == 37004) {
        // Into the 3D view at the chosen quality, or at 96 into the colour perspective.
        bridge->SetDispMode(view->GetViewMode());
        if (bridge->GetDispMode() != kPerspectiveMode) {
            RenderViewOrRedraw(*view);
            return 1;
        }
    }
    bridge->SetDispMode(kRenderDispModeSaved);

    CRenderScrollDoc* perspective = OpenColourPerspective(document);
    CRenderScrollView* target = perspective ? FirstViewOf(perspective) : nullptr;
    if (!target) return 1;
    // Set on each run, because OpenColourPerspective may return a window that was opened earlier.
    target->SetRenderSource(document);
    const int width = bridge->m_nImageWidth;
    const int height = bridge->m_nImageHeight;
    target->SetRenderImageSize(width, height);
    target->SetRenderView(*bridge);
    if (!target->GetViewport()) return 1;

    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->BeginWaitCursor();
    // The model windows are minimised first, so that the perspective's frame is the one left
    // maximised and active.
    MinimiseModelWindows(app);
    auto* frame = dynamic_cast<CChildFrameRenderScroll*>(target->GetParentFrame());
    if (frame) {
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        frame->ActivateFrame();
    }
    // The perspective is rendered from where the 3D view looks now, also when its window was
    // opened for an earlier viewpoint.
    target->GetViewport()->SetCamera(view->GetViewport()->GetCamera());
    target->SetScrollSizes(MM_TEXT, CSize(width, height));
    target->ResetZoom();
    ClearRenderAbort();
    // Posted after size, camera and scroll range are set; the message waits in the queue while the
    // rest of this method runs, including the setting of m_pSourceView.
    target->PostMessage(g_nRenderDoExecute, 0, 0);
    if (!view->GetViewport()->IsImageMode()) view->Redraw();
    if (frame) frame->m_pSourceView = view;
    if (app) app->EndWaitCursor();
    return 1;
}

void RegisterColorPerspectiveCommands(std::map<int, CommandCreator>& classes)
{
    // One class serves all these numbers; GetCommandId tells the forms apart at run time, so a new
    // number also needs its case in FixedViewQuality or Execute.
    for (int id = 37010; id <= 37018; ++id) classes[id] = &CreateCommandOf<CColorPerspectiveCommand>;
    classes[37004] = &CreateCommandOf<CColorPerspectiveCommand>;
}
