// CRenderTreeProperty: a tree placed around the grave model, a flat picture that the renderer stands
// upright in the scene; it names its template and carries its own location, size and rotation. A 3D
// document keeps its trees in an array and stores them with the kernel model as model attributes
// ("TRID%02d" ... by the tree's index). So far the tree's values and their stored form.
#pragma once

#include "Coord.h"
#include "RenderProperty.h"

#include <vector>

class CRenderTreeProperty : public CRenderProperty {
public:
    // Named "未定義".
    CRenderTreeProperty();

    // Named "樹木" at the origin, size (1, 1, 1), not turned; template and paths stay.
    void Reset();
    void SetOwner(CDisplayList* owner) { displayList = owner; }

    // The item path is stored relative to the data folder (empty when it lies outside it) and read back
    // as a full path. 0 when the kit failed (its error word is left for the caller).
    int WriteModelAttributes(int index, const CString& dataFolder);
    int ReadModelAttributes(int index, const CString& dataFolder);

    int enabled = 1;
    int shown = 1;
    int selected = 0;
    CString templateName;
    CString imagePath;
    CString itemPath;
    CCoord location;
    CCoord size;
    float rotation = 0.0f;

private:
    // The stored values but the item path, in their order.
    std::vector<modelattributes::Field> StoredFields();
};

// A path below the folder as the part after the folder (compared without regard to ASCII case), empty
// for a path outside it; and back.
CString PathRelativeTo(const CString& folder, const CString& path);
CString PathBelow(const CString& folder, const CString& relative);
