// The lists a render preview takes its material and environment from, as a settings page holds them, for a
// preview outside the pages: the generator's thumbnails and the tests that render a catalogue item.
#pragma once

#include "LwRender/RenderPreviewRenderer.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyList.h"

class PreviewLists : public CRenderPreviewOwner {
public:
    PreviewLists()
    {
        materials.Reset();
        environments.Reset();
    }
    CRenderMaterialPropertyList* GetMaterialList() override { return &materials; }
    CRenderEnvironmentList* GetEnvironmentList() override { return &environments; }
    CRenderTreeCatalogEntry* GetCurrentTreeEntry() override { return nullptr; }
    void StoreValues() override {}

    CRenderMaterialPropertyList materials;
    CRenderEnvironmentList environments;
};
