// CRenderProperty: the base of every render property: the two halves of an environment, a light, a light
// set, a tree and a tree template, each material aspect, a decal and a material. It gives every kind a name,
// the path of the catalogue item file it was last read from, the catalogue group it was taken from, an id
// (its key in the map that holds it, -2 in none), a use count of the references counted on it, the display
// list its guides are shown in, the list that owns its map, the preview state of the settings pages and a
// preset mark, and the operations every kind answers: archive, compare, clone, make / destroy / forget its
// renderer shader, reset, delete its catalogue files.
//
// Properties are values: maps hold clones, and references between properties are ids (see
// RenderPropertyMap.h).
#pragma once

#include "AfxString.h"
#include "Object.h"
#include "lw/li.h"

class CArchive;
class CDisplayTables;
class CRenderPropertyMapBase;

class CRenderProperty : public CObject {
    DECLARE_SERIAL(CRenderProperty)
public:
    CRenderProperty() = default;
    explicit CRenderProperty(CDisplayTables* list) : displayList(list) {}
    explicit CRenderProperty(CRenderPropertyMapBase* ownerList) : owner(ownerList) {}
    CRenderProperty(const CRenderProperty& other) : CObject() { CopyFrom(other); }
    CRenderProperty& operator=(const CRenderProperty&) = delete;

    // The display list, the owner, the three texts, the id and the preset mark; the use count and the
    // preview state start at 0.
    void CopyFrom(const CRenderProperty& other);

    // The name and the id.
    void Serialize(CArchive& ar) override;

    // 1.
    virtual int IsEqualDefault(const CRenderProperty& other) const;
    // The kinds compare their own values; the base answers IsEqualDefault.
    virtual int IsEqual(const CRenderProperty& other) const;
    // A new property of the same kind holding a copy, with use count 0 and no shader.
    virtual CRenderProperty* Clone() const;
    // The renderer's shader (material, light) when there is none; the base makes nothing.
    virtual void CreateShader();
    virtual void DestroyShader();
    // Id -2, use count, preview state and preset 0.
    virtual void Reset();
    // Drops the shader handle without destroying it (clones).
    virtual void ForgetShader();
    // Deletes the item file and its thumbnail (the item path with ".bmp" in place of its last four
    // characters); 1 whatever the file system answers.
    virtual int DeleteCatalogFiles();
    // Deletes folder/name; 1.
    virtual int DeleteItemFile(const CString& folder, const CString& name);
    virtual LtShader GetShader() const;
    // -1: no type.
    virtual int GetType() const;

    CString name;
    CString itemPath;     // the catalogue item file last read
    CString secondText;   // the catalogue group it was taken from; copied, never archived
    int useCount = 0;
    int id = -2;
    CDisplayTables* displayList = nullptr;    // where its guides are shown; not owned
    CRenderPropertyMapBase* owner = nullptr;  // the document list that holds its map; lookups go through it
    int previewUpToDate = 0;                  // the settings pages' preview state, never archived
    int previewHasImage = 0;
    int preset = 0;                           // 1: installed with the catalogue
};

// Deletes the file at path; 1 when it was deleted.
int DeletePath(const CString& path);
