/*
 * Runs the dialogs that work on the shared g_cPartsList and carries their results into the model
 * as kernel command text, or back into the list's settings. Each OnCommand runs its dialog modally
 * and ends with EndCommand, also after a cancel. CheckPartNumbering is a step for other commands
 * and does not end them; it leaves g_cPartsList built, so the caller can read the rows straight
 * after a result of 1. FirstShellOf supplies the body and shell numbers that every written row is
 * addressed by.
 */
#include "PartsListCommands.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "panels/DlgAttributeItemLists.h"
#include "drawings/DlgPartsList.h"
#include "drawings/DlgTableColumns.h"
#include "Lib/Id.h"
#include "Lib/InfModel.h"
#include "Lib/Shell.h"
#include "shell/SystemSettings.h"
#include "Lib/DisplayList.h"
#include "MessageService.h"
#include "stone/PartsList.h"
#include "panels/SheetStoneForm.h"
#include "StoneAttributeText.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr const char* kNoParts = "部材がありません。";
// A row whose texts the kernel cannot hold (a NUL byte or broken UTF-8) keeps the model's values.
constexpr const char* kUnwritableRow = "%d番の部材の名称・材質・仕上げ・ユーザー項目に使えない文字があります。";

}  // namespace

namespace {

// The kernel's body and shell numbers of the row's first shell; false without one.
bool FirstShellOf(const CStoneAttr& row, int& body, int& shell)
{
    // A row without a first shell has no kernel address; the callers then leave it out of the
    // command text.
    if (row.m_aShells.empty() || !row.m_aShells.front()) return false;
    CId id;
    row.m_aShells.front()->GetId(id);
    body = id.body;
    shell = id.entity;
    return true;
}

// The folder of the project the model lies in, else the data folder; with a closing separator.
CString ProjectFolderOf(const ICommandDocument& document)
{
    CString folder;
    const CInfModel* pInfo = document.GetInfModel();
    // An empty folder counts as no folder. If the data folder is empty too, no separator is added,
    // because a lone "/" would mean the root directory.
    if (!pInfo || !pInfo->GetDocumentFolder(folder) || folder.IsEmpty()) folder = g_cSystemSettings.m_strDataFolder;
    if (!folder.IsEmpty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

}  // namespace

int CheckPartNumbering(ICommandDocument& document, int commandId)
{
    g_cPartsList.Build(document, commandId, 0);
    int first = 0;
    int second = 0;
    if (g_cPartsList.Check(1, 1, first, second, commandId)) return 1;
    AfxMessageBox(FormatString("%d番の部材を確認してください。", first).c_str(), MB_OK);
    // The dialog edits the rows of g_cPartsList in place, so the list must not be built again
    // between DoModal and the loop that reads the numbers.
    g_cPartsList.Build(document, commandId, 1);
    CCommandManager::ShowPrompt(kPromptPanel);
    CDlgPartsList dialog(1539);
    dialog.m_pMirror = document.GetDisplayList();
    if (dialog.DoModal() != IDOK) return 0;
    CString text;
    // Each row adds one statement to a single text: body 3, shell 7 and number 12 give
    // "#S{SH[3,7]} #K{12} $SetSStoneNo". The closing ";" is added once, at the send.
    for (const auto& row : g_cPartsList.m_aRows) {
        int body = 0, shell = 0;
        if (FirstShellOf(*row, body, shell))
            text += FormatString("#S{SH[%d,%d]} #K{%d} $SetSStoneNo", body, shell, row->m_nNumber);
    }
    if (!text.IsEmpty()) document.ExecuteCommand(text + ";", 1, LPARAM(commandId));
    // The rows are read again from the model, so the caller sees the numbers as they were written.
    g_cPartsList.Build(document, commandId, 1);
    g_cPartsList.Check(0, 1, first, second, commandId);
    return 1;
}

int CPartsListEditCommand::OnCommand()
{
    if (m_pDoc) {
        g_cPartsList.Build(*GetCommandDocument(), m_nID, 1);
        if (g_cPartsList.m_aRows.empty()) {
            AfxMessageBox(kNoParts, MB_OK);
        } else {
            // Sorting comes before the dialog opens, so the user sees and confirms the new order.
            if (m_nID == ID_STONE_RENUMBER) g_cPartsList.SortRows(*GetCommandDocument());
            ShowPrompt(kPromptPanel);
            CDlgPartsList dialog(1618);
            dialog.m_pMirror = GetCommandDocument()->GetDisplayList();
            dialog.m_nMode = m_nID;
            dialog.m_pDocument = m_pDoc;
            if (m_nID != ID_STONE_RENUMBER) {
                dialog.m_bNumbering = 1;
                dialog.m_strFolder = ProjectFolderOf(*GetCommandDocument());
            }
            // Edits reach the model only through the text built here. After a cancel they vanish
            // with the Clear below.
            if (dialog.DoModal() == IDOK) {
                CString text;
                for (const auto& row : g_cPartsList.m_aRows) {
                    int body = 0, shell = 0;
                    if (!FirstShellOf(*row, body, shell)) continue;
                    // A row whose text cannot be built is reported by its number and skipped; the
                    // remaining rows are still sent.
                    if (const std::optional<CString> attributes =
                            ShellAttributeText(body, shell, *row, row->m_nLayer, true))
                        text += *attributes + " ";
                    else
                        AfxMessageBox(FormatString(kUnwritableRow, row->m_nNumber).c_str(), MB_OK);
                }
                if (!text.IsEmpty()) SendCommandText(text, 1);
            }
            // This clean-up runs after OK and cancel alike. The rows are usable only from Build up
            // to this point.
            g_cPartsList.Clear();
            GetCommandDocument()->GetDisplayList()->RemoveHits(nullptr);
            GetCommandDocument()->SelectDefaultModel();
            GetCommandDocument()->RedrawViews();
        }
    }
    CCommandManager::EndCommand();
    return 0;
}

int CPartsListColumnsCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    CDlgTableColumns dialog;
    dialog.DoModal();
    CCommandManager::EndCommand();
    return 0;
}

int CStoneFormSheetCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    CSheetStoneForm sheet{UINT(m_nID)};
    // The sheet edits its own copy, so a cancel leaves the list's settings untouched.
    CopyStoneForm(g_cPartsList, sheet.m_form);
    if (sheet.RunModal() == IDOK) {
        CopyStoneForm(sheet.m_form, g_cPartsList);
        // The settings are copied back first, because the titles are made from the list's nSaisuu
        // as it stands after OK.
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
        // Without a file name the accepted format stays in g_cPartsList only, and nothing is
        // written to disk.
        if (!g_cPartsList.m_strAttrFile.IsEmpty()) g_cPartsList.m_attrFormat.WriteAttrFormat(g_cPartsList.m_strAttrFile);
    }
    CCommandManager::EndCommand();
    return 0;
}
