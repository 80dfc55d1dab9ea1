/*
 * Runs modal panels around a live view of a part's document: the base class embeds the view, sends
 * kernel command texts and routes keys and mouse, and two panels derive from it. EmbedView has to
 * come before the display switches and the fit, because these act on m_pView, which until then is
 * the frame's view. The variable part's edits go through Send, and the texts that succeed are
 * collected in the list's m_arrRecords. The deformation panel steps through the kernel's history
 * and refills its list after each step. OnDestroy gives the frame's view back.
 */
#include "panels/DlgPartPreview.h"

#include "Lib/Camera.h"
#include "CommandIds.h"
#include "DataExchange.h"
#include "FrameWnd.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "Lib/Id.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "Menu.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kBodyQuery = 2;
constexpr UINT kViewId = 4602;
constexpr UINT kPickMenu = 167;
constexpr UINT kViewModeMenu = 176;
constexpr int kCentreSwitch = 1;

void EnableItem(CDialog& dialog, int id, bool enable)
{
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

bool IsMouseMessage(UINT message)
{
    // The range covers moves and the left, right and middle buttons; the wheel message lies just
    // above it and so takes the ordinary dialog route.
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// The first submenu of the menu resource tracked at the screen point for the panel; the menu's own checks first.
void TrackMenu(CDialog& panel, UINT menuId, CPoint point, const std::function<void(CMenu&)>& prepare = {})
{
    CMenu menu;
    if (!menu.LoadMenu(menuId)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    if (prepare) prepare(*popup);
    // Without TPM_RETURNCMD the chosen item arrives at the panel as WM_COMMAND, so its message map
    // has to handle it.
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, &panel);
}

}  // namespace

// ---- CDlgPartPreview ------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgPartPreview, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgPartPreview::CDlgPartPreview(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void CDlgPartPreview::ResetPick()
{
    if (m_pDocument) {
        m_pDocument->DeselectElements();
        m_pDocument->UnhighlightElements();
        m_pDocument->ClearTempPoints();
    }
    if (m_pView) m_pView->Redraw();
    // Cleared before the owner is called, so a flag set again during RestartPicks is kept.
    m_bPicking = 0;
    if (m_pOwner) m_pOwner->RestartPicks();
}

int CDlgPartPreview::Send(const CString& text)
{
    // Without a document the result is 0, the same as a failed command, so callers record nothing.
    return m_pDocument ? m_pDocument->ExecuteCommand(text, 1, 0) : 0;
}

int CDlgPartPreview::SendWithoutAutosave(const CString& text)
{
    // The guard object lives until Send has returned, so the switch is covered on every way out.
    const CAutosaveOff off;
    return Send(text);
}

void CDlgPartPreview::FitView()
{
    if (!m_pView) return;
    m_pView->FitToModel();
    m_pView->Redraw();
}

void CDlgPartPreview::EmbedView()
{
    if (!m_pDocument) return;
    // These are dialog units, 208 wide by 248 high; MapDialogRect turns them into pixels for the
    // dialog's font.
    m_rcView = RECT{7, 7, 215, 255};
    MapDialogRect(&m_rcView);
    auto* view = new CModelerView;
    CCreateContext context;
    context.m_pCurrentDoc = m_pDocument;
    // If the window cannot be created, m_pView still holds the frame's view and m_pFrameView stays
    // null, so OnDestroy has nothing to restore.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, m_rcView, this, kViewId, &context)) {
        delete view;
        return;
    }
    m_pFrameView = m_pView;
    m_pView = view;
    view->OnInitialUpdate();
    // Code that asks the application for the active view gets the embedded one from here until
    // OnDestroy.
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetActiveModelerView(view);
}

void CDlgPartPreview::SetPanelSwitches()
{
    if (!m_pView) return;
    for (int index = 0; index <= 20; ++index) {
        // On are 0 to 3, 5 to 10, 14, 16 and 17; off are 4, 11 to 13, 15 and 18 to 20. All 21 are
        // written, so the result does not depend on how the view was set before.
        const bool on = index <= 3 || (index >= 5 && index <= 10) || index == 14 || index == 16 || index == 17;
        m_pView->SetDisplaySwitch(index, on ? 1 : 0);
    }
}

// A key is offered in turn to the open cell editor, to SwallowKey, to the view while KeysToView
// holds, and last to the dialog. TRUE means the message is used up; FALSE lets it be dispatched
// normally without the dialog's own key handling.
BOOL CDlgPartPreview::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    CEditableListCtrl* list = EditList();
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        if (list && list->IsEditing()) {
            if (pMsg->hwnd == list->GetCellEdit()->GetSafeHwnd()) {
                if (pMsg->wParam == VK_ESCAPE) {
                    // Escape ends the cell entry here and is used up, so it does not also cancel
                    // the dialog.
                    list->EndEdit(FALSE);
                    return TRUE;
                }
                if (list->HandleEditKey(pMsg)) return TRUE;
                // Returning FALSE instead of calling CDialog lets ordinary typing reach the editor
                // and keeps the dialog from reading the key as navigation.
                return FALSE;
            }
            // A key sent to the list itself ends the entry with TRUE; one sent to another control
            // ends it with FALSE, as Escape does.
            list->EndEdit(pMsg->hwnd == list->GetSafeHwnd());
        }
        if (SwallowKey(pMsg)) return TRUE;
        if (KeysToView() && m_pView) {
            // While keys belong to the view, Escape drops the pick instead of closing the panel.
            if (pMsg->wParam == VK_ESCAPE) ResetPick();
            else m_pView->SendMessage(message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    if (IsMouseMessage(message)) {
        if (m_pView && pMsg->hwnd == m_pView->GetSafeHwnd()) {
            // The view receives its mouse messages untouched, except for a right-button release
            // outside a camera drag, which opens the menu. During a drag the release has to reach
            // the view so that the drag can end.
            if (message != WM_RBUTTONUP || m_pView->IsDraggingCamera()) return FALSE;
            CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
            m_pView->ClientToScreen(&point);
            OpenViewMenu(point);
            return TRUE;
        }
        // A press inside the list is left alone, since the list deals with its own editor.
        if (message == WM_LBUTTONDOWN && list && list->IsEditing() &&
            pMsg->hwnd != list->GetCellEdit()->GetSafeHwnd() && pMsg->hwnd != list->GetSafeHwnd())
            list->EndEdit(FALSE);
        if (message == WM_RBUTTONUP) OpenControlMenu(pMsg);
        // Using up both right-button messages keeps an edit control's built-in context menu from
        // appearing beside the panel's menu.
        if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgPartPreview::OnDestroy()
{
    // Runs first, while the document and the embedded view are still in place for the derived
    // panel.
    BeforeDestroy();
    if (m_pDocument) m_pDocument->SetModifiedFlag(FALSE);
    CModelerAppServices* app = GetModelerAppServices();
    if (m_pFrameView) {
        // The active view is handed back only if it is still the embedded one; a view activated
        // meanwhile stays active.
        if (app && app->GetActiveModelerView() == m_pView) app->SetActiveModelerView(m_pFrameView);
        // Restored in any case, because the embedded view is a child window and goes away with the
        // dialog.
        m_pView = m_pFrameView;
        m_pFrameView = nullptr;
    }
    CDialog::OnDestroy();
}

// ---- CDlgVariablePart -----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgVariablePart, CDlgPartPreview)
    ON_EN_CHANGE(4101, EnableTurnButtons)
    ON_EN_SETFOCUS(4101, OnAngleFocus)
    ON_BN_CLICKED(4202, OnRotateMinus)
    ON_BN_CLICKED(4203, OnRotatePlus)
    ON_BN_CLICKED(4301, OnCentre)
    ON_BN_CLICKED(4201, OnPickBasePoint)
    ON_COMMAND(ID_CONTEXT_END_COMMAND, OnResetPick)
    ON_COMMAND(ID_VIEW_FIT_ALL, FitView)
END_MESSAGE_MAP()

CDlgVariablePart::CDlgVariablePart(CWnd* parent) : CDlgPartPreview(IDD_VARIABLE_PART, parent) {}

void CDlgVariablePart::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

BOOL CDlgVariablePart::OnInitDialog()
{
    // This call runs DoDataExchange, which binds m_list to its control, so it must precede any use
    // of the list.
    CDialog::OnInitDialog();
    ShowPart();
    ShowTurnStep(m_dAngle);
    SetUpList(m_list, "変数", 45);
    m_list.m_pOwner = this;
    m_list.Fill();
    CheckDlgButton(4301, BST_CHECKED);
    // CheckDlgButton sends no click notification, so the first centring is called directly. It
    // needs the document and view that ShowPart prepared.
    OnCentre();
    return TRUE;
}

void CDlgPartPreview::ShowPart()
{
    PlacePanel(this);
    EmbedView();
    SetPanelSwitches();
    if (m_pDocument) m_pDocument->SelectModel(0);
    Send(FormatString("#F{FID[%d]} $selfrm;", m_nFrame));
    FitView();
}

void CDlgPartPreview::ShowTurnStep(double angle)
{
    // %g drops trailing zeros: 90.0 is shown as 90 and 22.5 as 22.5.
    SetDlgItemText(4101, FormatString("%g", angle).c_str());
    EnableTurnButtons();
}

void CDlgPartPreview::EnableTurnButtons()
{
    // The size of the angle is tested, not its sign, so -30 enables both buttons while 0 disables
    // them.
    const bool turns = std::fabs(ReadDoubleOf(GetDlgItem(4101))) > dbEps;
    EnableItem(*this, 4202, turns);
    EnableItem(*this, 4203, turns);
}

// Turns the body about the line from the origin to (0,0,100), then the frame by the same angle.
// The body's turn decides the result: if it fails nothing is recorded, while a failed frame turn
// merely leaves its own record out.
bool CDlgPartPreview::TurnPart(double angle, std::vector<CString>& records)
{
    const CString turn = FormatString("#B{BID[%d]} #d{Line[[0,0,0],[0,0,100]]} #a{%f} #m{0} $rotbd", m_nBody, angle);
    // Model selection and the closing semicolon go into the sent text but not into the record,
    // which holds the bare edit.
    if (!Send(FormatString("#M{MID[%d]} $selrmdl; ", m_nModel) + turn + ";")) return false;
    records.push_back(turn);
    const CString frame = FormatString("$getfrm2 #c{Coord[0,0,0]} #a{%f} #m{0} $rotfrm1", angle);
    if (Send(frame + ";")) records.push_back(frame);
    FitView();
    return true;
}

void CDlgVariablePart::Rotate(double sign)
{
    ResetPick();
    if (!AfxFieldHoldsNumber(this, 4101)) return;
    m_dAngle = ReadDoubleOf(GetDlgItem(4101));
    // The typed sign counts too: 30 with the minus button turns by -30, and -30 with it turns by
    // 30.
    TurnPart(sign * m_dAngle, m_list.m_arrRecords);
}

void CDlgVariablePart::OnCentre()
{
    ResetPick();
    // The uncentred state is set first and reversed after a successful move, so an unticked box or
    // a failed step leaves base point picking available. Unticking does not move the part back.
    EnableItem(*this, 4201, true);
    if (m_pView) m_pView->SetDisplaySwitch(kCentreSwitch, 1);
    if (IsDlgButtonChecked(4301) != BST_CHECKED || !m_pDocument) return;
    double box[6];
    if (!m_pDocument->QueryModelGeometry(CId(kBodyQuery, m_nModel, m_nBody, 0, 0), box, 1)) return;
    // Entries 0 to 2 are the box's lower corner and 3 to 5 the upper. With x from 100 to 500 and y
    // from 0 to 200 the move is (-300, -100); height is left as it is.
    const double dx = -(box[0] + box[3]) / 2.0;
    const double dy = -(box[1] + box[4]) / 2.0;
    const CString move = FormatString("#B{BID[%d]} #v{Coord[%f,%f,0.0]} $mvbd", m_nBody, dx, dy);
    if (!SendWithoutAutosave(move + ";")) return;
    m_list.m_arrRecords.push_back(move);
    FitView();
    EnableItem(*this, 4201, false);
    if (m_pView) m_pView->SetDisplaySwitch(kCentreSwitch, 0);
}

void CDlgVariablePart::OnPickBasePoint()
{
    m_list.EndEdit(FALSE);
    m_bPicking = 1;
    if (m_pOwner) m_pOwner->StartPointPick();
    if (m_pView) m_pView->SetFocus();
}

void CDlgVariablePart::OpenViewMenu(CPoint point)
{
    if (m_bPicking) TrackMenu(*this, kPickMenu, point);
}

// ---- CDlgDeformPart -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgDeformPart, CDlgPartPreview)
    ON_BN_CLICKED(4201, OnUndo)
    ON_BN_CLICKED(4202, OnBackToStart)
    ON_BN_CLICKED(4203, OnRedo)
    ON_COMMAND(ID_VIEW_WIREFRAME, OnWireframe)
    ON_COMMAND(ID_VIEW_SHADED_WITH_EDGES, OnShadedWithEdges)
END_MESSAGE_MAP()

CDlgDeformPart::CDlgDeformPart(CWnd* parent) : CDlgPartPreview(IDD_DEFORM_PART, parent) {}

void CDlgDeformPart::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

BOOL CDlgDeformPart::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    EmbedView();
    if (m_pView) {
        m_pView->SetViewMode(1);
        m_pView->GetViewport()->SetOption(1, m_bViewMode);
    }
    SetPanelSwitches();
    if (m_pDocument) m_pDocument->SelectModel(0);
    // A body of its own on layer 0 and a working frame on the template's base plane.
    Send("$defbd $dup #K{0} $SetBLayer#F{FID[1]} #m{2} $F2h $deffrm3 $selfrm $pop;");
    SetUpList(m_list, "変形", 120);
    m_list.m_pDescription = GetDlgItem(4101);
    m_list.m_pFunctions = m_pFunctions;
    // The callback holds this, which is sound because the list is a member and cannot outlive the
    // panel.
    m_list.m_afterChange = [this] { UpdateHistoryButtons(); };
    // With OK hidden, the relabelled Cancel button is the one left for closing.
    if (m_bEndOnly) {
        if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, "終 了");
    }
    m_list.Fill();
    UpdateHistoryButtons();
    return TRUE;
}

BOOL CDlgDeformPart::SwallowKey(const MSG* pMsg)
{
    // The description is read, not typed in.
    CWnd* description = GetDlgItem(4101);
    // Tab and Escape pass through, so the focus can leave the field and the panel can still be
    // closed from it.
    return description && pMsg->hwnd == description->GetSafeHwnd() && pMsg->wParam != VK_TAB &&
           pMsg->wParam != VK_ESCAPE;
}

void CDlgDeformPart::UpdateHistoryButtons()
{
    // A labelled step to go back over, or one ahead to go forward to.
    void* node = trGetCurrentNode();
    void* child = node ? trGetChildNode(node) : nullptr;
    const bool back = node && trGetLabel(node);
    EnableItem(*this, 4201, back);
    EnableItem(*this, 4202, back);
    EnableItem(*this, 4203, child && trGetLabel(child));
    if (m_pView) {
        m_pView->FitToModel();
        CGLViewport* viewport = m_pView->GetViewport();
        CCamera camera = viewport->GetCamera();
        // Relies on FitToModel having set the zoom afresh just before; otherwise repeated calls
        // would shrink the model to 0.8, 0.64 and so on. The camera is a copy, so SetCamera has to
        // write it back.
        camera.zoom *= 0.8;
        camera.ResetView();
        viewport->SetCamera(camera);
        m_pView->Redraw();
    }
    SetDlgItemText(4101, "");
}

void CDlgDeformPart::SetViewMode(int mode)
{
    m_bViewMode = mode;
    if (!m_pView) return;
    m_pView->GetViewport()->SetOption(1, mode);
    m_pView->Redraw();
}

void CDlgDeformPart::OpenViewMenu(CPoint point)
{
    TrackMenu(*this, kViewModeMenu, point, [this](CMenu& popup) {
        // Mode 1 ticks the shaded item; any other value ticks wireframe.
        popup.CheckMenuItem(m_bViewMode == 1 ? ID_VIEW_SHADED_WITH_EDGES : ID_VIEW_WIREFRAME,
                            MF_BYCOMMAND | MF_CHECKED);
    });
}

// The three history handlers share one order: drop the pick, move in the history, refill the rows
// from the changed body, then update the buttons, which read the node just reached.
void CDlgDeformPart::OnUndo()
{
    ResetPick();
    Send("$undo;");
    m_list.Fill();
    UpdateHistoryButtons();
}

void CDlgDeformPart::OnBackToStart()
{
    ResetPick();
    // Goes to the node by its id, so it takes one command however many steps lie between.
    Send("#N{NID[1,1]} $goto;");
    m_list.Fill();
    UpdateHistoryButtons();
}

void CDlgDeformPart::OnRedo()
{
    ResetPick();
    Send("$redo;");
    m_list.Fill();
    UpdateHistoryButtons();
}
