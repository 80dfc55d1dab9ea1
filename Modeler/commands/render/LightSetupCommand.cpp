#include "LightSetupCommand.h"

#include "CommandManager.h"
#include "DisplayList.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "RenderCatalogKinds.h"
#include "RenderLightProperty.h"

namespace {

constexpr int kPrompt = 51111;
constexpr const char* kStoneGroup = "石材";

bool IsFixed(const CRenderLightProperty& light)
{
    return light.type == LIGHT_AMBIENT || light.type == LIGHT_EYE;
}

}  // namespace

CLightSetupCommand::CLightSetupCommand(int id) : CStoneCommand(id)
{
    m_strCatalogGroup = kStoneGroup;
}

int CLightSetupCommand::OnCommand()
{
    ShowPrompt(kPrompt);
    m_strText1.Empty();
    m_strText2.Empty();
    CRenderLightSet chosen;
    if (RunBrowser(chosen)) ReplaceLights(chosen);
    chosen.DeleteLights();
    CCommandManager::EndCommand();
    return 0;
}

BOOL CLightSetupCommand::RunBrowser(CRenderLightSet& chosen)
{
    CRenderCatalogPanel_LightSet panel;
    panel.m_pOwner = this;
    // The set's editor is not offered: the catalogue only chooses.
    panel.m_bHideButtons = 1;
    if (panel.DoModal() != IDOK || panel.GetLightSet().lights.empty()) return FALSE;
    chosen.CopyFrom(panel.GetLightSet());
    // The lights change hands: the panel deletes only what it still holds.
    panel.GetLightSet().Reset();
    return TRUE;
}

void CLightSetupCommand::ReplaceLights(const CRenderLightSet& set)
{
    CDisplayList* list = GetDisplayList();
    if (!list) return;
    RemoveSceneLights();
    for (const CRenderLightProperty* light : set.lights)
        if (light) AddItemCopy(*light);
    if (m_pDoc) m_pDoc->SetModifiedFlag(TRUE);
    if (m_pView) m_pView->Invalidate();
}

void CLightSetupCommand::RemoveSceneLights()
{
    CDisplayList* list = GetDisplayList();
    if (!list) return;
    for (int index = list->GetLightCount() - 1; index >= 0; --index) {
        CRenderLightProperty* light = list->GetLight(index);
        if (!light || IsFixed(*light)) continue;
        light->HideGuide();
        if (light->id == m_nCurrentId) m_nCurrentId = -1;
        list->RemoveLight(light->id);
    }
}

int CLightSetupCommand::AddItemCopy(const CRenderLightProperty& light)
{
    CDisplayList* list = GetDisplayList();
    if (!list) return -1;
    auto* copy = new CRenderLightProperty(light);
    copy->enabled = 1;
    copy->selected = 0;
    copy->SetOwner(list);
    list->AddLight(copy);
    copy->UpdateGuide();
    SelectItem(copy->id);
    return copy->id;
}

CRenderLightProperty* CLightSetupCommand::GetCurrentItem()
{
    CDisplayList* list = GetDisplayList();
    return list && m_nCurrentId >= 0 ? list->FindLight(m_nCurrentId) : nullptr;
}

void CLightSetupCommand::SelectItem(int id)
{
    CDisplayList* list = GetDisplayList();
    if (!list) return;
    if (id != m_nCurrentId)
        if (CRenderLightProperty* previous = GetCurrentItem()) {
            previous->selected = 0;
            previous->UpdateGuide();
        }
    m_nCurrentId = id;
    if (CRenderLightProperty* current = GetCurrentItem()) {
        current->selected = 1;
        current->UpdateGuide();
    }
}
