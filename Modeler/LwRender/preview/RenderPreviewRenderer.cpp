/*
 * Renders a small sample of the current material, light, environment or catalogue tree to a
 * window, a BMP file or an in-memory picture. CreateBridge has to come first, because RenderScene
 * and RenderPicture give up without a bridge. Both run PrepareProperties, which fills missing
 * current properties with the object's own defaults, and then BuildScene, which hands shapes,
 * lights, environment and camera to the bridge. RenderScene leaves its scene open for Execute and
 * needs Finish afterwards, whereas RenderPicture executes and releases its scene itself.
 */
#include "LwRender/RenderPreviewRenderer.h"

#include "FileAttributes.h"
#include "LwRender/KitPicture.h"
#include "LwRender/LwRender.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "LwRender/RenderOutput.h"
#include "renderdata/RenderTreeProperty.h"

#include <filesystem>

namespace {

constexpr int kFileWidth = 100;
constexpr int kFileHeight = 100;
constexpr int kTreeEntryType = 1;
constexpr int kShapeTree = 3;
constexpr int kPreviewFloor = 1;

// The list as the owner of the properties it holds.
CRenderPropertyMapBase* OwnerList(CRenderPropertyMapBase* list)
{
    return list;
}

}  // namespace

CRenderPreviewRenderer::CRenderPreviewRenderer()
{
    // Uses the initial size; PrepareProperties sets the camera again once the current material has
    // had its say.
    SetUpCamera();
    lightA.type = LIGHT_EYE;
    lightA.Reset();
    // Set after Reset, so 0.7 holds whatever Reset writes; the same goes for lightB.
    lightA.intensity = 0.7f;
    lightB.type = LIGHT_AMBIENT;
    lightB.Reset();
    lightB.intensity = 0.5f;
    shape0.material = &materialA;
    shape1.material = &materialB;
}

CRenderPreviewRenderer::~CRenderPreviewRenderer()
{
    // Takes the scene down while the shaders it uses still exist; the shaders are destroyed
    // afterwards.
    Finish();
    lightA.DestroyShader();
    lightB.DestroyShader();
    materialA.DestroyShader();
    materialB.DestroyShader();
}

void CRenderPreviewRenderer::CreateBridge(HWND window)
{
    m_pBridge = std::make_unique<CLwRender>(window);
}

void CRenderPreviewRenderer::DestroyBridge()
{
    // Has to run before the reset, since Finish does nothing once the bridge is gone.
    Finish();
    m_pBridge.reset();
}

// Derives size from the current material, which must be set. With a preview shape the texture
// space decides: an arbitrary plane 3 wide gives size 3, and a sphere is fixed at 1. Without a
// preview shape, a previewSize other than 1.0 is taken over. Where neither gives a value, size
// stays as it was.
void CRenderPreviewRenderer::TakeSize()
{
    const CRenderMaterialProperty& material = *currentMaterial;
    if (material.previewShape != 0) {
        const CRenderMaterialPropertyTextureSpace* space = material.GetTextureSpaceProperty();
        switch (space ? space->m_nType : CRenderMaterialPropertyTextureSpace::kAutoAxis) {
        case CRenderMaterialPropertyTextureSpace::kArbitraryPlane: size = space->m_fWidth; break;
        case CRenderMaterialPropertyTextureSpace::kCylindrical: size = space->m_fScaleAlong; break;
        case CRenderMaterialPropertyTextureSpace::kSpherical: size = 1.0f; break;
        default: size = space ? space->m_fScale : size; break;
        }
    } else if (material.previewSize != 1.0f) {
        size = material.previewSize;
    }
}

void CRenderPreviewRenderer::SetUpCamera()
{
    // Seen from the default orbit at 2.5 s, looking at the middle of the sample's height, unclipped.
    camera.projection = 1;
    camera.nearClip = 0.0;
    camera.farClip = 0.0;
    camera.zoom = 1.0;
    // With size 2 the view is 5 wide and the target lies at height 1.
    camera.viewSize = 2.5 * size;
    camera.SetViewWidth(2.5 * size);
    camera.SetTarget(CCoord(0, 0, 0.5 * size));
    camera.ResetView();
}

void CRenderPreviewRenderer::SetUpFloorMaterial()
{
    materialB.owner = owner ? OwnerList(owner->GetMaterialList()) : nullptr;
    // Set before the early return, so shape1 still builds a floor square when there is no owner
    // and the colour and reflectance stay untouched.
    materialB.previewShape = kPreviewFloor;
    if (!materialB.owner) return;
    CRenderMaterialPropertyColor cubes;
    cubes.type = CRenderMaterialPropertyColor::kCubes;
    materialB.ChangeColorProperty(cubes);
    CRenderMaterialPropertyReflectance matte;
    matte.type = CRenderMaterialPropertyReflectance::kMatte;
    materialB.ChangeReflectanceProperty(matte);
    // The floor follows the sample's texture space, so its cube pattern is mapped by the same
    // settings as the sample.
    if (CRenderMaterialPropertyTextureSpace* space = currentMaterial->GetTextureSpaceProperty())
        materialB.ChangeTextureSpaceProperty(*space);
}

// Chooses what is shown: a tree entry gives tree and floor, another entry gives the floor alone,
// and no entry gives the material sample and floor. The shapes own their primitives and are
// rebuilt on each call; the bridge receives a list made from their handles.
void CRenderPreviewRenderer::BuildShapes()
{
    CLwRender& bridge = *m_pBridge;
    std::vector<LtPrimitive> shown;
    const CRenderTreeCatalogEntry* entry = owner ? owner->GetCurrentTreeEntry() : nullptr;
    if (entry && entry->words[0] == kTreeEntryType) {
        // Build looks at the kind late: a floor or mapped previewShape, or a previewSize other
        // than 1.0, takes precedence over the tree.
        shape0.kind = kShapeTree;
        shape0.treeTypeName = entry->name;
        shape0.treeImagePath = entry->picture.GetFullPath();
        shape0.material = currentMaterial;
        shape1.material = &materialB;
        if (shape0.Build(size)) shown.push_back(shape0.primitive);
        // Build stands left of the test, so the floor is built even with singleShape and is merely
        // kept out of the list.
        if (shape1.Build(size) && !singleShape) shown.push_back(shape1.primitive);
    } else if (entry) {
        shape1.material = &materialB;
        if (shape1.Build(size)) shown.push_back(shape1.primitive);
    } else {
        // When the current material has changed, the previous one's shader is destroyed while
        // shape0 still points to it; the pointer is replaced just below.
        if (shape0.material && shape0.material != currentMaterial) shape0.material->DestroyShader();
        shape0.kind = 0;
        shape0.material = currentMaterial;
        shape1.material = &materialB;
        const LtPrimitive sample = shape0.Build(size);
        const LtPrimitive floor = shape1.Build(size);
        // Returns before the bridge is touched, so the list it already has stays in place.
        if (keepPrimitives) return;
        if (sample) shown.push_back(sample);
        if (floor && !singleShape) shown.push_back(floor);
    }
    // The old list is released before the reference to it is overwritten.
    bridge.ReleasePrimitives();
    bridge.PrimitiveReference() = LiPrimitiveListCreate(int32_t(shown.size()), shown.data());
    bridge.SetPrimitiveList();
}

// Fills in a default just where a pointer is null, so properties chosen beforehand win. The
// fallbacks stay set, and a later call goes straight to the size, camera and floor.
void CRenderPreviewRenderer::PrepareProperties()
{
    if (!currentMaterial) {
        currentMaterial = &materialA;
        materialA.owner = owner ? OwnerList(owner->GetMaterialList()) : nullptr;
    }
    if (!currentLight) {
        currentLight = &lightA;
        // Falling back to lightA also switches on the ambient lightB beside it.
        useLightB = 1;
    }
    if (!currentEnvironment) {
        currentEnvironment = &environment;
        environment.owner = owner ? OwnerList(owner->GetEnvironmentList()) : nullptr;
        CRenderEnvironment_Background graduated;
        graduated.type = CRenderEnvironment_Background::kGraduated;
        environment.AddBackground(graduated);
        CRenderEnvironment_Foreground none;
        environment.AddForeground(none);
    }
    // The order matters: SetUpCamera reads the size TakeSize derives, and both TakeSize and
    // SetUpFloorMaterial dereference currentMaterial, which is set above.
    TakeSize();
    SetUpCamera();
    SetUpFloorMaterial();
}

void CRenderPreviewRenderer::BuildScene()
{
    CLwRender& bridge = *m_pBridge;
    BuildShapes();

    std::vector<CRenderLightProperty*> lights;
    // A list from outside replaces both of the preview's own lights.
    if (externalLights) {
        lights = *externalLights;
    } else {
        // A spot is aimed at the origin, the middle of the sample's base.
        if (currentLight->type == LIGHT_SPOT) currentLight->target = CCoord(0, 0, 0);
        lights.push_back(currentLight);
        if (useLightB) lights.push_back(&lightB);
    }
    bridge.SetLights(lights);

    // The owner is refreshed before CreateShader runs; without a renderer owner the environment
    // keeps the one it has.
    currentEnvironment->owner =
        owner ? OwnerList(owner->GetEnvironmentList()) : currentEnvironment->owner;
    currentEnvironment->CreateShader();
    bridge.SetEnvironment(currentEnvironment);
    bridge.SetCamera(camera);
}

// Opens a window or file driver and builds the scene without rendering it. Refused while another
// render output is open. A non-positive width or height replaces both with the preview's own size;
// file output uses 100 by 100 whatever is passed.
BOOL CRenderPreviewRenderer::RenderScene(HWND window, const char* path, int outputWidth, int outputHeight)
{
    if (IsRenderOutputOpen() || !m_pBridge) return FALSE;
    CLwRender& bridge = *m_pBridge;
    PrepareProperties();

    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = width;
        outputHeight = height;
    }
    if (window) {
        if (!bridge.BeginWindowDriver(window, outputWidth, outputHeight, nullptr)) return FALSE;
        fileMode = FALSE;
    } else {
        if (!bridge.BeginDriver(kRenderOutputBmp, path, kFileWidth, kFileHeight)) return FALSE;
        fileMode = TRUE;
    }
    BuildScene();
    // A window render given a path also starts an image driver; Finish ends it before the window
    // driver.
    if (window && path && *path) bridge.BeginImageDriver(kRenderOutputBmp, path);
    // Set last, so Finish ignores a call that failed to begin its driver.
    sceneReady = TRUE;
    return TRUE;
}

// Renders at 100 by 100 straight into a picture. It opens no driver and leaves sceneReady alone,
// so no Finish is needed after it.
BOOL CRenderPreviewRenderer::RenderPicture(CImageBitmap& picture)
{
    if (IsRenderOutputOpen() || !m_pBridge) return FALSE;
    CLwRender& bridge = *m_pBridge;
    PrepareProperties();
    bridge.SetImageSize(kFileWidth, kFileHeight);
    BuildScene();
    bridge.SetDispMode(kRenderDispModeSaved);
    const LtImage image = bridge.ExecuteToImage();
    // Released before the image is tested, so a failed render leaves no scene behind either.
    ReleaseScene();
    if (!image) return FALSE;
    picture = PictureOfKitImage(*image);
    // The kit image is destroyed after its content has been turned into the picture.
    LiImageDestroy(image);
    return !picture.IsEmpty();
}

void CRenderPreviewRenderer::Execute()
{
    if (!m_pBridge) return;
    m_pBridge->SetDispMode(kRenderDispModeSaved);
    m_pBridge->Execute();
}

void CRenderPreviewRenderer::Finish()
{
    // Clearing sceneReady at the end makes repeated calls harmless, which the destructor and
    // DestroyBridge rely on.
    if (!sceneReady || !m_pBridge) return;
    // The scene's parts are released while the driver is still open.
    ReleaseScene();
    if (!fileMode) m_pBridge->EndImageDriver();
    m_pBridge->EndDriver();
    sceneReady = FALSE;
}

// Empties the bridge of what BuildScene gave it and destroys the background and foreground
// shaders. The caller must have checked the bridge. The shapes keep their primitive handles until
// the next Build or their own end.
void CRenderPreviewRenderer::ReleaseScene()
{
    CLwRender& bridge = *m_pBridge;
    bridge.ReleaseLights();
    bridge.ReleasePrimitives();
    bridge.ClearEnvironment();
    if (currentEnvironment) {
        if (CRenderEnvironment_Background* background = currentEnvironment->GetBackground()) background->DestroyShader();
        if (CRenderEnvironment_Foreground* foreground = currentEnvironment->GetForeground()) foreground->DestroyShader();
    }
}

void CRenderPreviewRenderer::ShowStoredImage(const RECT& rectangle)
{
    std::error_code error;
    // With an error code the check does not throw; a missing or unreadable path ends the call
    // quietly.
    if (storedImagePath.IsEmpty() || !std::filesystem::is_regular_file(storedImagePath.c_str(), error)) return;
    LtImage image = LiImageRead(storedImagePath.c_str());
    if (!image) return;
    const int areaWidth = rectangle.right - rectangle.left;
    const int areaHeight = rectangle.bottom - rectangle.top;
    // If either side is too small, both offsets are set: a 100 by 300 image in a 180 by 200 area
    // gets xOffset 40 and yOffset -50, so the longer side overhangs equally.
    if (image->width < areaWidth || image->height < areaHeight) {
        image->xOffset = (areaWidth - image->width) / 2;
        image->yOffset = (areaHeight - image->height) / 2;
    }
    // Shown in this preview's window by the window driver.
    const LtDriver driver = LiDriverFindFromName("lidrvwin");
    LtValue window {};
    window.type = LI_VALUE_HANDLE;
    window.u.h = m_pBridge ? m_pBridge->GetWindow() : nullptr;
    LiDriverSetControl(driver, LI_DRIVER_WINDOW, &window);
    LiDriverCopyImage(driver, image);
    LiImageDestroy(image);
}
