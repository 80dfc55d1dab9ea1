/*
 * Makes the processing drawings of the parts marked for output. OnCommand checks the part
 * numbering and the parts list, RunDialogs asks for paper and parts, and Generate cuts the chosen
 * rows into sheets and draws them one after another. The rows stay in the global g_cPartsList and
 * are passed on as plain pointers, so the list must not be rebuilt between collecting and drawing.
 * Paper choices live in members that are loaded on construction and saved on destruction.
 */
#include "PartsDrawingCommand.h"

#include "2D/CDr2dObj.h"
#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "CommandSettings.h"
#include "drawings/DlgPaperSize.h"
#include "drawings/DlgPartDrawingList.h"
#include "drawings/DlgPartDrawingOutput.h"
#include "stone/PartsList.h"
#include "PartsListCommands.h"
#include "drawings/ProcessingDrawing.h"
#include "2D/StoneFormDimensionSheet.h"
#include "shell/SystemSettings.h"
#include "drawings/ViewProjection.h"

#include <algorithm>

namespace {

constexpr int kPromptPanel = 20843;

}  // namespace

CPartsDrawingCommand::CPartsDrawingCommand(int id) : CModelCommand(id)
{
    CPartsDrawingCommand::LoadSettings();
}

CPartsDrawingCommand::~CPartsDrawingCommand()
{
    CPartsDrawingCommand::SaveSettings();
}

int CPartsDrawingCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Xsize", &m_dXsize}, {"Ysize", &m_dYsize}, {"Size", &m_nSize}, {"nDir", &m_nDir}});
    return 1;
}

int CPartsDrawingCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Xsize", &m_dXsize}, {"Ysize", &m_dYsize}, {"Size", &m_nSize}, {"nDir", &m_nDir}});
    return 1;
}

std::vector<CStoneAttr*> CPartsDrawingCommand::CollectRows()
{
    std::vector<CStoneAttr*> rows;
    for (const auto& row : g_cPartsList.m_aRows) {
        if (row->m_bOutput != 1) continue;
        CStoneAttr* pRow = row.get();
        // A row with a left part is represented by that part, which first takes over the row's
        // layout so that both are drawn from the same one.
        if (CStoneAttr* pVariant = row->m_pLeftPart) {
            pVariant->m_nLayoutKind = row->m_nLayoutKind;
            pVariant->m_pLayout = row->m_pLayout;
            pRow = pVariant;
        }
        rows.push_back(pRow);
    }
    // CutIntoSheets starts a new sheet at each change of part count or paper direction, so equal
    // rows must be neighbours. The stable sort keeps the list's order among them.
    std::stable_sort(rows.begin(), rows.end(), [](const CStoneAttr* a, const CStoneAttr* b) {
        const int la = SheetPartsCount(a->m_nDetailLayout), lb = SheetPartsCount(b->m_nDetailLayout);
        if (la != lb) return la < lb;
        return a->m_nDetailPaperDir < b->m_nDetailPaperDir;
    });
    return rows;
}

std::vector<CPartsDrawingCommand::Sheet> CPartsDrawingCommand::CutIntoSheets(const std::vector<CStoneAttr*>& rows)
{
    std::vector<Sheet> sheets;
    int filled = 0;
    for (CStoneAttr* pRow : rows) {
        const int parts = SheetPartsCount(pRow->m_nDetailLayout);
        const int dir = pRow->m_nDetailPaperDir;
        // A sheet takes only rows of its own part count and direction. With one direction and part
        // counts 1, 2, 2, 2 this gives three sheets: one row, two rows, then one row with a slot
        // left over.
        if (sheets.empty() || sheets.back().parts != parts || sheets.back().paperDir != dir || filled == parts) {
            sheets.push_back({parts, dir, {}});
            filled = 0;
        }
        sheets.back().slots[std::size_t(filled++)] = pRow;
    }
    return sheets;
}

// Cancel in any dialog returns 0. Another answer than OK in the list leads back to the paper size,
// and in the output dialog back to the list, as does an empty selection. The list and output
// dialogs are created once outside the loops, while the paper dialog is filled from the members
// each time.
int CPartsDrawingCommand::RunDialogs(std::vector<CStoneAttr*>& rows)
{
    CDlgPartDrawingList list;
    CDlgPartDrawingOutput output;
    for (;;) {
        CDlgPaperSize paper;
        paper.m_dWidth = m_dXsize;
        paper.m_dHeight = m_dYsize;
        // A stored preset outside the known range is brought to the nearest valid one before the
        // dialog uses it.
        paper.m_nPreset = std::clamp(m_nSize, 0, CDlgPaperSize::kCustomPreset);
        if (paper.DoModal() != IDOK) return 0;
        m_dXsize = paper.m_dWidth;
        m_dYsize = paper.m_dHeight;
        m_nSize = paper.m_nPreset;
        for (;;) {
            list.m_pDocument = m_pDoc;
            list.m_pView = m_pView;
            list.m_pCommand = this;
            const INT_PTR listed = list.DoModal();
            if (listed == IDCANCEL) return 0;
            if (listed != IDOK) break;
            // Collected anew on each pass, since the output marks may have changed in the list
            // dialog.
            rows = CollectRows();
            output.m_pRows = &rows;
            const INT_PTR confirmed = output.DoModal();
            if (confirmed == IDCANCEL) return 0;
            if (confirmed == IDOK && !rows.empty()) return 1;
        }
    }
}

void CPartsDrawingCommand::Generate(const std::vector<CStoneAttr*>& rows)
{
    CPartsList& s = g_cPartsList;
    GetCommandDocument()->SetDisplayFlags(0);
    g_cDr2dObj.SetInputUnit(g_cSystemSettings.m_nUnitType);
    // Text sizes, pen type, dimension settings and autosave are global and are changed for the
    // drawing, so they are copied here and put back after the loop. A failed sheet leaves the loop
    // with break rather than return, so that the restoring still runs.
    const double keptText[4] = {s.dHeight, s.dTxtSize, s.dTextWidth, s.dTextPich};
    const int keptPenType = g_cDr2dObj.m_nPenType;
    const tagDimAttr keptDimension = g_cDr2dObj.GetDimensionSettings();
    const int keptAutosave = g_cSystemSettings.m_nAutosaveValid;
    g_cDr2dObj.m_nPenType = kSheetPenType;
    g_cSystemSettings.m_nAutosaveValid = 0;
    m_nDir = 1;
    const int code = CDlgPaperSize::PaperCodeOf(m_nSize);
    int index = 0;
    for (const Sheet& sheet : CutIntoSheets(rows)) {
        m_nDir = sheet.paperDir;
        if (!MakeProcessingDrawings(m_pView, m_pDoc, GetCommandDocument()->GetDisplayList(), sheet.parts, code,
                                    m_dXsize, m_dYsize, sheet.slots.data(), sheet.paperDir, index++))
            break;
    }
    // With bDimSave set, the parts list's dimension style stays in force afterwards instead of the
    // settings kept above.
    g_cDr2dObj.SetDimensionSettings(s.bDimSave ? DimAttrOfStoneStyle(s.m_dimStyle) : keptDimension);
    s.dHeight = keptText[0], s.dTxtSize = keptText[1], s.dTextWidth = keptText[2], s.dTextPich = keptText[3];
    g_cDr2dObj.m_nPenType = keptPenType;
    g_cSystemSettings.m_nAutosaveValid = keptAutosave;
    GetCommandDocument()->SetDisplayFlags(1);
}

int CPartsDrawingCommand::OnCommand()
{
    if (m_pDoc && CheckPartNumbering(*GetCommandDocument(), m_nID)) {
        if (g_cPartsList.m_aRows.empty()) {
            // The list is built only to choose between the two messages: no parts at all, or parts
            // that still need numbers from the parts list command. Nothing is drawn in either
            // case.
            g_cPartsList.Build(*GetCommandDocument(), ID_STONE_PARTS_LIST_EDIT, 0);
            AfxMessageBox(g_cPartsList.m_aRows.empty()
                              ? "部材がありません"
                              : "部材がありません\n\n【部材一覧コマンド】 で番号を付与してください　　",
                          MB_OK);
        } else {
            const ModelSide side = FindModelSide(m_pDoc);
            if (side.view) {
                m_pView = side.view;
                ShowPrompt(kPromptPanel);
                std::vector<CStoneAttr*> rows;
                if (RunDialogs(rows)) Generate(rows);
            }
        }
    }
    // Reached on each path, drawn or not: the whole command runs inside this call and waits for no
    // picks.
    CCommandManager::EndCommand();
    return 0;
}
