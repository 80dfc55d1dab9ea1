/*
 * Fills the texture space panels with fields bound directly to one
 * CRenderMaterialPropertyTextureSpace, which Space() takes from m_pAspect. AddFrame gives the
 * plane, cylinder and sphere panels the same angles and centre, and their Describe methods add the
 * sizes. The `then` callbacks adjust dependent values after an edit, while a slider's press and
 * release open and close a guide edit on the owner.
 */
#include "LwRender/settings/TextureSpacePanels.h"

#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "LwRender/settings/RenderSettingsTarget.h"

void CRenderTextureSpaceCategory::OnSliderButtonDown(UINT, CPoint, CWnd*)
{
    if (m_pOwner) m_pOwner->BeginGuideEdit(0);
}

void CRenderTextureSpaceCategory::OnSliderButtonUp(UINT, CPoint, CWnd*)
{
    if (m_bLoaded && m_pOwner) m_pOwner->EndGuideEdit(0);
}

CRenderMaterialPropertyTextureSpace& CRenderTextureSpaceCategory::Space()
{
    // The cast is unchecked: m_pAspect must already point to a texture space property.
    return *static_cast<CRenderMaterialPropertyTextureSpace*>(m_pAspect);
}

void CRenderTextureSpaceCategory::Reguide()
{
    Space().UpdateGuide();
}

void CRenderTextureSpaceCategory::AddFrame()
{
    CRenderMaterialPropertyTextureSpace& space = Space();
    // An edit of the axis angles realigns the reference, and an edit of the reference angles
    // realigns the axis, so the pair just edited leads. The callbacks hold the property by
    // reference, so it must outlive them.
    const auto turnReference = [&space](double) { space.AlignReferenceToAxis(); };
    const auto turnAxis = [&space](double) { space.AlignAxisToReference(); };
    AddAngle(6004, &space.firstAxisAngle, 6006).then = turnReference;
    AddAngle(6005, &space.secondAxisAngle, 6007).then = turnReference;
    AddAngle(6008, &space.firstReferenceAngle, 6009).then = turnAxis;
    AddAngle(6011, &space.secondReferenceAngle, 6016).then = turnAxis;
    AddCoordinate(6017, &space.m_vCenter.x);
    AddCoordinate(6018, &space.m_vCenter.y);
    AddCoordinate(6019, &space.m_vCenter.z);
}

void CRenderMaterialCategory_TextureSpace_AutoAxis::Describe()
{
    AddNumber(6021, &Space().m_fScale, 0, 1000000);
}

void CRenderMaterialCategory_TextureSpace_ArbitraryPlane::Describe()
{
    CRenderMaterialPropertyTextureSpace& space = Space();
    AddFrame();
    // With the proportion kept, the other side follows; a side of 0 leaves no proportion to keep.
    AddCoordinate(6013, &space.m_fWidth).then = [&space](double before) {
        if (!space.m_bKeepAspect) return;
        // `before` is the old width. Width 4 and height 2 give 0.5, so a new width of 6 makes the
        // height 3.
        const double ratio = before > 0 ? space.m_fHeight / before : 0.0;
        space.m_fHeight = ratio > 0 ? float(ratio * space.m_fWidth) : 0.0f;
    };
    AddCoordinate(6010, &space.m_fHeight).then = [&space](double before) {
        if (!space.m_bKeepAspect) return;
        // Here the old height is divided by the unchanged width: with width 4, a height going from
        // 2 to 3 makes the width 6.
        const double ratio = space.m_fWidth > 0 ? before / space.m_fWidth : 0.0;
        space.m_fWidth = ratio > 0 ? float(space.m_fHeight / ratio) : 0.0f;
    };
    AddCheck(8034, &space.m_bKeepAspect);
}

void CRenderMaterialCategory_TextureSpace_Cylindrical::Describe()
{
    CRenderMaterialPropertyTextureSpace& space = Space();
    AddFrame();
    AddCoordinate(6013, &space.m_fScaleAround, 6014);
    AddCoordinate(6010, &space.m_fScaleAlong);
    AddCoordinate(8023, &space.m_dAxisOffset);
    AddFreeNumber(8035, &space.guideRadius);
}

void CRenderMaterialCategory_TextureSpace_Spherical::Describe()
{
    CRenderMaterialPropertyTextureSpace& space = Space();
    AddFrame();
    AddCoordinate(6013, &space.m_fLongitudeScale, 6014);
    AddCoordinate(6010, &space.m_fLatitudeScale, 6028);
    AddFreeNumber(8035, &space.guideRadius);
}
