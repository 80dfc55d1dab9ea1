// CRenderPreviewRenderer: the small scene a material preview renders (a sample shape in the material
// on a chequered floor, two lights, a graduated background) and the render bridge it renders through.
// The page that owns the preview answers for the lists the scene's properties belong to.
#pragma once

#include "AfxString.h"
#include "Lib/Camera.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialProperty.h"
#include "LwRender/RenderPreviewShape.h"
#include "WinMessages.h"

#include <memory>
#include <vector>

class CImageBitmap;
class CLwRender;
class CRenderEnvironmentList;
class CRenderMaterialPropertyList;
class CRenderTreeCatalogEntry;

// What the page that owns a preview answers.
class CRenderPreviewOwner {
public:
    virtual ~CRenderPreviewOwner() = default;
    virtual CRenderMaterialPropertyList* GetMaterialList() = 0;
    virtual CRenderEnvironmentList* GetEnvironmentList() = 0;
    // The tree template being edited, or null.
    virtual CRenderTreeCatalogEntry* GetCurrentTreeEntry() = 0;
    // Stores the panel's values into the edited property.
    virtual void StoreValues() = 0;
};

class CRenderPreviewRenderer {
public:
    CRenderPreviewRenderer();
    ~CRenderPreviewRenderer();
    CRenderPreviewRenderer(const CRenderPreviewRenderer&) = delete;
    CRenderPreviewRenderer& operator=(const CRenderPreviewRenderer&) = delete;

    void CreateBridge(HWND window);
    void DestroyBridge();
    CLwRender* GetBridge() const { return m_pBridge.get(); }

    // Builds the scene and opens the output: the window (0: a BMP file at the path) at the size (0: the
    // renderer's). FALSE when an output is open already or the output cannot be opened.
    BOOL RenderScene(HWND window, const char* path, int width, int height);
    // Renders at display mode 96 into the open output.
    void Execute();
    // Builds the scene and renders it at display mode 96 into the picture, at the size of a file output,
    // without opening an output: the pixels the BMP file of RenderScene without a window holds. The scene is
    // released after. FALSE when an output is open or the scene cannot be rendered.
    BOOL RenderPicture(CImageBitmap& picture);
    // Releases the scene and closes the outputs.
    void Finish();
    // The stored picture centred in the rectangle of the window driver's window.
    void ShowStoredImage(const RECT& rectangle);

    int width = 0;
    int height = 0;
    CRenderPreviewOwner* owner = nullptr;
    int storedImageOnly = 0;
    CString storedImagePath;
    CCamera camera;
    CRenderEnvironment* currentEnvironment = nullptr;
    CRenderEnvironment environment;
    CRenderLightProperty* currentLight = nullptr;
    CRenderLightProperty lightA;
    CRenderLightProperty lightB;
    std::vector<CRenderLightProperty*>* externalLights = nullptr;
    int useLightB = 0;
    CRenderPreviewShape shape0 {0};
    CRenderPreviewShape shape1 {1};
    CRenderMaterialProperty* currentMaterial = nullptr;
    CRenderMaterialProperty materialA;
    CRenderMaterialProperty materialB;
    float size = 1.0f;
    int singleShape = 0;
    int keepPrimitives = 0;
    BOOL sceneReady = FALSE;
    BOOL fileMode = FALSE;

private:
    // The defaults of what the owner left unset (material, lights, environment), the sample size, the camera
    // and the floor.
    void PrepareProperties();
    // The shapes, lights, environment and camera handed to the bridge.
    void BuildScene();
    // Releases the bridge's scene and the environment's shaders.
    void ReleaseScene();
    // The sample size s from the current material.
    void TakeSize();
    void SetUpCamera();
    void SetUpFloorMaterial();
    void BuildShapes();

    std::unique_ptr<CLwRender> m_pBridge;
};
