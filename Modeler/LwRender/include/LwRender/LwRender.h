// CLwRender: the render bridge of one window (a 3D view or a material preview). It owns a kit view and
// the render settings of the section "LwRender"; it takes the primitives the display lists append to
// its primitive reference, the trees, a camera, an environment and lights, applies the render
// controls, executes and closes the output that its driver calls opened (RenderOutput.h). It also
// writes QuickTime VR object movies.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "WinMessages.h"
#include "lw/li.h"

#include <vector>

class CCamera;
class CRenderEnvironment;
class CRenderLightProperty;
class CRenderTreeProperty;
class CWnd;

// The display mode of the colour-perspective render, whose quality and image size are the ones saved.
constexpr int kRenderDispModeSaved = 96;

class CLwRender {
public:
    explicit CLwRender(HWND window);
    virtual ~CLwRender();
    CLwRender(const CLwRender&) = delete;
    CLwRender& operator=(const CLwRender&) = delete;

    // The anti-aliasing values of the render data settings, then the six keys of "LwRender".
    virtual void LoadSettings();
    // "Disp Mode", "Form" and "Form Dir" always; "Quality" and the image size only at display mode 96.
    virtual void SaveSettings();

    // ---- output size and the render image buffer
    void SetImageSize(int width, int height);
    void GetImageSize(int& width, int& height) const;
    void GetBufferSize(int& width, int& height) const;
    // The buffer's height × its padded 24-bit row size.
    int GetImageByteSize() const;
    // Row i of the buffer: red, green, blue, bottom-up.
    BYTE* GetImageRow(int i) const;

    // ---- quality
    void SetDispMode(int level) { m_nDispMode = level; }
    int GetDispMode() const { return m_nDispMode; }
    // The execution style of a display mode; 96 and unlisted modes render photo quality.
    static int GetQualityCode(int level);

    // ---- scene
    // The part of the output rendered next, in output pixels (corners in any order, both included).
    void SetSubImage(const RECT& rectangle);
    BOOL IsSubImageInUse() const { return m_bSubImageInUse; }
    // What the display lists append their primitives to.
    LtPrimRef& PrimitiveReference() { return m_primitiveReference; }
    void SetPrimitiveList();
    // Destroys the primitive reference and the tree primitives and materials made for the render.
    void ReleasePrimitives();
    // The enabled lights of the array, in order, make their shaders and form the light list.
    void SetLights(const std::vector<CRenderLightProperty*>& lights);
    void ReleaseLights();
    void SetEnvironment(const CRenderEnvironment* environment);
    void ClearEnvironment();
    // The output size, then the stored view when both its words are set, else the camera.
    void SetCamera(const CCamera& camera);
    // The enabled trees add their primitives to the primitive reference.
    void AddTrees(const std::vector<CRenderTreeProperty*>& trees);
    void ApplyControls();
    // Renders at the quality of the display mode into the open output and closes it.
    void Execute();
    // Renders at the quality of the display mode at the image size into a new kit image, for the caller to
    // destroy, instead of an output: the bytes a file output receives. Null when the kit cannot render.
    LtImage ExecuteToImage();
    // Copies the image (and the alpha image when given) into the render image buffer and closes the
    // output; no render.
    void ExecuteOnImage(const struct RenderBufferImage& image, const struct RenderBufferImage* alpha);
    // A QuickTime VR object movie into the output file opened by BeginDriver (type 6); 1.
    int MakeQuickTimeVRMovie(const char* path, double pan, double tilt);

    // ---- output drivers
    // The window driver at the window (0: this bridge's window) filling the render image buffer.
    int BeginWindowDriver(HWND window, int width, int height, CWnd* progressBar);
    // A file driver of the type (1 BMP, 2 TIFF, 5 JPEG, 6 movie) without a window.
    int BeginDriver(int type, const char* path, int width, int height);
    // A BMP file driver with the window driver.
    int BeginFileWindowDriver(HWND window, const char* path, int width, int height, CWnd* progressBar);
    // Closes the output; "RENDERING_DONE" goes to the window driver's window when the output included it.
    void EndDriver();
    // An image-file driver of the type (1, 2, 3 or 5) beside the running one, writing to the path.
    // 1 for another type or a driver the kit does not know (nothing done), else whether the file opened.
    int BeginImageDriver(int type, const char* path);
    void EndImageDriver();
    // The current driver's palette into the device context, refreshed when it changed.
    void RealizePalette(class CDC* pDC);

    HWND GetWindow() const { return m_hWnd; }
    LtView GetView() const { return m_view; }

    // Settings of "LwRender" and the values the colour-perspective dialog sets.
    int m_nForm = 1;
    int m_nFormDirection = 0;
    int m_nReserved = 0;
    int m_bAntialias = 0;
    int m_nAntialiasSamples = 3;
    int m_nImageWidth = 2105;
    int m_nImageHeight = 1488;
    int m_nQuality = 0;
    // Target, eye, up, view angle in degrees, near and far distance; used when both words are set.
    float m_storedView[12] = {0, 0, 0, 0, -2700, 0, 0, 0, 1, 30, 300, 3000};
    int m_storedViewOn[2] = {0, 0};

private:
    HWND m_hWnd = nullptr;
    int m_nOutputWidth = 0;
    int m_nOutputHeight = 0;
    int m_nDispMode = kRenderDispModeSaved;
    LtShaderList m_lightList = nullptr;
    std::vector<LtShader> m_lightShaders;
    LtPrimRef m_primitiveReference = nullptr;
    std::vector<LtPrimitive> m_madePrimitives;
    std::vector<LtMaterial> m_madeMaterials;
    LtView m_view = nullptr;
    BOOL m_bSubImage = FALSE;
    BOOL m_bSubImageInUse = FALSE;
    RECT m_subImage {0, 0, 0, 0};
    LtFile m_imageFile = nullptr;
    int m_nImageDriver = 0;
    CString m_strImagePath;
};
