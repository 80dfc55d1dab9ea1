// CRenderTreeProperty: a tree placed around the grave model, a flat picture that the renderer stands upright
// in the scene. It names its template (the tree type registered with the renderer) and the template's item
// file, and carries its own location, size and rotation; a guide marks it in the 3D view. A 3D document
// keeps its trees in an array and stores them with the kernel model as model attributes ("TRID%02d" ... by
// the tree's index).
//
// CRenderTreeCatalogEntry: a tree template of the catalogue (kind folder "樹木"): a name and the picture
// registered under it.
#pragma once

#include "Lib/BoxPrimitive.h"
#include "Lib/Coord.h"
#include "renderdata/ModelAttributes.h"
#include "renderdata/PathString.h"
#include "renderdata/RenderProperty.h"

#include <vector>

class CGLViewport;

class CRenderTreeProperty : public CRenderProperty {
public:
    // Named "未定義".
    CRenderTreeProperty();
    // The values without the guide's state; the copy is shown and not selected.
    CRenderTreeProperty(const CRenderTreeProperty& other);

    // The property fields, enabled, template, image path, location, size and rotation.
    void CopyFrom(const CRenderTreeProperty& other);
    CRenderProperty* Clone() const override;
    // Named "樹木" at the origin, size (1, 1, 1), not turned; template and paths stay.
    void Reset() override;

    void SetOwner(CDisplayTables* list) { displayList = list; }
    CTreeGuide* GetGuide() { return &guide; }
    // The guide takes location, size and rotation and is rebuilt; its result.
    int UpdateGuide();
    // The guide rebuilt and, unless it is one already, an annotation of the display list.
    void ShowGuide();
    void HideGuide();
    // The guide rebuilt and drawn as a rubber band over the view, the kernel in model-coordinate mode.
    void DrawGuide(CGLViewport* view);
    // The guide's annotation number, 0 while it is not shown.
    int GetGuideNumber() const { return guide.number; }

    // Puts the tree into the scene's primitive list: its type registered, the renderer pointed at its item
    // path for a picture that moved, and a simple tree of its height, rotation and location with a white
    // material appended; the primitive and material made go to the two arrays, whose owner destroys them
    // after the render. Nothing when the type cannot be registered or the picture file is missing.
    void AddToScene(LtPrimRef& list, std::vector<LtPrimitive>& madePrimitives, std::vector<LtMaterial>& madeMaterials);
    // The template's item file (the item path itself when it names a ".mat" file, else item path / template
    // name ".mat") read for the picture and group; nothing changes when it cannot be read.
    void ResolveFromCatalogue();

    // The item path is stored relative to the data folder (empty when it lies outside it) and read back as a
    // full path. 0 when the kit failed (its error word is left for the caller).
    int WriteModelAttributes(int index);
    int ReadModelAttributes(int index);

    int enabled = 1;
    int shown = 1;
    int selected = 0;
    CString templateName;
    CString imagePath;
    CCoord location;
    CCoord size;
    float rotation = 0.0f;
    CTreeGuide guide;

private:
    // The stored values but the item path, in their order.
    std::vector<modelattributes::Field> StoredFields();
};

class CRenderTreeCatalogEntry : public CRenderProperty {
public:
    // Named "未定義"; the picture's base folder is the data folder.
    CRenderTreeCatalogEntry();
    CRenderTreeCatalogEntry(const CRenderTreeCatalogEntry& other) : CRenderProperty() { CopyFrom(other); }

    // The two words, the name, the group text and the picture.
    void CopyFrom(const CRenderTreeCatalogEntry& other);
    CRenderProperty* Clone() const override;

    // "name", "is-preset", "is-fullpath", "path"; reading stops at "tree-template-end".
    int LoadItemFile(const CString& path);
    int SaveItemFile(const CString& path);
    // Registers the template, writes folder/name.bmp (the picture at 100 × 100) and folder/name.mat; 0 when
    // the type cannot be registered or the picture read.
    int WriteThumbnail(const CString& folder);

    int words[2] = {1, 0};
    CPathString picture;
};
