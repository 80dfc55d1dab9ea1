#include "LightSetupCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Controls.h"
#include "Lib/DisplayList.h"
#include "LwRender/settings/LightHolder.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "RenderItemRows.h"
#include "renderdata/RenderLightProperty.h"

namespace {

constexpr int kPrompt = 51111;
constexpr const char* kStoneGroup = "石材";
constexpr int kLightGuideSwitch = 19;
// The pick group words of a light guide's handles.
constexpr int kPositionHandle = 1;
constexpr int kTargetHandle = 2;

bool IsFixed(const CRenderLightProperty& light)
{
    return light.type == LIGHT_AMBIENT || light.type == LIGHT_EYE;
}

bool IsUserLight(const CRenderLightProperty& light)
{
    return !IsFixed(light);
}

bool HasTarget(const CRenderLightProperty& light)
{
    return light.type == LIGHT_DISTANT || light.type == LIGHT_SPOT;
}

bool IsPlaced(const CRenderLightProperty& light)
{
    return HasTarget(light) || light.type == LIGHT_POINT;
}

}  // namespace

CLightSetupCommand::CLightSetupCommand(int id) : CSceneItemCommand(id)
{
    m_strCatalogGroup = kStoneGroup;
}

CLightSetupCommand::~CLightSetupCommand()
{
    // The holder goes without opening the catalogue again.
    if (m_pLightHolder) {
        m_pLightHolder->m_pOwner = nullptr;
        m_pLightHolder->SetCommand(nullptr);
        m_pLightHolder->DestroyWindow();
    }
}

int CLightSetupCommand::OnCommand()
{
    m_strText1.Empty();
    m_strText2.Empty();
    if (m_pLightHolder) return 1;
    m_nCurrentId = -1;
    SaveLights();
    if (!OpenLightSetup()) EndSetup();
    return 0;
}

BOOL CLightSetupCommand::OpenLightSetup()
{
    if (m_pLightHolder) return TRUE;
    for (;;) {
        ShowPrompt(kPrompt);
        CRenderLightSet chosen;
        const BrowserEnd end = RunBrowser(chosen);
        ShowPrompt(0);
        if (end == kBrowserEdit && chosen.lights.empty()) continue;
        if (end == kBrowserCancel) RestoreLights();
        else if (!chosen.lights.empty()) ReplaceLights(chosen);
        chosen.DeleteLights();
        if (end == kBrowserEdit || end == kBrowserCreate) {
            OpenHolder();
            return TRUE;
        }
        m_savedLights.clear();
        return FALSE;
    }
}

CLightSetupCommand::BrowserEnd CLightSetupCommand::RunBrowser(CRenderLightSet& chosen)
{
    CRenderCatalogPanel_LightSet panel;
    panel.m_pOwner = this;
    if (panel.DoModal() != IDOK) return kBrowserCancel;
    const BrowserEnd end = panel.m_bCreateRequested ? kBrowserCreate
                           : panel.m_bEditRequested ? kBrowserEdit
                                                    : kBrowserOk;
    if (end == kBrowserCreate || panel.GetLightSet().lights.empty()) return end;
    chosen.CopyFrom(panel.GetLightSet());
    // The lights change hands: the panel deletes only what it still holds.
    panel.GetLightSet().Reset();
    return end;
}

void CLightSetupCommand::OpenHolder()
{
    ShowGuideSwitch(kLightGuideSwitch);
    if (CDisplayList* list = GetDisplayList())
        for (int index = 0; index < list->GetLightCount(); ++index)
            if (CRenderLightProperty* light = list->GetLight(index)) {
                light->SetOwner(list);
                light->UpdateGuide();
                light->ShowGuide();
            }
    if (m_pView) GetCommandView()->Invalidate();
    CreateHolder();
}

void CLightSetupCommand::CreateHolder()
{
    auto* holder = new CRenderLightHolder;
    holder->SetCommand(this);
    m_pLightHolder = ShowNewHolder(holder) ? holder : nullptr;
}

void CLightSetupCommand::OnHolderClosed()
{
    HoverHandle(-1, 0);
    ShowDragCursor(false);
    m_pHolder = nullptr;
    m_pLightHolder = nullptr;
    if (m_pView) GetCommandView()->Invalidate();
    m_nCurrentId = -1;
    if (!OpenLightSetup()) EndSetup();
}

void CLightSetupCommand::HideLightGuides()
{
    HoverHandle(-1, 0);
    ShowDragCursor(false);
    if (CDisplayList* list = GetDisplayList())
        for (int index = 0; index < list->GetLightCount(); ++index)
            if (CRenderLightProperty* light = list->GetLight(index)) light->HideGuide();
    RestoreGuideSwitch();
    if (m_pView) GetCommandView()->Invalidate();
}

void CLightSetupCommand::EndSetup()
{
    HideLightGuides();
    CCommandManager::EndCommand();
}

void CLightSetupCommand::OnCancel()
{
    HideLightGuides();
    // The holder's close brings the catalogue back once more before the command ends.
    if (m_pLightHolder && m_pLightHolder->m_hWnd) m_pLightHolder->SendMessage(WM_CLOSE);
    CStoneCommand::OnCancel();
}

void CLightSetupCommand::SaveLights()
{
    m_savedLights.clear();
    if (CDisplayList* list = GetDisplayList())
        for (int index = 0; index < list->GetLightCount(); ++index)
            if (const CRenderLightProperty* light = list->GetLight(index); light && !IsFixed(*light))
                m_savedLights.push_back(std::make_unique<CRenderLightProperty>(*light));
}

void CLightSetupCommand::RestoreLights()
{
    RemoveSceneLights();
    for (const auto& light : m_savedLights) AddItemCopy(*light);
}

void CLightSetupCommand::ReplaceLights(const CRenderLightSet& set)
{
    CDisplayList* list = GetDisplayList();
    if (!list) return;
    RemoveSceneLights();
    for (const CRenderLightProperty* light : set.lights)
        if (light) AddItemCopy(*light);
    MarkModified();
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

int CLightSetupCommand::AddItem(int type, const CString& name)
{
    CRenderLightProperty light;
    light.type = type == LIGHT_DISTANT || type == LIGHT_SPOT ? type : LIGHT_POINT;
    light.Reset();
    if (!name.IsEmpty()) light.name = name;
    // A distant light shines from its location to its target: both at the origin it would have no direction.
    if (light.type == LIGHT_DISTANT) light.location = DefaultSunLocation();
    const int id = AddItemCopy(light);
    MarkModified();
    return id;
}

void CLightSetupCommand::SelectItem(int id, BOOL fromList)
{
    CDisplayList* list = GetDisplayList();
    if (!list) return;
    int upToDate = 0, hasImage = 0;
    const bool changed = id != m_nCurrentId;
    if (changed)
        if (CRenderLightProperty* previous = GetCurrentItem()) {
            if (m_pLightHolder) m_pLightHolder->UpdateFromLight(TRUE);
            previous->selected = 0;
            previous->UpdateGuide();
            upToDate = previous->previewUpToDate;
            hasImage = previous->previewHasImage;
        }
    m_nCurrentId = id;
    if (CRenderLightProperty* current = GetCurrentItem()) {
        current->selected = 1;
        current->UpdateGuide();
        if (changed) {
            current->previewUpToDate = upToDate;
            current->previewHasImage = hasImage;
        }
        if (m_pLightHolder) {
            if (fromList) m_pLightHolder->RefreshList();
            m_pLightHolder->UpdateFromLight(FALSE);
            m_pLightHolder->ClearPreview();
        }
    }
    if (m_pView) GetCommandView()->Invalidate();
}

int CLightSetupCommand::DeleteSelectedItem(CListCtrl& list)
{
    const int row = DeleteSelectedRow(list, IsUserLight);
    if (row < 0) return 0;
    const int next = row > 0 ? row - 1 : 0;
    if (next < list.GetItemCount()) SelectItem(int(list.GetItemData(next)), TRUE);
    MarkModified();
    return 1;
}

void CLightSetupCommand::ToggleItemOn(CListCtrl& list)
{
    CRenderLightProperty* light = ToggleSelectedRow(list);
    if (!light) return;
    light->DestroyShader();
    SettingsChanged();
}

void CLightSetupCommand::SettingsChanged()
{
    if (m_pLightHolder) m_pLightHolder->ClearPreview();
    GetPreviewScene();
    MarkModified();
}

std::vector<CRenderLightProperty*>* CLightSetupCommand::GetPreviewScene()
{
    m_previewScene.clear();
    m_previewCopies.clear();
    if (CDisplayList* list = GetDisplayList())
        for (int index = 0; index < list->GetLightCount(); ++index)
            if (const CRenderLightProperty* light = list->GetLight(index); light && light->enabled) {
                auto copy = std::make_unique<CRenderLightProperty>(*light);
                copy->MoveSpotTargetToOrigin();
                m_previewScene.push_back(copy.get());
                m_previewCopies.push_back(std::move(copy));
            }
    return &m_previewScene;
}

int CLightSetupCommand::CollectItems(CRenderLightSet& set)
{
    int added = 0;
    if (CDisplayList* list = GetDisplayList())
        for (int index = 0; index < list->GetLightCount(); ++index)
            if (const CRenderLightProperty* light = list->GetLight(index)) {
                set.Append(new CRenderLightProperty(*light));
                ++added;
            }
    return added;
}

// ---- the holder on demand and the drag of the handles -------------------------------------------------------

int CLightSetupCommand::ToggleParamSheet()
{
    // The holder forgets its window when it closes, so one that is kept has it.
    if (!m_pLightHolder)
        CreateHolder();
    else
        m_pLightHolder->ShowWindow(SW_SHOW);
    return 0;
}

CRenderLightProperty* CLightSetupCommand::HandleUnder(int x, int y, int& part)
{
    part = 0;
    CRenderLightProperty* light = ItemUnder(
        x, y, [](int group) { return group == kPositionHandle || group == kTargetHandle; }, &part);
    if (!light || !IsPlaced(*light) || (part == kTargetHandle && !HasTarget(*light))) return nullptr;
    return light;
}

int CLightSetupCommand::OnLButtonDown(int x, int y)
{
    if (!m_pLightHolder) return 1;
    int part = 0;
    CRenderLightProperty* light = HandleUnder(x, y, part);
    if (!light) return 1;
    // The dragged guide is the feedback, unlit; the cursor stays the handle's.
    if (CDisplayList* list = GetDisplayList())
        if (CRenderLightProperty* lit = list->FindLight(m_nHoveredId)) lit->LightHandle(0);
    m_nHoveredGroup = 0;
    SelectItem(light->id, FALSE);
    m_bDragPosition = part == kPositionHandle;
    BeginItemDrag(m_bDragPosition ? light->location : light->target);
    return 1;
}

void CLightSetupCommand::OnMouseMove(int flags, int x, int y)
{
    if (!m_bItemDrag && !(flags & MK_LBUTTON)) {
        int part = 0;
        CRenderLightProperty* light = m_pLightHolder ? HandleUnder(x, y, part) : nullptr;
        HoverHandle(light ? light->id : -1, light ? part : 0);
        ShowDragCursor(light != nullptr);
    }
    CSceneItemCommand::OnMouseMove(flags, x, y);
}

void CLightSetupCommand::HoverHandle(int id, int group)
{
    if (id == m_nHoveredId && group == m_nHoveredGroup) return;
    if (CDisplayList* list = GetDisplayList()) {
        if (CRenderLightProperty* before = list->FindLight(m_nHoveredId)) before->LightHandle(0);
        if (CRenderLightProperty* now = list->FindLight(id)) now->LightHandle(group);
    }
    m_nHoveredId = id;
    m_nHoveredGroup = group;
    if (m_pView) GetCommandView()->Redraw();
}

void CLightSetupCommand::MoveDraggedPoint(const CCoord& place)
{
    CRenderLightProperty* light = GetCurrentItem();
    if (!light) return;
    (m_bDragPosition ? light->location : light->target) = place;
    light->UpdateGuide();
}

void CLightSetupCommand::OnItemDropped()
{
    if (CRenderLightProperty* light = GetCurrentItem()) light->DestroyShader();
    if (m_pLightHolder) m_pLightHolder->UpdateFromLight(FALSE);
    SettingsChanged();
}

void CLightSetupCommand::HideGuideFeedback()
{
    DrawDragFeedback();
}

void CLightSetupCommand::ShowGuideFeedback()
{
    DrawDragFeedback();
}

void CLightSetupCommand::DrawDragFeedback()
{
    const CRenderLightProperty* light = GetCurrentItem();
    if (light && IsPlaced(*light)) DrawItemDrag(m_pView);
}
