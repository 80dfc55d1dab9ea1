/*
 * Prepares the kit's scene state, runs a render and closes the output it went to. A Begin call
 * opens an output and records its size, SetCamera passes that size to the view, and the light,
 * primitive and environment setters fill the kit's current lists. Execute then applies the
 * controls, renders and ends the driver. The kit's lists and the render output are shared by the
 * whole program, so what is set here stays in force until the matching release or clear call.
 */
#include "LwRender/LwRender.h"

#include "Lib/Camera.h"
#include "Gdi.h"
#include "KitControls.h"
#include "Registry.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "LwRender/RenderImageBuffer.h"
#include "renderdata/RenderLightProperty.h"
#include "LwRender/RenderOptions.h"
#include "LwRender/RenderOutput.h"
#include "renderdata/RenderTreeProperty.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "LwRender";
constexpr const char* kTraceSource = "Modeler\\LwRender\\LwRender";
constexpr int kEndImageDriverTraceLine = 618;
constexpr int kShadowTransparencyControl = 0x50007;
constexpr int kLightShaderInvalidation = 7;
constexpr int kPerspective = 2;
constexpr int kParallel = 1;
constexpr int kFileCreate = 2;
constexpr const char* kMovieName = "Kiravel QuickTimeVR output";
constexpr const char* kMovieNotice = "Kiravel\rAll rights reserved.";

void Point(const CCoord& point, float out[3])
{
    out[0] = float(point.x);
    out[1] = float(point.y);
    out[2] = float(point.z);
}

// Null marks a type that BeginImageDriver cannot write.
const char* ImageDriverName(int type)
{
    switch (type) {
    case kRenderOutputBmp: return "lidrvbmp";
    case kRenderOutputTiff: return "lidrvtif";
    case kRenderOutputLwi: return "lidrvlwi";
    case kRenderOutputJpeg: return "lidrvjpg";
    default: return nullptr;
    }
}

}  // namespace

CLwRender::CLwRender(HWND window) : m_hWnd(window)
{
    // The keep flag lives in the shared output state, so an earlier setting would otherwise carry
    // over.
    SetRenderKeepBuffer(FALSE);
    m_view = LiViewCreate();
    LoadSettings();
}

CLwRender::~CLwRender()
{
    LiViewDestroy(m_view);
    // The releases also take the lists out of the kit, which would otherwise go on pointing at
    // destroyed ones.
    ReleaseLights();
    ReleasePrimitives();
    ClearEnvironment();
}

void CLwRender::LoadSettings()
{
    // Antialiasing comes from the shared render settings, not from the registry, and SaveSettings
    // does not write it.
    m_bAntialias = g_renderDataSettings.antialias;
    m_nAntialiasSamples = g_renderDataSettings.antialiasSamples;
    CRegistry registry;
    registry.ReadInt(kSection, "Disp Mode", &m_nDispMode);
    registry.ReadInt(kSection, "Quality", &m_nQuality);
    registry.ReadInt(kSection, "Image Width", &m_nImageWidth);
    registry.ReadInt(kSection, "Image Height", &m_nImageHeight);
    registry.ReadInt(kSection, "Form", &m_nForm);
    registry.ReadInt(kSection, "Form Dir", &m_nFormDirection);
}

void CLwRender::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(kSection, "Disp Mode", m_nDispMode);
    // In the other modes the quality and size stored earlier stay in the registry untouched.
    if (m_nDispMode == kRenderDispModeSaved) {
        registry.WriteInt(kSection, "Quality", m_nQuality);
        registry.WriteInt(kSection, "Image Width", m_nImageWidth);
        registry.WriteInt(kSection, "Image Height", m_nImageHeight);
    }
    registry.WriteInt(kSection, "Form", m_nForm);
    registry.WriteInt(kSection, "Form Dir", m_nFormDirection);
}

// ---- Output size and buffer ----------------------------------------------------------------------------------

void CLwRender::SetImageSize(int width, int height)
{
    m_nOutputWidth = width;
    m_nOutputHeight = height;
}

void CLwRender::GetImageSize(int& width, int& height) const
{
    width = m_nOutputWidth;
    height = m_nOutputHeight;
}

void CLwRender::GetBufferSize(int& width, int& height) const
{
    GetRenderBufferSize(width, height);
}

int CLwRender::GetImageByteSize() const
{
    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    // Uses the buffer's own width, which may be larger than the requested one, and rounds rows to
    // 4 bytes: width 5 gives 151 / 8 = 18, then 16 bytes a row.
    return height * ((width * 24 + 31) / 8 / 4 * 4);
}

BYTE* CLwRender::GetImageRow(int i) const
{
    return GetRenderImageRow(i);
}

int CLwRender::GetQualityCode(int level)
{
    switch (level) {
    case 16: return LI_STYLE_FLAT;
    case 32: return LI_STYLE_SMOOTH;
    case 48: return LI_STYLE_TEXTURED;
    case 64: return LI_STYLE_BLENDED;
    case 80: return LI_STYLE_DIRECT;
    case 112: return LI_STYLE_GLOSSY;
    case 128: return LI_STYLE_FINEST;
    // Level 96 and every value not listed above end here.
    default: return LI_STYLE_PHOTO;
    }
}

// ---- Scene ------------------------------------------------------------------------------------------------------

void CLwRender::SetSubImage(const RECT& rectangle)
{
    // The first flag is a request for one render, which the execute methods clear. The second
    // stays set after that render, until SetCamera runs without a request.
    m_bSubImage = TRUE;
    m_bSubImageInUse = TRUE;
    // The corners may come in either order, as from a drag up or to the left.
    m_subImage.left = std::min(rectangle.left, rectangle.right);
    m_subImage.right = std::max(rectangle.left, rectangle.right);
    m_subImage.top = std::min(rectangle.top, rectangle.bottom);
    m_subImage.bottom = std::max(rectangle.top, rectangle.bottom);
}

void CLwRender::SetPrimitiveList()
{
    LiPrimitiveListSet(m_primitiveReference);
}

// The list is destroyed before the primitives made for it. Clearing the pointer and both vectors
// lets the destructor call this again after an earlier release without destroying anything twice.
void CLwRender::ReleasePrimitives()
{
    if (m_primitiveReference) {
        LiPrimitiveReferenceDestroy(m_primitiveReference, 0);
        m_primitiveReference = nullptr;
        LiPrimitiveListSet(nullptr);
    }
    for (LtPrimitive primitive : m_madePrimitives) LiPrimitiveDestroy(primitive);
    for (LtMaterial material : m_madeMaterials) LiMaterialDestroy(material);
    m_madePrimitives.clear();
    m_madeMaterials.clear();
}

// Appends to the current list, so ReleaseLights must come first when the lights are to be
// replaced. Null and disabled lights are passed over, as are those that yield no shader.
void CLwRender::SetLights(const std::vector<CRenderLightProperty*>& lights)
{
    for (CRenderLightProperty* light : lights) {
        if (!light || !light->enabled) continue;
        // The handle is asked for only after the shader has been made.
        light->CreateShader();
        LtShader shader = light->GetShaderHandle();
        if (!shader) continue;
        if (LtShaderList one = LiShaderListCreate(1, &shader)) {
            m_lightList = LiShaderReferenceAppend(m_lightList, one);
            // Remembered so that ReleaseLights can invalidate the OpenGL side of each shader.
            m_lightShaders.push_back(shader);
        }
    }
    LiLightListSet(m_lightList);
}

// Destroys the list but not the shaders, which are only invalidated here; their handles came from
// the light properties.
void CLwRender::ReleaseLights()
{
    for (LtShader shader : m_lightShaders) LiOpenGLShaderInvalidate(shader, kLightShaderInvalidation);
    m_lightShaders.clear();
    if (m_lightList) LiShaderReferenceDestroy(m_lightList, 0);
    m_lightList = nullptr;
    LiLightListSet(nullptr);
}

// A null environment clears both the background and the foreground, so nothing of an earlier scene
// stays.
void CLwRender::SetEnvironment(const CRenderEnvironment* environment)
{
    LiBackgroundSet(environment ? environment->GetBackgroundShader() : nullptr);
    LiForegroundSet(environment ? environment->GetForegroundShader() : nullptr);
}

void CLwRender::ClearEnvironment()
{
    LiBackgroundSet(nullptr);
    LiForegroundSet(nullptr);
}

// Needs the output size, so it comes after the Begin call or SetImageSize.
void CLwRender::SetCamera(const CCamera& camera)
{
    LiViewSet(m_view);
    LiViewSetResolution(m_view, m_nOutputWidth, m_nOutputHeight, 1.0f);
    LiDriverResizeNotify(m_nOutputWidth, m_nOutputHeight);
    // Both flags must be set for the stored view to replace the camera. Its twelve floats are
    // target, eye and up with three each, then the view angle and the two clipping distances.
    if (m_storedViewOn[0] && m_storedViewOn[1]) {
        LiViewSetPinhole(m_view, m_storedView, m_storedView + 3, m_storedView + 6, kPerspective, m_storedView[9]);
        LiViewSetClipping(m_view, m_storedView[10], m_storedView[11]);
    } else {
        float target[3];
        float eye[3];
        float up[3];
        Point(camera.GetTarget(), target);
        Point(camera.GetEye(), eye);
        Point(camera.GetUp(), up);
        // Projection 1 is perspective and uses the field of view; every other value is parallel,
        // sized by viewSize and then zoomed.
        if (camera.projection == 1) {
            LiViewSetPinhole(m_view, target, eye, up, kPerspective, float(camera.fieldOfView));
            LiViewSetClipping(m_view, float(camera.nearClip), float(camera.farClip));
        } else {
            LiViewSetPinhole(m_view, target, eye, up, kParallel, float(camera.viewSize));
            LiViewSetClipping(m_view, float(camera.nearClip), float(camera.farClip));
            LiViewZoom(m_view, float(camera.zoom));
        }
    }
    if (m_bSubImage)
        LiViewSetSubImage(nullptr, m_subImage.left, m_subImage.top, m_subImage.right, m_subImage.bottom);
    else
        m_bSubImageInUse = FALSE;
}

// The two vectors passed along are those ReleasePrimitives destroys, so whatever a tree puts in
// them is freed there.
void CLwRender::AddTrees(const std::vector<CRenderTreeProperty*>& trees)
{
    for (CRenderTreeProperty* tree : trees)
        if (tree && tree->enabled) tree->AddToScene(m_primitiveReference, m_madePrimitives, m_madeMaterials);
}

void CLwRender::ApplyControls()
{
    // One sample a pixel when antialiasing is off, whatever count is set.
    SetKitControl(LI_CONTROL_SAMPLES, LI_VALUE_CONTROL_INTEGER, m_bAntialias ? m_nAntialiasSamples : 1);
    SetKitControl(kShadowTransparencyControl, LI_VALUE_SHADOW_TRANSPARENCY, 1);
}

void CLwRender::Execute()
{
    ApplyControls();
    // The display mode itself is the level looked up; m_nQuality plays no part here.
    LiExecute(GetQualityCode(m_nDispMode));
    EndDriver();
    m_bSubImage = FALSE;
}

// Leaves any open output open, unlike Execute, and hands the image to the caller.
LtImage CLwRender::ExecuteToImage()
{
    ApplyControls();
    const LtImage image = LiExecuteToImage(GetQualityCode(m_nDispMode));
    m_bSubImage = FALSE;
    return image;
}

// Shows a finished picture instead of rendering one. The copies come before EndDriver because
// closing the output tells the window that the picture is ready. A picture that does not fit the
// buffer's size is not copied.
void CLwRender::ExecuteOnImage(const RenderBufferImage& image, const RenderBufferImage* alpha)
{
    ApplyControls();
    CopyImageToRenderBuffer(image);
    if (alpha) CopyAlphaToRenderBuffer(*alpha);
    EndDriver();
    m_bSubImage = FALSE;
}

// The path is not used: the movie goes to the file of the output already open, so an output with a
// file must be opened first.
int CLwRender::MakeQuickTimeVRMovie(const char*, double pan, double tilt)
{
    ApplyControls();
    SetKitControl(LI_CONTROL_MOVIE_STYLE, LI_VALUE_CODE, GetQualityCode(m_nDispMode));
    SetKitRealControl(LI_CONTROL_PAN_START, 0.0f);
    SetKitRealControl(LI_CONTROL_PAN_END, 360.0f);
    SetKitRealControl(LI_CONTROL_PAN_INITIAL, float(pan));
    SetKitControl(LI_CONTROL_PAN_FRAMES, LI_VALUE_CONTROL_INTEGER, 36);
    // Stretches the range down to the starting tilt: -20 gives a minimum of -20, while 30 leaves
    // it at 0.
    SetKitRealControl(LI_CONTROL_TILT_MIN, tilt < 0.0 ? float(tilt) : 0.0f);
    SetKitRealControl(LI_CONTROL_TILT_MAX, 90.0f);
    SetKitRealControl(LI_CONTROL_TILT_INITIAL, float(tilt));
    SetKitControl(LI_CONTROL_TILT_FRAMES, LI_VALUE_CONTROL_INTEGER, g_renderOptions.tiltFrames);
    SetKitStringControl(LI_CONTROL_MOVIE_NAME, kMovieName);
    SetKitStringControl(LI_CONTROL_MOVIE_NOTICE, kMovieNotice);
    LiQuickTimeVRObjectMovie(GetRenderOutputFile());
    EndDriver();
    return 1;
}

// ---- Output drivers -------------------------------------------------------------------------------------------

int CLwRender::BeginWindowDriver(HWND window, int width, int height, CWnd* progressBar)
{
    SetImageSize(width, height);
    // A pending sub-image keeps the buffer's contents, so the picture around the rectangle
    // survives. SetSubImage must therefore come before this call.
    return OpenRenderOutput(kRenderOutputWindow, window ? window : m_hWnd, width, height, nullptr, m_bSubImage,
                            progressBar);
}

int CLwRender::BeginDriver(int type, const char* path, int width, int height)
{
    SetImageSize(width, height);
    // Without a window no callbacks are installed, so the buffer receives no scan lines from this
    // output.
    return OpenRenderOutput(type, nullptr, width, height, path, FALSE, nullptr);
}

int CLwRender::BeginFileWindowDriver(HWND window, const char* path, int width, int height, CWnd* progressBar)
{
    SetImageSize(width, height);
    return OpenRenderFileWindowOutput(window ? window : m_hWnd, width, height, path, FALSE, progressBar);
}

void CLwRender::EndDriver()
{
    CloseRenderOutput();
}

// Returns 0 only when the file cannot be opened; a type without a driver returns 1 and opens
// nothing.
int CLwRender::BeginImageDriver(int type, const char* path)
{
    const char* name = ImageDriverName(type);
    const LtDriver driver = name ? LiDriverFindFromName(name) : nullptr;
    if (!driver) return 1;
    m_nImageDriver = type;
    m_strImagePath = path ? path : "";
    // Opening the window output once makes it fetch the window driver's own callbacks; nothing is
    // rendered between the two calls.
    if (!HaveWindowDriverCallbacks()) {
        OpenRenderOutput(kRenderOutputWindow, m_hWnd, m_nOutputWidth, m_nOutputHeight, nullptr, FALSE, nullptr);
        CloseRenderOutput();
    }
    // Enabled beside the current driver rather than put in its place.
    LiDriverEnable(driver);
    m_imageFile = LiFileOpen(m_strImagePath.c_str(), kFileCreate);
    if (!m_imageFile) return 0;
    LtValue file {};
    file.type = LI_VALUE_HANDLE;
    file.u.h = m_imageFile;
    LiDriverSetControl(driver, LI_DRIVER_FILE, &file);
    return 1;
}

// May be called with no file open. A failed close is only logged, and the handle is dropped either
// way.
void CLwRender::EndImageDriver()
{
    if (m_imageFile) {
        if (const int result = LiFileClose(m_imageFile)) {
            CString line;
            line.Format("CLwRender::EndImageDriver() LiFileClose return %d!\n", result);
            TraceLog(kTraceSource, kEndImageDriverTraceLine, line.c_str());
        }
        m_imageFile = nullptr;
    }
    m_nImageDriver = 0;
    m_strImagePath.Empty();
}

void CLwRender::RealizePalette(CDC*)
{
    // The kit's drivers here draw true colour: the current driver never has a palette to realise.
    LtValue palette {};
    LiDriverGetControl(nullptr, LI_DRIVER_PALETTE, &palette);
}
