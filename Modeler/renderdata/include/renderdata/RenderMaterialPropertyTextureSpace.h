// CRenderMaterialPropertyTextureSpace: the mapping method of a material: how its image shaders are laid on
// a stone's surfaces. Types: 0 auto axis (projected along the best world axis; "立方体"), 1 arbitrary plane
// ("平面"), 2 cylindrical ("円柱"), 3 spherical ("球"), 4 parent (a decal's: no shader of its own; "親").
// The loops of the model attach its shader to every primitive that carries the material.
//
// A mapping is kept twice: the guide side (position m_vCenter, axis and reference angles, sizes, the type's
// scales) that the panels edit and the guides draw, and the shader side (origin, normal, up, centre point,
// axis direction) that the renderer takes. UpdateGuide / UpdateFromGuide copy the guide side into the type's
// guide shape and back; SyncArbitraryPlane, SyncCylindrical and SyncSpherical convert between the two sides
// (toward the shader before a shader is made or an item or archive written; from the shader after one was
// read). The two spherical scales cross on the way to the shader: "latitude-scale" goes out as "longitude
// scale" and "longitude-scale" as "latitude scale".
//
// Stored form: "TEXTURESPACE", type, name and id, the shader side of the type. Item files in the kind folder
// "ﾏｯﾋﾟﾝｸﾞ方法", one sub-folder per type; both keep the type, and a plane, cylinder or sphere read from
// them is converted from its shader side.
#pragma once

#include "renderdata/RenderMaterialPropertyBase.h"
#include "Lib/Vector3f.h"

class CItemFileWriter;

class CRenderMaterialPropertyTextureSpace : public CRenderMaterialPropertyBaseDrag {
    DECLARE_SERIAL(CRenderMaterialPropertyTextureSpace)
public:
    enum Type { kAutoAxis = 0, kArbitraryPlane = 1, kCylindrical = 2, kSpherical = 3, kParent = 4 };

    CRenderMaterialPropertyTextureSpace();
    explicit CRenderMaterialPropertyTextureSpace(CDisplayTables* list);
    CRenderMaterialPropertyTextureSpace(const CRenderMaterialPropertyTextureSpace& other);

    // Not copied: the guide variant, the cylinder centre and plane origin, the image aspect, the stale mark
    // and the shader. A plane's shader side as read is copied with the guide side it gave.
    void CopyFrom(const CRenderMaterialPropertyTextureSpace& other);
    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    void CreateShader() override;
    // The aspect reset, then the defaults and id -2; the guide variant stays.
    void Reset() override;
    int DeleteItemFile(const CString& folder, const CString& fileName) override;
    int GetType() const override { return m_nType; }
    // The plane guide of the variant (type 1), the cylinder (2) or the sphere (3); null otherwise.
    CPrimitive* GetGuideData() override;
    int IsSame(const CRenderProperty& other) const override;

    // The guide side into the guide shape of the type (rebuilt); clears the stale mark.
    void UpdateGuide();
    // The guide side back from the shape after a drag; the four angles normalised.
    void UpdateFromGuide();
    // The conversions between the two sides; 1. A plane of width 0 and a cylinder whose reference runs along
    // its axis keep their shader side as it was.
    int SyncArbitraryPlane(int toShader);
    int SyncCylindrical(int toShader);
    int SyncSpherical(int toShader);

    // The plane's normal and up again from its axis and reference angles.
    void RebuildFrame();
    // The axis angles again from the plane's normal, the reference turned to stay at right angles to it.
    void RebuildFrameFromNormal();
    // An arbitrary plane centred on the point, facing along the normal with the up direction as its
    // reference (made square to the normal); the angles, normal and up follow.
    void PlaceFrame(const CVector3f& center, const CVector3f& normal, const CVector3f& up);

    // The guide size, the auto-axis scale and the scale along the axis times the factor.
    int ScaleBy(float factor);
    int SetUniformScale(float value);

    int Load(const CString& path);
    int Save(const CString& path);
    CString SaveToCatalog(const CString& folder, const CString& fileName);

    int m_nGuideVariant = 0;   // the arbitrary plane's guide: 0 plane with axes, 1 picture rectangle
    int m_nType = kAutoAxis;
    float m_fScale = 300.0f;
    float m_fScaleAround = 0.2f;
    float m_fScaleAlong = 20.0f;
    CVector3f m_vCenter;
    CVector3f m_vCylinderCenter;
    CVector3f m_vPlaneOrigin;
    CVector3f m_vAxis{0.0f, 0.0f, 1.0f};
    CVector3f m_vOrigin{1.0f, 0.0f, 0.0f};
    float m_fAspectRatio = 1.0f;
    CVector3f m_vNormal{0.0f, 0.0f, 1.0f};
    CVector3f m_vUp{0.0f, 1.0f, 0.0f};
    float m_fLatitudeScale = 0.2f;
    float m_fLongitudeScale = 0.2f;
    double m_dAxisOffset = 0.0;
    float m_fWidth = 10.0f;
    float m_fHeight = 10.0f;
    int m_bKeepAspect = 1;
    float m_fImageAspect = 1.0f;
    int m_bGuideStale = 1;

private:
    // A plane's two sides at one moment: the guide side the conversion toward the shader starts from and
    // the shader side.
    struct PlaneSides {
        double angles[4] = {};
        CVector3f center;
        float width = 0.0f, height = 0.0f;
        float scale = 0.0f, aspectRatio = 0.0f;
        CVector3f origin, normal, up;

        bool SameGuide(const PlaneSides& other) const;
    };
    PlaneSides CurrentPlaneSides() const;
    // Before a plane's conversion toward the shader: while the guide side is still the one the shader side
    // read gave, that shader side comes back as it was read (recomputing it moves its numbers by a rounding,
    // so every save without edits would change the file). True when it did.
    bool RestoreReadPlane();

    void SetDefaults();
    void WriteLines(CItemFileWriter& file);

    bool m_planeRead = false;   // m_readPlane holds the sides of the last plane read
    PlaneSides m_readPlane;
};

// The sub-folder of a texture-space type in the kind folder: "立方体", "平面", "円柱", "球" (parent: "立方体").
const char* TextureSpaceTypeFolder(int type);
