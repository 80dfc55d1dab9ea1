/*
 * Leads from the numbering check through four modal pages to one generated drawing, and then takes
 * back what the drawing did to the kernel model. Generate hands this object to
 * MakePresentationDrawing as its IPartsSeparation, through which the generator can reach
 * SeparateShells and RestoreShells while it works. Those two share the moved flag and two history
 * positions, each kept as a stage and a step. The paper settings are loaded by the constructor,
 * changed by the first page and saved by the destructor.
 */
#include "PresentationDrawingCommand.h"

#include "2D/CDr2dObj.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "CommandSettings.h"
#include "Lib/DisplayList.h"
#include "drawings/DlgPresentationGroups.h"
#include "drawings/DlgPresentationPages.h"
#include "2D/Dr2dHost.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/MirrorBody.h"
#include "stone/PartsList.h"
#include "PartsListCommands.h"
#include "drawings/ProcessingDrawing.h"
#include "shell/SystemSettings.h"
#include "shell/TopologyView.h"

namespace {

constexpr int kPromptPanel = 20843;

}  // namespace

CPresentationDrawingCommand::CPresentationDrawingCommand(int id) : CModelCommand(id)
{
    // The qualified name fixes the call to this class's version; virtual dispatch inside a
    // constructor would not reach a further derived override either.
    CPresentationDrawingCommand::LoadSettings();
}

CPresentationDrawingCommand::~CPresentationDrawingCommand()
{
    // Settings are saved whenever the object goes away. A paper size accepted on page 1 is
    // therefore kept even if a later page is cancelled.
    CPresentationDrawingCommand::SaveSettings();
}

int CPresentationDrawingCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Xsize", &m_dXsize}, {"Ysize", &m_dYsize}, {"Type", &m_nType}, {"Size", &m_nSize},
                                   {"bSeparate", &m_bSeparate}});
    return 1;
}

int CPresentationDrawingCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Xsize", &m_dXsize}, {"Ysize", &m_dYsize}, {"Type", &m_nType}, {"Size", &m_nSize},
                                    {"bSeparate", &m_bSeparate}});
    return 1;
}

int CPresentationDrawingCommand::RunPages()
{
    // The dialog objects live outside the loop, so going back and forth reopens the same objects
    // with the members they hold.
    CDlgPresentationPaper paper;
    CDlgPresentationViews views;
    CDlgGroupSelect groups;
    CDlgPartsTablePage table;
    groups.m_pMirror = GetCommandDocument()->GetDisplayList();
    table.m_pMirror = GetCommandDocument()->GetDisplayList();
    table.m_pDocument = m_pDoc;
    table.m_pView = m_pView;
    int page = 1;
    while (page <= 4) {
        int result = IDCANCEL;
        switch (page) {
        case 1:
            ShowPrompt(kPromptPanel);
            paper.m_dWidth = m_dXsize;
            paper.m_dHeight = m_dYsize;
            paper.m_nOrientation = m_nType;
            paper.m_nKind = m_nSize;
            paper.m_bOption = m_bSeparate;
            // Page 1 has no page before it, so every result but OK ends the run. Its continue
            // skips the page arithmetic below the switch.
            if (paper.DoModal() != IDOK) return 0;
            m_dXsize = paper.m_dWidth;
            m_dYsize = paper.m_dHeight;
            m_nType = paper.m_nOrientation;
            m_nSize = paper.m_nKind;
            m_bSeparate = paper.m_bOption;
            ++page;
            continue;
        case 2: result = views.DoModal(); break;
        case 3: result = groups.DoModal(); break;
        default: result = table.DoModal(); break;
        }
        if (result == IDCANCEL) return 0;
        // OK goes one page on and any other result but cancel one page back: Back on page 3 gives
        // 2, while OK on page 4 gives 5 and ends the loop.
        page += result == IDOK ? 1 : -1;
    }
    return 1;
}

int CPresentationDrawingCommand::EnsureCurrentGroup()
{
    if (rbBCurrent() > 0) return 1;
    const auto makeCurrent = [this](int body) {
        int frame = 0;
        // A body qualifies only with status 1 and a first frame numbered above 0. Success is
        // judged by asking the kernel for its current body after $selfrm, not by the result of the
        // command.
        if (rbBInStatus(body) != 1 || !rbBFirstFrame(body, &frame) || frame <= 0) return false;
        GetCommandDocument()->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", frame), 1, 0);
        return rbBCurrent() > 0;
    };
    // The groups in the order the model pane shows them, then by number.
    for (POSITION position = GetCommandDocument()->GetFirstViewPosition(); position;) {
        auto* pane = dynamic_cast<CTopologyView*>(GetCommandDocument()->GetNextView(position));
        if (!pane) continue;
        CMultiTreeCtrl& tree = pane->GetTreeCtrl();
        const HTREEITEM root = tree.GetRootItem();
        for (HTREEITEM item = root ? tree.GetChildItem(root) : nullptr; item; item = tree.GetNextSiblingItem(item)) {
            int image = -1, selected = -1;
            tree.GetItemImage(item, image, selected);
            // Only items with the body image are tried, since only their item data is taken as a
            // body number. The break below ends the search after the first topology pane.
            if (image == TOPO_BODY && makeCurrent(int(tree.GetItemData(item)))) return 1;
        }
        break;
    }
    int count = 0;
    rbBNumber(&count);
    for (int body = 1; body <= count; ++body)
        if (makeCurrent(body)) return 1;
    return rbBCurrent() > 0 ? 1 : 0;
}

void CPresentationDrawingCommand::SeparateShells()
{
    // A second call while the shells are apart would move them out again from their new places.
    if (m_bMoved || !m_pDoc) return;
    // The position before the first move is what RestoreShells goes back to, so it must be read
    // before any $mvshl is sent.
    void* before = trGetCurrentNode();
    m_nBeforeStage = trGetStage(before);
    m_nBeforeStep = trGetStep(before);
    double model[6] = {0, 0, 0, 0, 0, 0};
    GetCommandDocument()->QueryModelGeometry(CId(0, rbMCurrent(), 0, 0, 0), model, 0);
    // The geometry array holds the minimum corner in 0 to 2 and the maximum corner in 3 to 5, so
    // half the sum of a pair is the centre.
    const double cx = (model[0] + model[3]) / 2, cy = (model[1] + model[4]) / 2;
    const CDisplayList* pMirror = GetCommandDocument()->GetDisplayList();
    const int count = rbMBodyNumber(rbMCurrent());
    for (int body = 1; body <= count; ++body) {
        const auto* pBody = pMirror ? dynamic_cast<const CBody*>(pMirror->FindElement(2, body, 0)) : nullptr;
        if (rbBInStatus(body) != 1 || !pBody || !pBody->m_bGroupOutput) continue;
        int n = 0;
        int* shells = rbBShell(body, &n);
        for (int i = 0; i < n; ++i) {
            double box[6] = {0, 0, 0, 0, 0, 0};
            GetCommandDocument()->QueryModelGeometry(CId(35, rbMCurrent(), body, shells[i], 0), box, 0);
            // Moving a shell by its own offset doubles that offset. With the model centre at x 100
            // and the shell centre at x 130, dx is 30 and the shell ends at 160. In z nothing is
            // subtracted, so a centre at height 40 rises to 80.
            const double dx = (box[0] + box[3]) / 2 - cx, dy = (box[1] + box[4]) / 2 - cy, dz = (box[2] + box[5]) / 2;
            SendCommandText(FormatString("#S{SH[%d,%d]} #v{Coord[%f,%f,%f]} $mvshl", body, shells[i], dx, dy, dz), 0);
            void* now = trGetCurrentNode();
            // The flag is set only once the history position has really changed, so moves that add
            // no node leave RestoreShells nothing to undo. The after position follows each shell
            // and ends at the last move.
            if (!m_bMoved && (trGetStage(now) != m_nBeforeStage || trGetStep(now) != m_nBeforeStep)) m_bMoved = 1;
            m_nAfterStage = trGetStage(now);
            m_nAfterStep = trGetStep(now);
        }
        // The shell array belongs to the caller and is released with the kernel's own db_Free,
        // once per body.
        db_Free(shells);
    }
}

// With before 2,5 and after 2,9 the text goes to node 2,5 and names node 2,9 for $prune. Clearing
// the flag makes a second call do nothing and return 0, and lets SeparateShells run again.
int CPresentationDrawingCommand::RestoreShells()
{
    const int moved = m_bMoved;
    if (moved && m_pDoc)
        GetCommandDocument()->ExecuteCommand(FormatString("#N{NID[%d,%d]} $goto #N{NID[%d,%d]} #m{0} $prune;", m_nBeforeStage,
                                            m_nBeforeStep, m_nAfterStage, m_nAfterStep),
                               1, 0);
    m_bMoved = 0;
    return moved;
}

void CPresentationDrawingCommand::Generate()
{
    CPartsList& list = g_cPartsList;
    // A named object, so that it lasts until the function returns, including the early return
    // below.
    const CAutosaveOff autosaveOff;
    if (!EnsureCurrentGroup()) {
        AfxMessageBox("ｱｸﾃｨﾌﾞｸﾞﾙｰﾌﾟが存在しません。", MB_OK);
        return;
    }
    m_bMoved = 0;
    MarkHistory();
    // The mark is taken after EnsureCurrentGroup, so a group made current there lies before the
    // mark and is not rolled back.
    void* mark = trGetCurrentNode();
    const int modified = GetCommandDocument()->IsModified();
    GetCommandDocument()->SetDisplayFlags(0);
    // The pen type and g_bDrawingFromModel are global. Their old values are kept and put back
    // right after the drawing, so that other drawing code finds them unchanged.
    const int penType = g_cDr2dObj.m_nPenType;
    g_cDr2dObj.m_nPenType = kSheetPenType;
    list.m_nDirectionMode = 0;
    const int drawing = g_bDrawingFromModel;
    g_bDrawingFromModel = 1;
    MakePresentationDrawing(PaperCodeOf(m_nSize), m_nType == 0 ? 1 : 0, m_dXsize, m_dYsize, m_bSeparate, this);
    g_bDrawingFromModel = drawing;
    g_cDr2dObj.m_nPenType = penType;
    GetCommandDocument()->SetDisplayFlags(1);
    // Whatever the drawing did to the model is taken back, and only that.
    RollBackAfter(GetCommandDocument(), mark);
    // The modified flag is restored after the rollback, because the rollback works on the document
    // too.
    GetCommandDocument()->SetModifiedFlag(modified);
    GetCommandDocument()->RedrawViews();
}

int CPresentationDrawingCommand::OnCommand()
{
    if (m_pDoc && CheckPartNumbering(*GetCommandDocument(), m_nID)) {
        if (g_cPartsList.m_aRows.empty()) {
            // The second build uses the id of the parts list command to tell two cases apart: if
            // it finds rows, parts exist but are not numbered, and the message sends the user to
            // that command.
            g_cPartsList.Build(*GetCommandDocument(), 37307, 0);
            AfxMessageBox(g_cPartsList.m_aRows.empty()
                              ? "部材がありません"
                              : "部材がありません\n\n【部材一覧コマンド】 で番号を付与してください　　",
                          MB_OK);
        } else if (RunPages()) {
            Generate();
        }
    }
    CCommandManager::EndCommand();
    return 0;
}
