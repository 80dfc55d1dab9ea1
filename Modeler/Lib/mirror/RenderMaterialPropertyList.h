// CRenderMaterialPropertyList: a document's list of render materials as the model mirror sees it: per id
// the renderer's material and texture-space handles, and a count of the bodies and loops that refer to the
// id. The document's render bridge holds two, one by material number and one by layer number.
//
// The readers below take the material, texture and texture-scale numbers of a loop or body from the kernel
// attributes "MAT", "TEX" and "TEX_S"; each returns 0, with the kit's error word cleared, when the kit
// reported an error of level 2 or 3, else 1.
#pragma once

#include "lw/li.h"

#include <map>

class CRenderMaterialPropertyList {
public:
    CRenderMaterialPropertyList() = default;
    virtual ~CRenderMaterialPropertyList() = default;
    CRenderMaterialPropertyList(const CRenderMaterialPropertyList&) = delete;
    CRenderMaterialPropertyList& operator=(const CRenderMaterialPropertyList&) = delete;

    // The renderer's handles of entry id, as the render data model makes them.
    void SetLwHandles(int id, LtMaterial material, LtShader textureSpace);
    // The handle of entry id; 0 when there is none.
    LtMaterial GetLwMaterial(int id) const;
    LtShader GetLwTextureSpace(int id) const;

    // References held on entry id by bodies and loops; ids below 0 are never counted.
    virtual void AddRef(int id);
    virtual void Release(int id);
    int GetRefCount(int id) const;

private:
    struct Entry {
        LtMaterial material = nullptr;
        LtShader textureSpace = nullptr;
        int references = 0;
    };
    std::map<int, Entry> m_entries;
};

// "MAT" (4 bytes) into material when present; a changed number moves the reference held in list.
int ReadLoopMaterial(CRenderMaterialPropertyList* list, int body, int loop, int& material);
int ReadBodyMaterial(CRenderMaterialPropertyList* list, int body, int& material);
// "TEX" (4 bytes), or -1 when it cannot be read (a missing "TEX" is a kit error).
int ReadLoopTexture(int body, int loop, int& texture);
int ReadBodyTexture(int body, int& texture);
// "TEX_S" (a double) when readable, else unchanged (a missing "TEX_S" is a kit error).
int ReadLoopTextureScale(int body, int loop, double& scale);
int ReadBodyTextureScale(int body, double& scale);
