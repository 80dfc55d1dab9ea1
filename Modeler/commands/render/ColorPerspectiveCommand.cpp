#include "ColorPerspectiveCommand.h"

#include "ChildFrameRenderScroll.h"
#include "CommandManager.h"
#include "DocTemplate.h"
#include "GLViewport.h"
#include "LwRender.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "RenderMessages.h"
#include "RenderOutput.h"
#include "RenderScrollDoc.h"
#include "RenderScrollView.h"

namespace {

constexpr const char* kPerspectiveTitle = "カラーパース";
constexpr const char* kPerspectiveRunning = "カラーパース作成中です。";

CRenderScrollView* FirstViewOf(CDocument* document)
{
    POSITION position = document->GetFirstViewPosition();
    return position ? dynamic_cast<CRenderScrollView*>(document->GetNextView(position)) : nullptr;
}

void MinimiseModelWindows(CModelerApp* app)
{
    if (!app || !app->m_pTemplate3D) return;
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
    if (auto* existing = dynamic_cast<CRenderScrollDoc*>(document->GetRenderDoc())) return existing;
    CModelerApp* app = GetModelerApp();
    CDocTemplate* docTemplate = app ? app->m_pTemplateImage : nullptr;
    if (!docTemplate) return nullptr;
    auto* perspective = dynamic_cast<CRenderScrollDoc*>(docTemplate->CreateNewDocument());
    if (!perspective) return nullptr;
    perspective->m_pModelDoc = document;
    CFrameWnd* frame = docTemplate->CreateNewFrame(perspective, nullptr);
    if (!frame) {
        docTemplate->RemoveDocument(perspective);
        delete perspective;
        return nullptr;
    }
    if (auto* view = FirstViewOf(perspective)) view->SetRenderSource(document);
    if (!perspective->OnNewDocument()) {
        frame->DestroyWindow();
        return nullptr;
    }
    perspective->SetTitle(kPerspectiveTitle);
    document->SetRenderDoc(perspective);
    docTemplate->InitialUpdateFrame(frame, perspective, TRUE);
    return perspective;
}

int CColorPerspectiveCommand::OnCommand()
{
    if (IsRenderOutputOpen()) {
        AfxMessageBox(kPerspectiveRunning, MB_OK);
        CCommandManager::EndCommand();
        return 0;
    }
    Execute();
    CCommandManager::EndCommand();
    return 0;
}

int CColorPerspectiveCommand::Execute()
{
    CModelerView* view = GetView();
    CModelerDoc* document = GetDocument();
    // The colour perspective renders into its own window: the 3D view need not show an image already.
    if (!view || !document || !view->GetLwRender()) return 1;
    CLwRender* bridge = view->GetLwRender();
    bridge->SetDispMode(kRenderDispModeSaved);

    CRenderScrollDoc* perspective = OpenColourPerspective(document);
    CRenderScrollView* target = perspective ? FirstViewOf(perspective) : nullptr;
    if (!target) return 1;
    target->SetRenderSource(document);
    const int width = bridge->m_nImageWidth;
    const int height = bridge->m_nImageHeight;
    target->SetRenderImageSize(width, height);
    target->SetRenderView(*bridge);
    if (!target->GetViewport()) return 1;

    CModelerApp* app = GetModelerApp();
    if (app) app->BeginWaitCursor();
    MinimiseModelWindows(app);
    auto* frame = dynamic_cast<CChildFrameRenderScroll*>(target->GetParentFrame());
    if (frame) {
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        frame->ActivateFrame();
    }
    target->GetViewport()->SetCamera(view->GetViewport()->GetCamera());
    target->SetScrollSizes(MM_TEXT, CSize(width, height));
    target->ResetZoom();
    ClearRenderAbort();
    target->PostMessage(g_nRenderDoExecute, 0, 0);
    if (!view->GetViewport()->IsImageMode()) view->Redraw();
    if (frame) frame->m_pSourceView = view;
    if (app) app->EndWaitCursor();
    return 1;
}

void RegisterColorPerspectiveCommands(std::map<int, CommandCreator>& classes)
{
    classes[37015] = &CreateCommandOf<CColorPerspectiveCommand>;
    classes[37018] = &CreateCommandOf<CColorPerspectiveCommand>;
}
