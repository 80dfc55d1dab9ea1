// CRenderMaterialPropertyColor: the colour aspect of a material: the renderer's colour shader that gives a
// surface its colour or pattern. Types: 0 plain colour, 1 wrapped image, 2 simple wood (its axis shown and
// dragged with the cylinder guide), 3 cubes (the preview's floor) and 4 wrapped grid.
//
// The wood axis lives in the frame angles (first and second axis angle); the stored axis direction follows
// them before every shader and every save (SyncWoodAxis). The wrapped image may be rendered from a copy
// whose pure black and pure white are swapped (the seal panels' reverse flag); the copy is made from the
// image when it is missing.
//
// Stored form: "COLOR", type, then (types 0 to 2) name and id and the type's values; the wood scale is not
// stored. Item files in the kind folder "模様・色", one type folder per type.
#pragma once

#include "Lib/Color.h"
#include "renderdata/PathString.h"
#include "renderdata/RenderMaterialPropertyBase.h"
#include "Lib/Vector3f.h"

class CMaterial;

class CRenderMaterialPropertyColor : public CRenderMaterialPropertyBaseDrag {
    DECLARE_SERIAL(CRenderMaterialPropertyColor)
public:
    enum Type { kPlain = 0, kWrappedImage = 1, kSimpleWood = 2, kCubes = 3, kWrappedGrid = 4 };

    CRenderMaterialPropertyColor();
    explicit CRenderMaterialPropertyColor(CDisplayTables* list);
    CRenderMaterialPropertyColor(const CRenderMaterialPropertyColor& other);

    void CopyFrom(const CRenderMaterialPropertyColor& other);
    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override;
    CRenderProperty* Clone() const override;
    void CreateShader() override;
    // Keeps the image path, the reverse flag and the reversed image path.
    void Reset() override;
    int DeleteItemFile(const CString& folder, const CString& fileName) override;
    int GetType() const override { return type; }
    // The cylinder guide for simple wood, else null.
    CPrimitive* GetGuideData() override;
    int IsSame(const CRenderProperty& other) const override;

    // Item files. Load shows a message box when the file cannot be opened.
    int Load(const CString& path);
    int Save(const CString& path);
    // Writes the item into the type's folder of the kind folder; the type folder, "/" and the file name, or
    // empty when the file cannot be created.
    CString SaveToCatalog(const CString& kindFolder, const CString& fileName);
    // The 100 × 100 BMP thumbnail of a wrapped image; 0 for other types or an unreadable image.
    int WriteThumbnail(const CString& path);
    int ScaleBy(float factor);
    int SetScale(float value);
    int IsWrappedImage() const { return type == kWrappedImage; }
    // Plain, named "レイヤーカラー", the material's colour.
    int SetFromMaterial(CMaterial material);
    // toShader 1: the axis direction from the axis angles; 0: the axis angles (and the reference, kept at
    // right angles) from the axis direction. 1.
    int SyncWoodAxis(int toShader);
    // Simple wood: the cylinder guide from the axis and frame; its rebuild result. Other types: type - 2.
    int UpdateWoodGuide();
    // Simple wood: the axis point and the four angles back from the dragged cylinder guide.
    void UpdateFromWoodGuide();

    int type = kPlain;
    CColor colour{1.0f, 1.0f, 1.0f, 1.0f};
    CPathString imagePath;
    float scale = 1.0f;
    float noise = 0.5f;
    CColor lightWood{1.0f, 0.965f, 0.8f, 1.0f};
    CColor darkWood{0.98f, 0.85f, 0.53f, 1.0f};
    CVector3f pointOnAxis;
    CVector3f axisDirection{1.0f, 0.0f, 0.0f};
    int reverseBlackAndWhite = 0;
    CPathString reversedImagePath;

private:
    void SetDefaults();
    void WriteLines(class CItemFileWriter& file);
};

// Swaps pure black and pure white of a BMP image and writes the result as a 24-bit BMP; nothing when the
// source is missing or no BMP. 1.
int MakeReversedImage(const CString& source, const CString& target);

// The colour type folders of the catalogue: "単一色", "イメージ", "木目"; null for the other types.
const char* ColourTypeFolder(int type);
