// CRenderMaterialPropertyBase: the render property of the material side (materials, decals, aspects).
//
// CRenderMaterialPropertyBaseDrag: the base of the five aspects of a material (colour, reflectance,
// transparency, bump, texture space): the renderer shader the aspect owns, an orientation frame kept as
// angles (the axis: first and second axis angle, azimuth and elevation; the reference direction: first and
// second reference angle), three guide sizes, and the guide shapes it shows in the 3D view while it is
// edited: the box of the auto-axis texture space, the cylinder of the cylindrical mapping and of simple
// wood, the sphere of the spherical mapping and the two plane guides of the arbitrary-plane mapping.
//
// A guide is shown as an annotation of the display list (its number is then not 0), or as the command's
// rubber-band feedback while it changes (number 0, in the rubber-band list). The frame operations keep axis and
// reference at right angles and turn the reference about the axis for the seal panels.
#pragma once

#include "Lib/BoxPrimitive.h"
#include "Lib/CylinderMappingGuide.h"
#include "Lib/PlaneMappingGuides.h"
#include "renderdata/RenderProperty.h"
#include "Lib/SphereMappingGuide.h"

class CGLViewport;

class CRenderMaterialPropertyBase : public CRenderProperty {
    DECLARE_DYNCREATE(CRenderMaterialPropertyBase)
public:
    CRenderMaterialPropertyBase() = default;
    explicit CRenderMaterialPropertyBase(CDisplayTables* list) : CRenderProperty(list) {}
    explicit CRenderMaterialPropertyBase(CRenderPropertyMapBase* ownerList) : CRenderProperty(ownerList) {}
    CRenderMaterialPropertyBase(const CRenderMaterialPropertyBase& other) : CRenderProperty(other) {}
};

class CRenderMaterialPropertyBaseDrag : public CRenderMaterialPropertyBase {
    DECLARE_DYNCREATE(CRenderMaterialPropertyBaseDrag)
public:
    // Both run Reset; the second keeps the display list.
    CRenderMaterialPropertyBaseDrag();
    explicit CRenderMaterialPropertyBaseDrag(CDisplayTables* list);
    // Copies (CopyFrom); the copy has use count 0, no shader, no drag and no hovered handle.
    CRenderMaterialPropertyBaseDrag(const CRenderMaterialPropertyBaseDrag& other);
    // Destroys the shader.
    ~CRenderMaterialPropertyBaseDrag() override;

    // The property fields, the four angles, the three sizes and the cylinder, sphere and plane guides; the
    // shader handle becomes 0.
    void CopyFrom(const CRenderMaterialPropertyBaseDrag& other);

    int IsEqual(const CRenderProperty& other) const override;
    CRenderProperty* Clone() const override;
    void DestroyShader() override;
    // The property's reset, then the angle and size defaults, no hovered handle, handle 0.
    void Reset() override;
    void ForgetShader() override;
    LtShader GetShader() const override;

    // The guide shape the aspect shows; null for none.
    virtual CPrimitive* GetGuideData();
    // The base answers 0.
    virtual int IsSameGuide(const CRenderMaterialPropertyBaseDrag& other) const;
    int IsDifferentGuide(const CRenderMaterialPropertyBaseDrag& other) const { return !IsSameGuide(other); }
    // The shader the material hangs on its renderer material.
    virtual LtShader GetMaterialShader() const;
    // The typed comparison of the kinds; 0 for aspects of different kinds.
    virtual int IsSame(const CRenderProperty& other) const;
    int IsDifferent(const CRenderProperty& other) const { return !IsSame(other); }

    // Guide display; each does nothing without a guide or a display list.
    // Registers the guide as an annotation when it is not yet one.
    void ShowGuide();
    void HideGuide();
    // Moves the guide from the annotations to the rubber bands, and back.
    void GuideToFeedback();
    void GuideFromFeedback();
    // The guide rebuilt and drawn as a rubber band over the view, with the kernel in model-coordinate mode, while it is
    // feedback.
    void DrawGuide(CGLViewport* view);

    // A drag of the guide's handle at window points of the view (the work-plane point under the pointer
    // and the line of sight through it): begun on the guide's hits under the pointer, moved while the
    // left button (flag 1) is down, ended at the release. Each answers 1, 0 without a guide that drags;
    // the caller then reads the new values back from the guide.
    int BeginGuideDrag(CGLViewport* view, int x, int y, const CIdArray& hits);
    int TrackGuide(CGLViewport* view, UINT flags, int x, int y);
    int EndGuideDrag(CGLViewport* view, UINT flags, int x, int y);
    // Without a drag: the handle the guide's hits under the pointer name (-1 for none) becomes the
    // hovered one, drawn highlighted, the one hovered before no longer; the hovered handle.
    int HoverGuide(CGLViewport* view, int x, int y, const CIdArray& hits);

    // The reference made perpendicular to the axis (or the axis to the reference); the angles normalised. 1.
    int AlignReferenceToAxis();
    int AlignAxisToReference();
    void SaveReferenceAngles();
    // The angle by which the reference has turned about the axis since SaveReferenceAngles.
    double GetReferenceRotation() const;
    // The saved reference turned about the axis by the angle; the angles not normalised.
    void RotateReference(double angle);

    double firstAxisAngle = 0.0;
    double secondAxisAngle = 270.0;
    double firstReferenceAngle = 0.0;
    double secondReferenceAngle = 0.0;
    double guideHeight = 100.0;
    double guideRadius = 100.0;
    double guideSize = 100.0;
    int dragging = 0;
    double savedReferenceAngles[2] = {0.0, 0.0};
    int hoveredHandle = -1;
    CBoxPrimitive boxGuide;
    CCylinderMappingGuide cylinderGuide;
    CSphereMappingGuide sphereGuide;
    CPlaneMappingGuide planeGuide;
    CPlaneRectangleGuide secondPlaneGuide;
    LtShader shader = nullptr;   // owned

protected:
    // Sets the angles and sizes to their defaults.
    void ResetFrame();
};

// The entry a lookup found, or when the map holds none the kind's stand-in default: one object for the
// program's life, so every pointer handed out stays valid (one shader may take it as two of its arguments).
template <class Kind>
Kind* FoundOrDefault(Kind* found)
{
    if (found)
        return found;
    static Kind* const fallback = new Kind;   // never destroyed, so never after the kit has gone
    return fallback;
}
