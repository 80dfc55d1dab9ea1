#include "PartsListCommands.h"

#include "CommandManager.h"
#include "DlgAttributeItemLists.h"
#include "SystemSettings.h"
#include "DisplayList.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "PartsList.h"
#include "SheetStoneForm.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kRenumber = 37312;
constexpr const char* kNoParts = "部材がありません。";

}  // namespace

const char* const kPartsListDialogMissing = "部材表のダイアログはこの版ではまだ使えません。";

int CheckPartNumbering(CModelerDoc& document, int commandId)
{
    g_cPartsList.Build(document, commandId, 0);
    int first = 0;
    int second = 0;
    if (g_cPartsList.Check(1, 1, first, second, commandId)) return 1;
    AfxMessageBox(FormatString("%d番の部材を確認してください。", first).c_str(), MB_OK);
    g_cPartsList.Build(document, commandId, 1);
    AfxMessageBox(kPartsListDialogMissing, MB_OK);
    return 0;
}

int CPartsListEditCommand::OnCommand()
{
    if (m_pDoc) {
        g_cPartsList.Build(*m_pDoc, m_nID, 1);
        if (g_cPartsList.m_aRows.empty()) {
            AfxMessageBox(kNoParts, MB_OK);
        } else {
            if (m_nID == kRenumber) g_cPartsList.SortRows(*m_pDoc);
            ShowPrompt(kPromptPanel);
            AfxMessageBox(kPartsListDialogMissing, MB_OK);
            g_cPartsList.Clear();
            m_pDoc->GetDisplayList()->RemoveHits(nullptr);
            m_pDoc->SelectDefaultModel();
            m_pDoc->RedrawViews();
        }
    }
    CCommandManager::EndCommand();
    return 0;
}

int CPartsListColumnsCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    AfxMessageBox(kPartsListDialogMissing, MB_OK);
    CCommandManager::EndCommand();
    return 0;
}

int CStoneFormSheetCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    CSheetStoneForm sheet{UINT(m_nID)};
    CopyStoneForm(g_cPartsList, sheet.m_form);
    if (sheet.RunModal() == IDOK) {
        CopyStoneForm(sheet.m_form, g_cPartsList);
        for (int title : {5, 7, 10}) {
            CString& text = g_cPartsList.m_aCsvTitles[std::size_t(title)];
            text = WithVolumeWord(text, g_cPartsList.nSaisuu);
        }
    }
    CCommandManager::EndCommand();
    return 0;
}

int CCommand37301::OnCommand()
{
    ShowPrompt(kPromptPanel);
    CDlgAttributeItemLists panel;
    panel.m_format = g_cPartsList.m_attrFormat;
    panel.m_bPartNumInc = g_cSystemSettings.m_nPartNumInc;
    if (panel.DoModal() == IDOK) {
        g_cPartsList.m_attrFormat = panel.m_format;
        g_cSystemSettings.m_nPartNumInc = panel.m_bPartNumInc;
        if (!g_cPartsList.m_strAttrFile.IsEmpty()) g_cPartsList.m_attrFormat.WriteAttrFormat(g_cPartsList.m_strAttrFile);
    }
    CCommandManager::EndCommand();
    return 0;
}
