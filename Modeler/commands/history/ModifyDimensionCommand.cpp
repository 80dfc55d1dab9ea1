/*
 * Runs a pick loop: a picked dimension opens the panel for its kind and the typed value goes out
 * as an alteration text, while the rebuild is sent separately by OnExecute. OnCommand saves the
 * view, its display switch and the current history node, and the later steps rely on all three. A
 * successful rebuild moves the saved node forward; OnCancel jumps back to it if alterations are
 * still pending.
 */
#include "ModifyDimensionCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgInputValue.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "OpenViews.h"

#include <cmath>

namespace {

constexpr int kRoleKind = 0x10000010;
constexpr int kDimensionSwitch = 7;
constexpr int kPickPrompt = 20798;
constexpr int kPanelPrompt = 20843;
constexpr int kRebuildPrompt = 20848;
constexpr double kMaxLength = 1000000.0;

// Whether a dimension of the current model holds an alteration not yet rebuilt.
bool HasPendingAlteration()
{
    const int model = rbMCurrent();
    const int bodies = rbMBodyNumber(model);
    for (int body = 1; body <= bodies; ++body) {
        if (rbBInStatus(body) != 1) continue;
        const int roles = rbBRoleNumber(body);
        for (int role = 1; role <= roles; ++role) {
            if (rbRStatus(body, role) != 1 || rbRPCType(body, role) != 0) continue;
            RoleDim dimension{};
            // Compared by magnitude, so a negative change counts as pending while one within dbEps
            // does not.
            if (rbRDimension(body, role, &dimension) && std::fabs(dimension.change) > dbEps) return true;
        }
    }
    return false;
}

}  // namespace

CModifyDimensionCommand::CModifyDimensionCommand(int id) : CModelCommand(id), m_strLabel(m_strName)
{
    m_arg.SetKind(kRoleKind, 0, 0);
    m_nArgs = 1;
}

CModifyDimensionCommand::~CModifyDimensionCommand()
{
    RestoreSwitch();
}

CPickArgument* CModifyDimensionCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CModifyDimensionCommand::OnCommand()
{
    if (m_pView) {
        // On a restart with a view still saved, the switch may already be 1 from the earlier run,
        // so reading it again would lose the setting to be restored.
        if (!m_bRestarted || !m_pSavedView) m_nSavedSwitch = GetCommandView()->GetDisplaySwitch(kDimensionSwitch);
        GetCommandView()->SetDisplaySwitch(kDimensionSwitch, 1);
    }
    if (m_pDoc) GetCommandDocument()->UpdateMirror(0);
    m_pSavedNode = trGetCurrentNode();
    if (m_pView) GetCommandView()->Redraw();
    m_pSavedView = m_pView;
    ResetArguments();
    NextStep(0);
    return 1;
}

void CModifyDimensionCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CModifyDimensionCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // After the panel, ResetArguments puts the step back to 0, so the next test also runs and asks
    // for another dimension.
    if (m_nStep == 1) {
        Execute();
        ResetArguments();
    }
    if (m_nStep == 0) {
        SetCurrentArgument(&m_arg);
        ShowPrompt(kPickPrompt);
    }
}

int CModifyDimensionCommand::SendLabelled(const CString& text, const CString& label)
{
    const CString name = m_strName;
    m_strName = label;
    const int result = SendCommandText(text, 1);
    m_strName = name;
    return result;
}

// Returns 1 on every path, including a cancelled panel or an unsuitable pick, so the result does
// not tell whether anything was altered.
int CModifyDimensionCommand::Execute()
{
    if (!m_arg.HasPicks()) return 1;
    const CId id = m_arg.GetPickedId(0);
    if (rbRPCType(id.body, id.entity) != 0) return 1;
    RoleDim dimension{};
    if (!rbRDimension(id.body, id.entity, &dimension)) return 1;
    ShowPrompt(kPanelPrompt);
    double value = 0.0;
    INT_PTR result = IDCANCEL;
    const char* word = nullptr;
    const char* tag = nullptr;
    const char* label = nullptr;
    switch (dimension.kind) {
    case 16: {
        CDlgInputValue panel;
        panel.SetRange(0.0, kMaxLength);
        // The panel opens at factor times stored value: factor 2 and value 15 show 30. Angles
        // below are shown without the factor.
        value = dimension.factor * dimension.value;
        result = panel.DoModalWith(UINT(m_nID), 20039, value);
        word = "$alter1", tag = "l", label = "長さ寸法修正";
        break;
    }
    case 32: {
        CDlgInputRadius panel;
        panel.SetRange(0.0, kMaxLength);
        value = dimension.factor * dimension.value;
        result = panel.DoModalWith(UINT(m_nID), 20040, value);
        word = "$alter2", tag = "r", label = "半径寸法修正";
        break;
    }
    case 48: {
        CDlgInputAngle panel;
        panel.SetRange(-360.0, 360.0);
        value = dimension.value;
        result = panel.DoModalWith(UINT(m_nID), 20041, value);
        word = "$alter3", tag = "a", label = "角度寸法修正";
        break;
    }
    default: return 1;
    }
    if (result != IDOK) return 1;
    CString text;
    m_arg.GetCommandText(text);
    // Exactly zero is sent as $alter0 instead of a size, and m_strLabel keeps its earlier text.
    if (value == 0.0) {
        SendLabelled(text + "#m{1} $alter0", m_strLabel);
        return 1;
    }
    m_strLabel = label;
    CString alteration;
    // A length of 25 gives "#l{25.000000} $alter1" after the pick text.
    alteration.Format("#%s{%f} %s", tag, value, word);
    SendLabelled(text + alteration, m_strLabel);
    return 1;
}

int CModifyDimensionCommand::OnExecute()
{
    ShowPrompt(kRebuildPrompt);
    m_strLabel = "寸法修正実行";
    const int result = SendLabelled("$strdis #m{0} $remodel2 $enddis", m_strLabel);
    // After a failed rebuild the saved node stays, so a cancel still returns to the earlier state.
    if (result) {
        m_pSavedNode = trGetCurrentNode();
        ResetArguments();
        NextStep(0);
    }
    return result;
}

void CModifyDimensionCommand::RestoreSwitch()
{
    CModelerView* view = m_pSavedView;
    // Cleared so that the destructor does not restore the same view again after a cancel.
    m_pSavedView = nullptr;
    if (DocumentOfOpenView(view)) ViewFace(view)->SetDisplaySwitch(kDimensionSwitch, m_nSavedSwitch);
}

void CModifyDimensionCommand::OnCancel()
{
    // Copied first because RestoreSwitch clears m_pSavedView.
    CModelerView* view = m_pSavedView;
    CModelerDoc* savedDocument = DocumentOfOpenView(view);
    RestoreSwitch();
    CModelerDoc* document = m_pDoc;
    const bool switched = savedDocument && savedDocument != document && view != m_pView;
    if (switched) {
        // The command may have moved to another document since it started. The saved one stands in
        // for m_pDoc while the mirror is updated and the jump sent, and the present one is put
        // back before the base class cancels.
        m_pDoc = savedDocument;
        GetCommandDocument()->SelectModel(0);
    }
    if (m_pDoc) {
        GetCommandDocument()->UpdateMirror(0);
        if (m_pSavedNode && HasPendingAlteration()) {
            CString text;
            // A saved node at stage 2, step 14 gives "#N{NID[2,14]} $goto".
            text.Format("#N{NID[%d,%d]} $goto", trGetStage(m_pSavedNode), trGetStep(m_pSavedNode));
            SendLabelled(text, m_strLabel);
        }
    }
    if (savedDocument) ViewFace(view)->Redraw();
    if (switched) {
        m_pDoc = document;
        if (m_pDoc) GetCommandDocument()->SelectModel(0);
    }
    CModelCommand::OnCancel();
}
