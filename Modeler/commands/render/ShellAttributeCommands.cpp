/*
 * Turns the choices made in a material dialog into attribute texts and runs them together.
 * OnCommand is shared by both commands and leaves the difference to the virtual RunList: the base
 * reads the changed rows of shells or groups, the derived class walks the live bodies and looks
 * for replaced materials. Both enter a material in the document's list first, since the texts
 * carry its index there. Texts are run only when RunList returns TRUE.
 */
#include "ShellAttributeCommands.h"

#include "framework/CommandManager.h"
#include "CommandSettings.h"
#include "Lib/DisplayList.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "Lib/Loop.h"
#include "LwRender/settings/MaterialListDialogs.h"
#include "Lib/MirrorBody.h"
#include "shell/ModelerAppServices.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "Lib/Shell.h"

namespace {

constexpr int kAllPickModes = 7;
constexpr int kBodyMode = 1;
constexpr int kListPrompt = 51107;
constexpr int kReplacePrompt = 51108;

}  // namespace

CShellAttributeCommand::CShellAttributeCommand(int id) : CStoneMaterialCommand(id)
{
    // During construction and destruction a virtual call reaches this class's own version, so an
    // override in a derived class would not take part in loading or saving.
    LoadSettings();
}

CShellAttributeCommand::~CShellAttributeCommand()
{
    SaveSettings();
}

int CShellAttributeCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Shell Mode", &m_nShellMode}});
    return 1;
}

int CShellAttributeCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Shell Mode", &m_nShellMode}});
    return 1;
}

int CShellAttributeCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kAllPickModes, kBodyMode);
    ShowPrompt(m_nID == 37052 ? kReplacePrompt : kListPrompt);
    if (CRenderMaterialPropertyList* materials = GetMaterialList()) BindMaterials(materials, GetDisplayList());
    std::vector<CString> texts;
    // Without a display list neither dialog opens, which is why the replacing RunList uses its
    // list unchecked. The command ends here whatever the outcome.
    if (GetDisplayList() && RunList(texts)) RunAssignment(texts);
    CCommandManager::EndCommand();
    return 0;
}

int CShellAttributeCommand::Enter(CRenderMaterialProperty& material)
{
    CRenderMaterialPropertyList* materials = GetMaterialList();
    return materials ? materials->Add(material) : -1;
}

BOOL CShellAttributeCommand::RunList(std::vector<CString>& texts)
{
    CDlgMaterialAssign dialog;
    dialog.m_pOwner = this;
    dialog.m_nMode = m_nShellMode;
    if (dialog.DoModal() != IDOK) return FALSE;
    if (dialog.m_nMode) {
        for (const auto& row : dialog.m_shellRows) {
            if (!row->changed) continue;
            const int index = Enter(*row->material);
            // A material that could not be entered skips its row, while a failure to add texts
            // gives up the whole run, so no partial set is assigned.
            if (index >= 0 && !AddShellTexts(texts, row->shell->bodyNumber, row->shell->key, index, row->material->name))
                return FALSE;
        }
    } else {
        // Rows switched to groups since the last run are all assigned again.
        const bool all = dialog.m_nMode != m_nShellMode;
        // With a stored mode of 1 and the dialog left in mode 0, all is true and unchanged rows
        // are taken too.
        for (const auto& row : dialog.m_groupRows) {
            if (!row->changed && !all) continue;
            const int index = Enter(*row->material);
            if (index >= 0 && !AddBodyTexts(texts, row->group->key, index, row->material->name)) return FALSE;
        }
    }
    // Stored only now, because the comparison above needs the mode of the last run; a cancelled or
    // failed list leaves it alone.
    m_nShellMode = dialog.m_nMode;
    return TRUE;
}

CShellAttribute2Command::CShellAttribute2Command(int id) : CShellAttributeCommand(id) {}

BOOL CShellAttribute2Command::RunList(std::vector<CString>& texts)
{
    CMaterialReplaceDialog dialog;
    dialog.m_pOwner = this;
    if (dialog.DoModal() != IDOK) return FALSE;
    CDisplayList* list = GetDisplayList();
    CRenderMaterialPropertyList* materials = GetMaterialList();
    if (!materials) return FALSE;
    for (int number : LiveBodyNumbers()) {
        const auto* body = dynamic_cast<const CBody*>(list->FindElement(ELEM_BODY, number, 0));
        if (!body) continue;
        for (CElement* element : body->shells.Elements()) {
            // The loop filed under the shell's own key tells which material the shell has; a shell
            // without that loop, or with material number -1, is passed over.
            const auto* loop = dynamic_cast<const CLoop*>(list->FindElement(ELEM_LOOP, number, element->key));
            if (!loop || loop->materialNumber == -1) continue;
            const CRenderMaterialProperty* material = materials->FindMaterial(loop->materialNumber);
            if (!material) continue;
            // The replacement is a copy held here, so it does not depend on the material list that
            // Enter adds to.
            std::optional<CRenderMaterialProperty> replacement = dialog.FindReplacement(*material);
            if (!replacement) continue;
            const int index = Enter(*replacement);
            if (index >= 0 && !AddShellTexts(texts, number, element->key, index, replacement->name)) return FALSE;
        }
    }
    return TRUE;
}
