// CRenderMaterialPropertyTransparency: the transparency aspect of a material (and the mask of a decal):
// which parts of a surface can be seen through. Types: 0 none, 1 plain, 2 eroded, 3 wrapped mask (a
// black-and-white BMP, black transparent), 4 wrapped square, 5 wrapped image. Documents keep only 0 and 3:
// loading turns 1 and 2 into 0 and 5 into 3.
//
// A mask named <source>.trans<key colour in hex>.bmp that is missing is made again from <source>.bmp: the
// pixels of the key colour (red in the low byte) become black, all others white.
//
// Stored form: "TRANSPARENCY", type, name and id, the type's values. Item files in the kind folder "透過".
#pragma once

#include "Lib/Color.h"
#include "renderdata/PathString.h"
#include "renderdata/RenderMaterialPropertyBase.h"

class CItemFileWriter;

class CRenderMaterialPropertyTransparency : public CRenderMaterialPropertyBaseDrag {
    DECLARE_SERIAL(CRenderMaterialPropertyTransparency)
public:
    enum Type { kNone = 0, kPlain = 1, kEroded = 2, kWrappedMask = 3, kWrappedSquare = 4, kWrappedImage = 5 };

    CRenderMaterialPropertyTransparency();
    CRenderMaterialPropertyTransparency(const CRenderMaterialPropertyTransparency& other);

    void CopyFrom(const CRenderMaterialPropertyTransparency& other);
    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    void CreateShader() override;
    // Keeps the image path; its base folder becomes the data folder again.
    void Reset() override;
    // Type 0 deletes nothing and answers 1.
    int DeleteItemFile(const CString& folder, const CString& fileName) override;
    int GetType() const override { return type; }
    int IsSame(const CRenderProperty& other) const override;

    int Load(const CString& path);
    int Save(const CString& path);
    CString SaveToCatalog(const CString& kindFolder, const CString& fileName);
    int ScaleBy(float factor);
    int SetScale(float value);
    int IsWrapped() const { return type == kWrappedMask || type == kWrappedSquare || type == kWrappedImage; }

    int type = kNone;
    CColor colour{1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 30.0f;
    float coverage = 0.5f;
    float fuzz = 0.1f;
    CPathString imagePath;
    float sMin = 0.0f;
    float sMax = 1.0f;
    float tMin = 0.0f;
    float tMax = 1.0f;
    float insideCoverage = 1.0f;
    float sFuzz = 0.0f;
    float outsideCoverage = 0.0f;
    float tFuzz = 0.0f;

private:
    void SetDefaults();
    void WriteLines(CItemFileWriter& file) const;
};

// Makes a missing mask <source>.trans<hex>.bmp from <source>.bmp when the name has that form; 1 when a mask
// was written.
int RebuildMask(const CString& maskPath);
