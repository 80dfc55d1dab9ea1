#include "commands/DecalEditCommand.h"

#include "LwRender/settings/DecalHolder.h"
#include "LwRender/settings/DecalPages.h"
#include "Lib/DisplayList.h"
#include "renderdata/RenderMaterialPropertyList.h"

CDecalEditCommand::CDecalEditCommand(int id) : CStoneAttributeCommand(id) {}

void CDecalEditCommand::WorkFor(CStoneAttributeCommand& owner)
{
    m_pDoc = owner.GetDocument();
    m_pView = owner.GetView();
}

CRenderMaterialPropertyList* CDecalEditCommand::GetMaterialList()
{
    return m_pMaterialList ? m_pMaterialList : CStoneAttributeCommand::GetMaterialList();
}

int CDecalEditCommand::EditDecal(CRenderMaterialProperty* material, const CRenderMaterialPropertyDecal* decal)
{
    if (m_pHolder) return 1;
    if (material && material != m_pMaterial.get()) SetMaterial(*material);
    BindMaterials(GetMaterialList(), GetDisplayList());
    m_nStartDecalId = m_pMaterial->decalId;
    m_nPreviewStartDecalId = m_decalPreview.decalId;
    m_pEdited = decal && m_pMaterial->GetDecalProperty() ? decal : nullptr;
    if (m_pEdited) {
        m_decal.TakeValues(*m_pEdited);
        m_decal.id = -1;
        if (m_nEditMode == kOwnColour) m_decal.colourDecalId = -2;
        if (m_nEditMode == kOnMaterialColour) m_decal.baseDecalId = -2;
        if (const CRenderMaterialPropertyColor* colour = m_pEdited->GetColorProperty()) m_color.CopyFrom(*colour);
    } else {
        m_decal.TakeValues(CRenderMaterialPropertyDecal());
        m_color.CopyFrom(CRenderMaterialPropertyColor());
    }
    if (const CRenderMaterialPropertyTextureSpace* space = m_decal.GetTextureSpaceProperty()) m_textureSpace.CopyFrom(*space);
    if (const CRenderMaterialPropertyTransparency* transparency = m_decal.GetTransparencyProperty())
        m_transparency.CopyFrom(*transparency);
    BindMaterials(GetMaterialList(), GetDisplayList());

    ShowNewHolder(new CRenderDecalHolder(this));
    return 1;
}

void CDecalEditCommand::PlaceDecal(CRenderMaterialProperty& material)
{
    material.decalId = &material == m_pMaterial.get() ? m_nStartDecalId : m_nPreviewStartDecalId;
    m_decal.owner = material.owner;
    if (m_pEdited && material.GetDecalProperty())
        material.SubstituteDecalProperty(m_pEdited, m_decal);
    else
        material.SetDecalProperty(m_decal, nullptr, 0);
    material.DestroyShader();
}

void CDecalEditCommand::PlaceEverywhere(int refresh)
{
    PlaceDecal(*m_pMaterial);
    PlaceDecal(m_decalPreview);
    if (refresh) RepaintHolderPreview();
}

void CDecalEditCommand::ApplyColor(int refresh)
{
    m_decal.ChangeDecalColour(m_color);
    m_colorPreview.ChangeColorProperty(m_color);
    m_colorPreview.DestroyShader();
    PlaceEverywhere(refresh);
}

void CDecalEditCommand::ApplyTextureSpace(int refresh)
{
    m_decal.ChangeTextureSpace(m_textureSpace);
    m_textureSpacePreview.ChangeTextureSpaceProperty(m_textureSpace);
    m_textureSpacePreview.DestroyShader();
    PlaceEverywhere(refresh);
}

void CDecalEditCommand::ApplyTransparency(int refresh)
{
    m_decal.ChangeTransparency(m_transparency);
    m_transparencyPreview.ChangeTransparencyProperty(m_transparency);
    m_transparencyPreview.DestroyShader();
    PlaceEverywhere(refresh);
}

int CDecalEditCommand::ApplyAll()
{
    ApplyColor(0);
    ApplyTextureSpace(0);
    ApplyTransparency(0);
    return m_pMaterial->UpdatePreviewShape();
}

void CDecalEditCommand::Apply()
{
    ApplyAll();
    if (m_pDecalPage) m_pDecalPage->ApplyDecalEdit();
}

void CDecalEditCommand::OnHolderClosed()
{
    m_pHolder = nullptr;
    if (m_pDecalPage) m_pDecalPage->EndDecalEdit();
}
