#include "StoneAttributeCommand.h"

#include "ModelerApp.h"
#include "RenderMaterialPropertyList.h"

namespace {

constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kShellClasses = 12;
constexpr int kFaceClasses = 6;
constexpr int kBodyPrompt = 20785;
constexpr int kShellPrompt = 20786;
constexpr int kFacePrompt = 20787;

}  // namespace

CStoneAttributeCommand::CStoneAttributeCommand(int id) : CStoneCommand(id)
{
    m_pArg = &m_arg;
}

CPickArgument* CStoneAttributeCommand::GetArgument(int)
{
    return &m_arg;
}

int CStoneAttributeCommand::OnDocumentChanged(int code)
{
    switch (code) {
    case kBodyMode: m_arg.SetKind(kBodyPicks, 0, m_arg.GetMultiple()); break;
    case kShellMode:
        m_arg.SetKind(kShellPicks, 0, m_arg.GetMultiple());
        m_arg.SetMask(kShellClasses);
        break;
    case kFaceMode:
        m_arg.SetKind(kFacePicks, 0, m_arg.GetMultiple());
        m_arg.SetMask(kFaceClasses);
        break;
    default: break;
    }
    if (code == kBodyMode || code == kShellMode || code == kFaceMode) m_arg.SetFlags(GetPickOption());
    ResetArguments();
    return 1;
}

void CStoneAttributeCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        m_strText1.Empty();
        m_strText2.Empty();
        OnPicked();
        return;
    }
    if (m_nStep != 0) return;
    SetCurrentArgument(&m_arg);
    switch (m_arg.GetKind()) {
    case kBodyPicks: ShowPrompt(kBodyPrompt); break;
    case kShellPicks: ShowPrompt(kShellPrompt); break;
    case kFacePicks: ShowPrompt(kFacePrompt); break;
    default: break;
    }
}

int CStoneAttributeCommand::OnPicked()
{
    return 1;
}

void CStoneAttributeCommand::SetMaterial(const CRenderMaterialProperty& material)
{
    auto copy = std::make_unique<CRenderMaterialProperty>(material);
    copy->owner = m_pMaterial->owner;
    copy->displayList = m_pMaterial->displayList;
    m_pMaterial = std::move(copy);
}

void CStoneAttributeCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
}

void CStoneAttributeCommand::BindMaterials(CRenderMaterialPropertyList* list, CDisplayTables* displayList)
{
    for (CRenderProperty* property :
         std::initializer_list<CRenderProperty*>{m_pMaterial.get(), &m_bump, &m_color, &m_reflectance, &m_textureSpace,
                                                 &m_transparency, &m_decal, &m_colorPreview, &m_bumpPreview,
                                                 &m_reflectancePreview, &m_textureSpacePreview, &m_transparencyPreview,
                                                 &m_decalPreview}) {
        property->owner = list;
        property->displayList = displayList;
    }
}

void CStoneAttributeCommand::DropMaterialShaders(CRenderMaterialProperty& preview)
{
    // A material's shader is made once: the next render makes it again from the new aspect.
    m_pMaterial->DestroyShader();
    preview.DestroyShader();
}

void CStoneAttributeCommand::ApplyBump(int refresh)
{
    m_pMaterial->ChangeBumpProperty(m_bump);
    m_bumpPreview.ChangeBumpProperty(m_bump);
    DropMaterialShaders(m_bumpPreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyColor(int refresh)
{
    m_pMaterial->ChangeColorProperty(m_color);
    m_colorPreview.ChangeColorProperty(m_color);
    DropMaterialShaders(m_colorPreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyReflectance(int refresh)
{
    m_pMaterial->ChangeReflectanceProperty(m_reflectance);
    m_reflectancePreview.ChangeReflectanceProperty(m_reflectance);
    DropMaterialShaders(m_reflectancePreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyTextureSpace(int refresh)
{
    m_pMaterial->ChangeTextureSpaceProperty(m_textureSpace);
    m_textureSpacePreview.ChangeTextureSpaceProperty(m_textureSpace);
    DropMaterialShaders(m_textureSpacePreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyTransparency(int refresh)
{
    m_pMaterial->ChangeTransparencyProperty(m_transparency);
    m_transparencyPreview.ChangeTransparencyProperty(m_transparency);
    DropMaterialShaders(m_transparencyPreview);
    if (refresh) RepaintHolderPreview();
}

int CStoneAttributeCommand::ApplyAll()
{
    ApplyBump(0);
    ApplyColor(0);
    ApplyReflectance(0);
    ApplyTextureSpace(0);
    ApplyTransparency(0);
    return m_pMaterial->UpdatePreviewShape();
}
