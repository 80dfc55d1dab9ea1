/*
 * Fits a perspective camera to a photograph: the user picks five model points, marks the same five
 * on the picture, and FitPhotoCamera works out the eye, direction, up vector and angles. OnCommand
 * takes the photo from the document's current image background and starts the picking, NextStep
 * watches the number of picks, and Execute does the rest in one pass. The result goes both into
 * the render bridge's stored view and into the modeler view's camera. When Execute returns 0 the
 * picks stay; after a match NextStep clears them for another one.
 */
#include "commands/PhotoMatchCommand.h"

#include "Lib/Camera.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "LwRender/perspective/DlgReferencePoints.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "LwRender/LwRender.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "LwRender/RenderOutput.h"
#include "renderdata/SceneLists.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int kPointCount = 5;
constexpr int kFirstPrompt = 20630;
constexpr double kLookDistance = 2700.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr const char* kRunning = "カラーパース作成中です。";
constexpr const char* kNoPhoto = "画像の背景が選択されていません。\n「背景／前景設定」コマンドで背景画像を選択してください。";
constexpr const char* kFitFailed = "ハメコミ計算に失敗しました。";
constexpr const char* kKeepCamera = "ハメコミ計算を完了しました。\n\tこのカメラ位置を保存しますか？";

// The zero vector comes back as zero instead of being divided by its length; Execute relies on
// this to recognise a view without a horizontal part.
CCoord Unit(const CCoord& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0 ? CCoord(v.x / length, v.y / length, v.z / length) : CCoord(0, 0, 0);
}

// Takes unit vectors, as the dot product is not divided by their lengths; the result is 0 to 180
// degrees and has no sign. Rounding can push the product just past 1, where acos gives NaN, hence
// the clamp.
double AngleBetween(const CCoord& a, const CCoord& b)
{
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::acos(std::clamp(dot, -1.0, 1.0)) * kDegreesPerRadian;
}

}  // namespace

CPhotoMatchCommand::CPhotoMatchCommand(int id) : CModelCommand(id)
{
    m_points.SetKind(5, 4, 0);
    m_points.SetCountRange(kPointCount, kPointCount);
    // The five points together are one argument, step 0; step 1 means that they are complete.
    SetArgumentCount(1);
}

void CPhotoMatchCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_points.Reset();
    m_nStep = 0;
}

int CPhotoMatchCommand::GetContextMenuRow()
{
    return m_nStep == 1 || !m_points.HasPicks() ? 4 : 5;
}

void CPhotoMatchCommand::Prompt()
{
    const int count = m_points.GetPickCount();
    // The prompt number follows the picks: three picks show 20633.
    ShowPrompt(kFirstPrompt + std::min(count, 7));
}

int CPhotoMatchCommand::OnCommand()
{
    if (IsRenderOutputOpen()) {
        AfxMessageBox(kRunning, MB_OK);
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    m_strPhotoPath.Empty();
    if (ICommandDocument* document = GetCommandDocument())
        if (const CRenderEnvironment_Background* background =
                document->GetSceneLists().environments.GetCurrentBackground())
            if (background->type == CRenderEnvironment_Background::kImage) m_strPhotoPath = background->image.GetFullPath();
    // With an error_code exists() returns false instead of throwing, so a path that cannot be
    // examined ends like a missing photo.
    std::error_code ignored;
    if (m_strPhotoPath.IsEmpty() || !std::filesystem::exists(m_strPhotoPath.c_str(), ignored)) {
        AfxMessageBox(kNoPhoto, MB_OK | MB_ICONINFORMATION);
        CCommandManager::EndCommand();
        return 0;
    }
    SetCurrentArgument(&m_points);
    Prompt();
    return 1;
}

void CPhotoMatchCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    const int count = m_points.GetPickCount();
    // The pick count overrules the step the code asks for: five picks turn step 0 into 1, and with
    // three picks a request for step 1 falls back to 0. Execute is therefore not tried on an
    // incomplete set.
    if (step == 0 && count >= kPointCount) step = 1;
    if (step == 1 && count < kPointCount) step = 0;
    m_nStep = step;
    if (step == 1 && Execute()) {
        ResetArguments();
        SetCurrentArgument(&m_points);
    }
    Prompt();
}

int CPhotoMatchCommand::Execute()
{
    CModelerView* view = GetView();
    ICommandDocument* document = GetCommandDocument();
    CLwRender* bridge = view ? view->GetLwRender() : nullptr;
    if (!bridge || !document || m_points.GetPickCount() < kPointCount) return 0;

    int width = bridge->m_nImageWidth;
    int height = bridge->m_nImageHeight;
    // Outside the saved display mode the form direction decides which length is the width: 1600 by
    // 1200 with the direction set becomes 1200 by 1600, aspect 0.75.
    if (bridge->GetDispMode() != kRenderDispModeSaved) {
        const int larger = std::max(width, height), smaller = std::min(width, height);
        width = bridge->m_nFormDirection ? smaller : larger;
        height = bridge->m_nFormDirection ? larger : smaller;
    }
    const double aspect = height > 0 ? double(width) / height : 4.0 / 3.0;

    CDlgReferencePoints marks(view);
    marks.photoPath = m_strPhotoPath;
    marks.aspect = aspect;
    // An OK with marks missing is treated like a cancel.
    if (marks.DoModal() != IDOK || !marks.marks.IsComplete()) return 0;
    const int W = marks.imageWidth;
    const int H = marks.imageHeight;

    CCoord model[kPointCount];
    POINT photo[kPointCount];
    dbMatrix frameToWorld;
    const bool modelCoordinates = rbGetMcMode() == 1;
    // Unless the mode is 1 the picks are in the current frame and are carried into model
    // coordinates, which the fitted eye and the model's box share.
    if (!modelCoordinates) rbFMatrix(rbFCurrent(), frameToWorld, nullptr);
    for (int i = 0; i < kPointCount; ++i) {
        const CCoord picked = m_points.GetValue(i);
        double p[3] = {picked.x, picked.y, picked.z};
        if (!modelCoordinates) {
            double world[3];
            clTransPoint(frameToWorld, p, world);
            std::copy(world, world + 3, p);
        }
        model[i] = CCoord(p[0], p[1], p[2]);
        // Mark and pick are paired by index alone, so both have to be given in the same order.
        photo[i] = marks.marks.Point(i);
    }

    // The view's present target and angles seed the fit. The copy also brings along what the fit
    // does not supply, such as viewSize.
    CCamera camera = view->GetCamera();
    double seedAngles[3];
    camera.GetAngles(seedAngles[0], seedAngles[1], seedAngles[2]);
    PhotoCameraFit fit;
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->BeginWaitCursor();
    const int result = FitPhotoCamera(model, photo, W, H, aspect, camera.GetTarget(), seedAngles, dbEps, fit,
                                      *m_pCamfit);
    // The wait cursor ends before the result is tested, so that the failure message does not come
    // up under it.
    if (app) app->EndWaitCursor();
    if (result < 0) {
        AfxMessageBox(kFitFailed, MB_OK | MB_ICONSTOP);
        return 0;
    }

    // The matched camera: look-at into words 0-2, eye into 3-5, up, the angle across the shorter side.
    const CCoord eye(fit.position[0], fit.position[1], fit.position[2]);
    // The look-at point is set 2700 along this direction from the eye. SetViewAngles and the zoom
    // below use the same distance, so all three have to change together.
    const CCoord direction = Unit(CCoord(fit.direction[0], fit.direction[1], fit.direction[2]));
    const CCoord lookAt(eye.x + kLookDistance * direction.x, eye.y + kLookDistance * direction.y,
                        eye.z + kLookDistance * direction.z);
    const double words[9] = {lookAt.x, lookAt.y, lookAt.z, eye.x, eye.y, eye.z, fit.up[0], fit.up[1], fit.up[2]};
    for (int i = 0; i < 9; ++i) bridge->m_storedView[i] = float(words[i]);
    bridge->m_storedView[9] = float(fit.angleF);

    view->ResizeToImage(W, H);
    // n points from the target back to the eye. Azimuth is measured from +X to its horizontal
    // part, negative towards -Y, and elevation from the horizon, negative below it: n = (0, -0.6,
    // 0.8) gives level (0, -1, 0), azimuth -90 and elevation 53.13.
    const CCoord n = Unit(CCoord(-direction.x, -direction.y, -direction.z));
    const CCoord level = Unit(CCoord(n.x, n.y, 0.0));
    // Looking straight down leaves no horizontal part to measure an azimuth from, and these values
    // stand.
    double azimuth = -90.0;
    double elevation = 90.0;
    if (level.x != 0.0 || level.y != 0.0) {
        azimuth = AngleBetween(CCoord(1, 0, 0), level);
        if (level.y < 0.0) azimuth = -azimuth;
        elevation = AngleBetween(level, n);
        if (n.z < 0.0) elevation = -elevation;
    }
    camera.SetTarget(lookAt);
    camera.SetViewAngles(azimuth, elevation, kLookDistance);
    camera.fieldOfView = fit.angleG;
    // At the target the angle spans 2 * 2700 * tan(angle / 2), and the zoom is viewSize over that
    // span: 90 degrees spans 5400, so a viewSize of 2700 gives 0.5.
    camera.zoom = camera.viewSize / (2.0 * kLookDistance * std::tan(fit.angleF / 2.0 / kDegreesPerRadian));
    camera.ResetView();
    // Azimuth and elevation cannot express roll; a tilt of the photo comes in through the up
    // vector.
    camera.SetUp(CCoord(fit.up[0], fit.up[1], fit.up[2]));
    view->SetCamera(camera);

    // Clip distances from the model's box, measured from the eye along the view, when the eye is
    // outside the box.
    double box[6] = {0, 0, 0, 0, 0, 0};
    const double from[3] = {eye.x, eye.y, eye.z};
    if (document->QueryModelGeometry(CId(0, document->GetKernelModel(), 0, 0, 0), box, 1) && clDistBoxPoint(box, from) > 0.0) {
        double nearest = 0.0, deepest = -1e300, nearDistance = 1e300;
        for (int corner = 0; corner < 8; ++corner) {
            // The box holds its minimum in words 0-2 and its maximum in 3-5, and each bit of
            // corner chooses for one axis: corner 5 is maximum x, minimum y, maximum z.
            const double p[3] = {box[(corner & 1) ? 3 : 0], box[(corner & 2) ? 4 : 1], box[(corner & 4) ? 5 : 2]};
            const double distance = clDistPoint(from, p);
            const double along = (p[0] - from[0]) * direction.x + (p[1] - from[1]) * direction.y +
                                 (p[2] - from[2]) * direction.z;
            if (distance < nearDistance) nearDistance = distance, nearest = along;
            deepest = std::max(deepest, along);
        }
        // A nearest corner 4000 deep puts the near plane at 3000, and a deepest corner at 10000
        // puts the far plane at 12500. A depth of zero or less is left unscaled and fails the test
        // below.
        const double nearClip = nearest > 0.0 ? nearest * 0.75 : nearest;
        // The far plane lies a quarter beyond the deepest corner along the view, as the near plane lies a quarter
        // nearer: the corner farthest from the eye need not be the deepest, and what lies on the far plane itself
        // is cut away.
        const double farthest = deepest > 0.0 ? deepest * 1.25 : deepest;
        bridge->m_storedView[10] = float(nearClip);
        bridge->m_storedView[11] = float(farthest);
        // A perspective view needs both planes in front of the eye; otherwise the camera set above
        // stays in force.
        if (nearClip > 0.0 && farthest > 0.0) {
            camera.nearClip = nearClip;
            camera.farClip = farthest;
            view->SetCamera(camera);
        }
    }

    // The model shaded over the photo, without the grid, while the user judges the match.
    CGLViewport* viewport = view->GetViewport();
    // The user's view mode and grid setting are kept here because the trial display overwrites
    // both; they go back once the question is answered.
    const int viewMode = view->GetViewMode();
    const int hideGrid = viewport->m_bHideGrid;
    viewport->SetBackgroundImage(m_strPhotoPath.c_str());
    viewport->m_bMatchingDisplay = 1;
    viewport->m_bHideGrid = 1;
    view->SetViewMode(4);
    view->Redraw();
    // The message box blocks, so the view has to be redrawn before it. The stored words are
    // already filled; the answer only switches stored view 0 on or off, and either way the match
    // counts as done.
    bridge->m_storedViewOn[0] = AfxMessageBox(kKeepCamera, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
    viewport->m_bMatchingDisplay = 0;
    view->RefreshCamera();
    view->SetViewMode(viewMode);
    viewport->m_bHideGrid = hideGrid;
    view->Redraw();
    return 1;
}

void RegisterPhotoMatchCommand(std::map<int, CommandCreator>& classes)
{
    classes[37050] = &CreateCommandOf<CPhotoMatchCommand>;
}
