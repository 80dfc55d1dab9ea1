// CRenderPreviewShape: one shape of a material preview: the sample shape (kind 0), the floor (kind 1) or
// a tree (kind 3), as a kit primitive in the material it shows.
#pragma once

#include "AfxString.h"
#include "lw/li.h"

class CRenderMaterialProperty;

class CRenderPreviewShape {
public:
    explicit CRenderPreviewShape(int shapeKind) : kind(shapeKind) {}
    ~CRenderPreviewShape();
    CRenderPreviewShape(const CRenderPreviewShape&) = delete;
    CRenderPreviewShape& operator=(const CRenderPreviewShape&) = delete;

    // Makes the material's shaders and the shape's primitive for the sample size s, by the material's
    // preview shape and mapping type: a cube, a cylinder closed at the top or a sphere for materials
    // whose images need a mapping, the floor square, a tree, or a cone closed at the top. The size the
    // shape was built at is kept (a plain material of another preview size takes that size). The old
    // primitive goes; null when none could be made.
    LtPrimitive Build(float s);
    // Destroys the primitive.
    void Release();

    int kind;
    LtPrimitive primitive = nullptr;
    CRenderMaterialProperty* material = nullptr;
    int reserved = 0;
    double size = 1.0;
    CString treeTypeName;
    CString treeImagePath;
};
