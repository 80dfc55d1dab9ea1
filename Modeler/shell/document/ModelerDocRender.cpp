// CModelerDoc: rendering runs of a 3D view through the view's render bridge.
#include "shell/ModelerDoc.h"

#include "Lib/Camera.h"
#include "shell/ModelerAppServices.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "Lib/KitScopes.h"
#include "LwRender/LwRender.h"
#include "shell/ModelerView.h"
#include "LwRender/RenderOutput.h"
#include "LwRender/RenderProgressDialog.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// PrepareRenderForView handles this mode apart: it needs no open render output and ends in
// ApplyControls instead of Execute.
constexpr int kPrepareOnly = -2;
constexpr int kMovie = 6;
// The movie camera notes its pan start from its near value, offset by half a turn.
constexpr double kMoviePanOffset = 180.0;
constexpr uint32_t kAllOpenGLParts = 255;

// The result borrows its pointers in the owners' order, so the owning vector must stay unchanged
// for as long as the renderer uses them.
template <typename Property> std::vector<Property*> Pointers(const std::vector<std::unique_ptr<Property>>& owned)
{
    std::vector<Property*> pointers;
    pointers.reserve(owned.size());
    for (const auto& property : owned) pointers.push_back(property.get());
    return pointers;
}

}  // namespace

// Returns 0 only when a render output is already open or the view has no bridge; a window driver
// that fails to begin still gives 1. Mode -1 is neither the preparing nor the movie mode, so
// PrepareRender ends in Execute.
int CModelerDoc::RenderToView(CModelerView* view)
{
    if (IsRenderOutputOpen() || !view || !view->GetLwRender()) return 0;
    const ModelCoordinates modelCoordinates;
    CRenderProgressDialog progress(nullptr);
    const BOOL shown = progress.Show();
    int width = 0;
    int height = 0;
    view->GetViewport()->GetSize(width, height);
    if (view->GetLwRender()->BeginWindowDriver(nullptr, width, height, shown ? progress.GetProgressBar() : nullptr)) {
        PrepareRender(view, -1, "");
        EndRender(view);
    }
    if (shown) progress.DestroyWindow();
    return 1;
}

// No driver is begun here, so the image size is set from the client area and the preparing mode is
// used, which passes without an open output. EndRender comes after the drawing because it releases
// the lights, primitives and shaders that the drawing uses.
int CModelerDoc::RenderOpenGLPreview(CModelerView* view)
{
    CLwRender* bridge = view ? view->GetLwRender() : nullptr;
    if (!bridge) return 1;
    RECT client {};
    view->GetClientRect(&client);
    bridge->SetImageSize(client.right - client.left, client.bottom - client.top);
    PrepareRender(view, kPrepareOnly, "");
    if (bridge->PrimitiveReference()) LiOpenGLPrimitiveListInvalidate(bridge->PrimitiveReference(), kAllOpenGLParts);
    LiOpenGLRender();
    EndRender(view);
    return 1;
}

// The type goes to the driver and is also the mode of PrepareRender, so type 6 makes the movie and
// other drawing types reach Execute. As in RenderToView, 1 does not tell that the driver began.
int CModelerDoc::RenderToFile(CModelerView* view, int type, const char* path, int width, int height)
{
    if (IsRenderOutputOpen() || !view || !view->GetLwRender()) return 0;
    const ModelCoordinates modelCoordinates;
    if (view->GetLwRender()->BeginDriver(type, path, width, height)) {
        PrepareRender(view, type, path);
        EndRender(view);
    }
    return 1;
}

int CModelerDoc::RenderToViewAndFile(CGLViewport* viewport, CLwRender* bridge, const char* path, int width,
                                     int height)
{
    if (IsRenderOutputOpen() || !viewport || !bridge) return 0;
    const ModelCoordinates modelCoordinates;
    CRenderProgressDialog progress(nullptr);
    const BOOL shown = progress.Show();
    int oldWidth = 0;
    int oldHeight = 0;
    viewport->GetSize(oldWidth, oldHeight);
    // The viewport takes the output size before PrepareRenderForView reads its camera. The old
    // size is put back below whether or not the driver began.
    viewport->Resize(width, height);
    if (bridge->BeginFileWindowDriver(nullptr, path, width, height, shown ? progress.GetProgressBar() : nullptr)) {
        PrepareRenderForView(viewport, bridge, 1, path);
        EndRenderForView(bridge);
    }
    viewport->Resize(oldWidth, oldHeight);
    if (shown) progress.DestroyWindow();
    return 1;
}

int CModelerDoc::PrepareRender(CModelerView* view, int mode, const char* path)
{
    return view ? PrepareRenderForView(view->GetViewport(), view->GetLwRender(), mode, path) : 0;
}

// Gathers the scene in the bridge and then runs it: primitives, shaders and trees come before
// SetPrimitiveList, and camera, environment and lights before the final call. A return of 0 comes
// before anything is collected. What is collected here stays until EndRenderForView releases it.
int CModelerDoc::PrepareRenderForView(CGLViewport* viewport, CLwRender* bridge, int mode, const char* path)
{
    if (mode != kPrepareOnly && !IsRenderOutputOpen()) return 0;
    if (!bridge || !viewport) return 0;
    const ModelCoordinates modelCoordinates;
    for (CDisplayList* list : {m_pCurrentList, m_pOtherList})
        if (list) list->CollectRenderPrimitives(bridge->PrimitiveReference());
    m_sceneLists.environments.CreateShaders();
    // The trees first: without bodies they make the list the renderer is given.
    bridge->AddTrees(Pointers(m_sceneLists.trees));
    bridge->SetPrimitiveList();

    CCamera camera = viewport->GetCamera();
    double pan = 0.0;
    double tilt = 0.0;
    // For the movie the near and far values carry pan and tilt, so a near value of 30 gives a pan
    // of 210. Both are read before they are zeroed for ResetView, and only the local camera is
    // changed.
    if (mode == kMovie) {
        pan = camera.nearClip + kMoviePanOffset;
        tilt = camera.farClip;
        camera.nearClip = 0.0;
        camera.farClip = 0.0;
        camera.ResetView();
    }
    bridge->SetCamera(camera);
    bridge->SetEnvironment(m_sceneLists.environments.FindTyped(-1));
    bridge->SetLights(Pointers(m_sceneLists.lights));

    if (mode == kPrepareOnly)
        bridge->ApplyControls();
    else if (mode == kMovie)
        bridge->MakeQuickTimeVRMovie(path, pan, tilt);
    else
        bridge->Execute();
    return 1;
}

int CModelerDoc::EndRender(CModelerView* view)
{
    return EndRenderForView(view ? view->GetLwRender() : nullptr);
}

// Undoes PrepareRenderForView. A null bridge is accepted: the display lists and the environments
// still give up their shaders.
int CModelerDoc::EndRenderForView(CLwRender* bridge)
{
    for (CDisplayList* list : {m_pCurrentList, m_pOtherList})
        if (list) list->ReleaseRenderShaders();
    if (bridge) {
        bridge->ReleaseLights();
        bridge->ReleasePrimitives();
        bridge->ClearEnvironment();
    }
    m_sceneLists.environments.DestroyShaders();
    return 1;
}

namespace {

CModelerView* ActiveView()
{
    CModelerAppServices* app = GetModelerAppServices();
    return app ? app->GetActiveModelerView() : nullptr;
}

// The packed block's headers and rows as a BMP file; a file that cannot be written completely is removed.
int WritePackedImage(const std::shared_ptr<const PackedImage>& image, const char* path)
{
    if (!image || !path || !*path) return 0;
    const std::vector<BYTE> bytes = PackedImageFileBytes(*image);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from the count reached. A
    // result of 0 or -1 ends it with the count short, which marks the file as incomplete.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += std::size_t(n);
    }
    // The close stands first in the condition so that it runs after a short write too; a failing
    // close also counts as an incomplete file.
    const bool complete = ::close(fd) == 0 && written == bytes.size();
    if (!complete) ::unlink(path);
    return complete ? 1 : 0;
}

}  // namespace

std::shared_ptr<const PackedImage> CModelerDoc::GetViewImage()
{
    CModelerView* view = ActiveView();
    return view ? view->CaptureImage(FALSE) : nullptr;
}

// Without an active view the image is null, and WritePackedImage returns 0 before it opens or
// truncates the path.
int CModelerDoc::WriteViewImageFile(const char* path)
{
    return WritePackedImage(GetViewImage(), path);
}

int CModelerDoc::WriteViewImageFile2(const char* path)
{
    CModelerView* view = ActiveView();
    return WritePackedImage(view ? view->CaptureLineImage(FALSE) : nullptr, path);
}
