/*
 * Lets the user size, turn, joint and label a part in a preview, then builds the finished body in
 * a model of its own. Edits are sent as kernel texts, and those that succeed are added to
 * m_list.m_arrRecords in order. OK, placing at a point and measuring all end the dialog with IDOK,
 * so m_nAction tells the caller which one was meant. A measurement closes the panel and its value
 * is put in when the panel is next opened, so the members must survive between runs. The optional
 * bounding block is an extra shell of the part's body and is removed before the body is copied.
 */
#include "panels/DlgPartPut3.h"

#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "panels/DlgJointWidth.h"
#include "panels/DlgStoneAttributeEdit.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "Lib/InfModel.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Menu.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PartFiles.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "ResourceIds.h"
#include "stone/StoneAttr.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kBodyQuery = 2;
constexpr UINT kPickMenu = 167;
constexpr UINT kLoopPickMenu = 166;
constexpr UINT kMeasureMenu = 165;
constexpr const char* kBadWidth = "入力値が不正です！";

std::vector<int> ShellsOf(int body)
{
    int count = 0;
    int* shells = rbBShell(body, &count);
    // The kernel's array is copied so that it can be released at once with db_Free; a body without
    // shells gives an empty list.
    std::vector<int> list(shells, shells + count);
    db_Free(shells);
    return list;
}

// "#U{"text"}" for each typed text in turn, a blank after each; no value when one cannot be quoted.
std::optional<CString> QuotedTexts(std::initializer_list<const CString*> texts, std::initializer_list<int> numbers,
                                   int numberAfter)
{
    std::string text;
    int index = 0;
    auto number = numbers.begin();
    for (const CString* value : texts) {
        const std::optional<std::string> quoted = KernelTypedName(value->c_str());
        if (!quoted) return std::nullopt;
        text += "#U{" + *quoted + "} ";
        // With texts A and B, numbers {7} and numberAfter 0 the order is A, 7, B. An index of -1
        // matches no text, so no number is written.
        if (index++ == numberAfter && number != numbers.end()) text += "#K{" + KernelInt(*number++) + "} ";
    }
    return CString(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPartPut3, CDlgPartPreview)
    ON_EN_CHANGE(4101, EnableTurnButtons)
    ON_BN_CLICKED(4202, OnRotateMinus)
    ON_BN_CLICKED(4203, OnRotatePlus)
    ON_BN_CLICKED(31103, OnMeasure)
    ON_BN_CLICKED(5128, OnReferenceAngle)
    ON_BN_CLICKED(4205, OnLayer)
    ON_BN_CLICKED(4206, OnApplyAttributes)
    ON_BN_CLICKED(4207, OnAttributeSource)
    ON_BN_CLICKED(4201, OnPickBasePoint)
    ON_BN_CLICKED(4204, OnPickJointLoops)
    ON_BN_CLICKED(4208, OnJointWidth)
    ON_BN_CLICKED(4304, OnBoundingBlock)
    ON_BN_CLICKED(4209, OnPlaceAtPoint)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnResizeMode)
    ON_EN_KILLFOCUS(4102, OnJointEntry)
    ON_COMMAND(39305, OnResetPick)
    ON_COMMAND(35013, FitView)
END_MESSAGE_MAP()

CDlgPartPut3::CDlgPartPut3(CWnd* parent) : CDlgPartPreview(IDD_PART_PUT3, parent) {}

void CDlgPartPut3::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
    DDX_Control(pDX, 4205, m_btnLayer);
    DDX_Check(pDX, 4301, m_bMirror1);
    DDX_Check(pDX, 4302, m_bMirror2);
    DDX_Check(pDX, 4303, m_bKeepTempFile);
    DDX_Text(pDX, 5145, m_strName);
    DDX_CBString(pDX, 4501, m_strStoneName);
    // Text that is not an integer makes UpdateData(TRUE) fail, which is how CloseFor and
    // MakePlacedModel come to leave the panel open.
    DDX_Text(pDX, 7088, m_nPartNumber);
    DDX_CBString(pDX, 4502, m_strMaterial);
    DDX_CBString(pDX, 4503, m_strFinish);
    DDX_CBString(pDX, 4504, m_strUser1);
    DDX_CBString(pDX, 4505, m_strUser2);
}

BOOL CDlgPartPut3::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowPart();
    // When modifying, the mirror and program options are hidden and the name is locked; otherwise
    // the button for placing at a point is hidden instead.
    if (IsModifying()) {
        SetWindowText("部材修正");
        for (const int id : {4301, 4302, 4303}) GetDlgItem(id)->ShowWindow(SW_HIDE);
        SetDlgItemText(IDOK, "修  正");
        GetDlgItem(5145)->EnableWindow(FALSE);
    } else {
        GetDlgItem(4209)->ShowWindow(SW_HIDE);
    }
    ShowTurnStep(m_dAngle);
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    FillAttributeList(*static_cast<CComboBox*>(GetDlgItem(4501)), format.m_partNames);
    FillAttributeList(*static_cast<CComboBox*>(GetDlgItem(4502)), format.m_materials);
    FillAttributeList(*static_cast<CComboBox*>(GetDlgItem(4503)), format.m_finishes);
    ShowUserAttribute(*static_cast<CStatic*>(GetDlgItem(4001)), *static_cast<CComboBox*>(GetDlgItem(4504)),
                      format.m_strPartUser1Caption, format.m_partUser1);
    ShowUserAttribute(*static_cast<CStatic*>(GetDlgItem(4002)), *static_cast<CComboBox*>(GetDlgItem(4505)),
                      format.m_strPartUser2Caption, format.m_partUser2);
    // The first exchange ran inside CDialog::OnInitDialog, when the combo boxes were not yet
    // filled; this one shows the stored texts against the finished lists.
    UpdateData(FALSE);
    ShowLayerColor();
    ShowJointWidth();
    // Stays locked until BeginJointEntry has loops to apply a width to.
    GetDlgItem(4102)->EnableWindow(FALSE);
    SetUpList(m_list, "変数", 45);
    m_list.m_afterSizeChange = [this] {
        ShowVolumeLine();
        if (m_nBlockShell) {
            // A new size makes the existing block wrong. Removing it sets m_nBlockShell to 0,
            // which makes the toggle that follows build a new block instead of removing one.
            RemoveBoundingBlock();
            ToggleBoundingBlock();
        }
    };
    m_list.ReadSizes();
    m_list.Fill();
    m_list.BuildDimensionDisplay(false);
    if (m_list.m_bFixed) {
        // Mode 1 selects button 4402; a stored value outside 0 to 2 is brought to the nearest end,
        // so 7 selects 4403. OnResizeMode does the reverse.
        CheckRadioButton(4401, 4403, 4401 + std::clamp(m_list.m_nResizeMode, 0, 2));
        GetDlgItem(4303)->ShowWindow(SW_HIDE);
    } else
        for (const int id : {4401, 4402, 4403}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    CheckDlgButton(4304, m_nBlockShell ? BST_CHECKED : BST_UNCHECKED);
    ShowVolumeLine();
    if (m_nAction == kPlaceMeasure) PutMeasuredValue();
    m_bTwoPointAngle = 1;
    if (m_nAction == kPlaceReferenceAngle) {
        // A panel reopened for the reference angle goes straight into the align pick, with no
        // further click.
        m_nAction = kPlaceAlign;
        m_bPicking = 1;
        if (m_pOwner) m_pOwner->StartAlignPick();
    }
    return TRUE;
}

void CDlgPartPut3::PutMeasuredValue()
{
    const CString value = m_strMeasured;
    // Emptied as soon as it is read, so the same measurement is not put in again at the next
    // opening.
    m_strMeasured.Empty();
    if (value.IsEmpty()) return;
    if (m_bMeasureToAngle) {
        // The angle is only entered and selected; the part turns when one of the turn buttons is
        // pressed.
        SetDlgItemText(4101, value.c_str());
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101))) {
            edit->SetFocus();
            edit->SetSel(0, -1);
        }
        return;
    }
    m_list.SetRowValue(m_nMeasureRow, value);
}

void CDlgPartPut3::Rotate(double sign)
{
    // An entry that the list refuses stops the turn, so the part is not rotated with a size still
    // pending.
    if (!m_list.EndEdit(TRUE) || !AfxFieldHoldsNumber(this, 4101)) return;
    m_dAngle = ReadDoubleOf(GetDlgItem(4101));
    TurnBy(sign * m_dAngle);
}

void CDlgPartPut3::TurnBy(double angle)
{
    // The total counts turns that succeeded: 90 followed by -30 leaves 60.
    if (TurnPart(angle, m_list.m_arrRecords)) m_dTotalAngle += angle;
}

void CDlgPartPut3::OnMeasure()
{
    // The row being typed in, else the chosen one, takes the value; without either the turn step does.
    int row = m_list.IsEditing() ? m_list.m_nEditRow : m_list.GetNextItem(-1, LVNI_SELECTED);
    // The row has been read before this, because once the entry has ended IsEditing can no longer
    // point to it.
    m_list.EndEdit(FALSE);
    m_nMeasureRow = row;
    // GetNextItem gives -1 when no row is selected, and that sends the value to the angle field.
    m_bMeasureToAngle = row < 0 ? 1 : 0;
    CloseFor(kPlaceMeasure);
}

void CDlgPartPut3::CloseFor(int action)
{
    m_list.EndEdit(FALSE);
    ResetPick();
    // If the exchange fails, the panel stays open and m_nAction keeps its old value.
    if (!UpdateData(TRUE)) return;
    m_nAction = action;
    // The base class's OnOK is called directly, since this class's own would build the placed
    // model first.
    CDialog::OnOK();
}

void CDlgPartPut3::ShowLayerColor()
{
    m_btnLayer.SetColor(LayerColor(m_pLayerOwner, m_nLayer));
}

void CDlgPartPut3::OnLayer()
{
    ResetPick();
    if (!m_pLayerOwner) return;
    ChooseLayer(this, m_pLayerOwner, m_nLayer);
    // The button shows the owner's current layer, the same value that OnApplyAttributes later
    // takes into m_nLayer.
    m_btnLayer.SetColor(LayerColor(m_pLayerOwner, m_pLayerOwner->layers.current));
}

void CDlgPartPut3::OnApplyAttributes()
{
    ResetPick();
    if (!m_list.EndEdit(TRUE)) return;
    CString name, stone, material, finish, user1, user2;
    GetDlgItemText(5145, name);
    GetDlgItemText(4501, stone);
    GetDlgItemText(4502, material);
    GetDlgItemText(4503, finish);
    GetDlgItemText(4504, user1);
    GetDlgItemText(4505, user2);
    // The fields are read into locals and checked for commas and a valid number before any member
    // changes, so a refused entry leaves the stored attributes as they were.
    if (RefuseComma({{name, *GetDlgItem(5145)},
                     {stone, *GetDlgItem(4501)},
                     {material, *GetDlgItem(4502)},
                     {finish, *GetDlgItem(4503)},
                     {user1, *GetDlgItem(4504)},
                     {user2, *GetDlgItem(4505)}}))
        return;
    if (!AfxFieldHoldsNumber(this, 7088, TRUE)) return;
    if (m_pLayerOwner) m_nLayer = m_pLayerOwner->layers.current;
    m_strName = name;
    m_strStoneName = stone;
    m_strMaterial = material;
    m_strFinish = finish;
    m_strUser1 = user1;
    m_strUser2 = user2;
    m_nPartNumber = ReadIntOf(GetDlgItem(7088));
    PromoteRecent(stone, material, finish, user1, user2);
    if (g_cSystemSettings.m_nPartNumInc && m_pUserDocument && m_pUserDocument->GetInfModel()) {
        // The information is read from the model first, so that reading cannot replace the number
        // set on the next line.
        m_pUserDocument->GetInfModel()->ReadFromModel();
        m_pUserDocument->GetInfModel()->SetLastPartNumber(m_nPartNumber);
    }
    const std::optional<CString> bodyName = QuotedTexts({&m_strName}, {}, -1);
    // Index 0 puts the part number right after the stone name, ahead of material, finish and the
    // two user texts.
    const std::optional<CString> fields =
        QuotedTexts({&m_strStoneName, &m_strMaterial, &m_strFinish, &m_strUser1, &m_strUser2}, {m_nPartNumber}, 0);
    if (!bodyName || !fields) return;
    const CString record = FormatString("#B{BID[%d]} $dup ", m_nBody) + *bodyName + "$SetBName $B2S { " + *fields +
                           FormatString("#K{%d} $SetSStoneAtter} $map", m_nLayer);
    if (Send(FormatString("#M{MID[%d]} $selrmdl; ", m_nModel) + record + ";")) m_list.m_arrRecords.push_back(record);
    // The block is a shell of the same body, so the record above gives it the part's layer as
    // well; this puts it back on its own layer and is not recorded.
    if (m_nBlockShell) Send(FormatString("#S{SH[%d,%d]} #K{%d} $SetSLayer;", m_nBody, m_nBlockShell, m_nBlockLayer));
}

// Changes the members without touching the controls or the part's name.
void CDlgPartPut3::TakeAttributes(const CString& name, int number, const CString& material, const CString& finish,
                                  const CString& user1, const CString& user2, int layer)
{
    m_strStoneName = name;
    m_nPartNumber = number;
    m_strMaterial = material;
    m_strFinish = finish;
    m_strUser1 = user1;
    m_strUser2 = user2;
    m_nLayer = layer;
    // Set here as well because OnApplyAttributes reads the layer back from the owner; an older
    // current layer there would win over this one.
    if (m_pLayerOwner) m_pLayerOwner->layers.current = layer;
}

void CDlgPartPut3::DeletePlacedModel()
{
    // The status test passes over a model that is already gone. The ids are cleared regardless, so
    // calling this again does nothing.
    if (m_nPlacedModel > 0 && rbMInStatus(m_nPlacedModel) == 1 && m_pDocument)
        m_pDocument->ExecuteCommand(FormatString("#M{MID[%d]} $delrmdl;", m_nPlacedModel), 0, 0);
    m_nPlacedModel = m_nPlacedBody = 0;
}

void CDlgPartPut3::RemoveTempFile()
{
    if (!m_strTempFile.IsEmpty()) RemovePath(m_strTempFile.c_str());
    m_strTempFile.Empty();
}

// Saves the frame's program to a working file. If the name, its quoting, the frame's status or the
// save itself fails, the file is removed and m_strTempFile is left empty, which marks that there
// is no program to place.
void CDlgPartPut3::SavePartProgram()
{
    m_strTempFile = MakeWorkingName(".wjp");
    const std::optional<std::string> file = m_strTempFile.IsEmpty() ? std::nullopt : KernelQuote(m_strTempFile.c_str());
    if (!file || rbFInStatus(m_nFrame) != 1 ||
        !Send(FormatString("#F{FID[%d]} #f{%s} $save1;", m_nFrame, file->c_str()))) {
        RemoveTempFile();
        return;
    }
    // Read after a successful save, so the matrix belongs to the program in the file.
    rbFMatrix(m_nFrame, m_programFrame, nullptr);
}

// Commits pending input, clears what an earlier attempt left, writes the scale into the body,
// saves the program if wanted and copies the body into a new model. False tells the callers to
// keep the panel open; true guarantees a nonzero m_nPlacedBody.
bool CDlgPartPut3::MakePlacedModel()
{
    if (!m_list.EndEdit(TRUE) || !UpdateData(TRUE) || !m_pDocument) return false;
    DeletePlacedModel();
    if (!IsModifying()) RemoveTempFile();
    // The block is a shell of the body and would otherwise be copied along with the part.
    RemoveBoundingBlock();
    if (!Send(FormatString("#M{MID[%d]} $selrmdl;", m_nModel))) return false;
    const CString placement = FormatString("#B{BID[%d]} #F{FID[1]} $selfrm #m{2} $F2h #v{Coord[%f,%f,%f]} "
                                           "$SetBMatrix $compact",
                                           m_nBody, m_list.m_dScale[0], m_list.m_dScale[1], m_list.m_dScale[2]);
    if (Send(placement + ";")) m_list.m_arrRecords.push_back(placement);
    // Without its program the part is placed as a copy of the finished body.
    if (!IsModifying() && !m_list.m_bFixed && m_bKeepTempFile) SavePartProgram();
    // The finished body goes into a model of its own, so that the preview model stays as it was shown.
    if (!Send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl; #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 "
              "$selfrm;"))
        return false;
    const int placed = rbMCurrent();
    // If the current model is still the preview, no new one was made, and going on would import
    // the body into the preview itself. m_nPlacedModel is still 0 here, so there is nothing to
    // delete.
    if (placed == m_nModel) {
        RemoveTempFile();
        return false;
    }
    m_nPlacedModel = placed;
    if (!Send(FormatString("#B{BID[%d,%d]} $import7 $B2F {$selfrm} $map1;", m_nModel, m_nBody))) {
        // Selection moves back to model 0 before the half-made model is deleted.
        m_pDocument->SelectModel(0);
        DeletePlacedModel();
        RemoveTempFile();
        return false;
    }
    int count = 0;
    rbMBodyNumber(m_nPlacedModel, &count);
    // Searches from the highest number down and stops at the first body with status 1: with a
    // count of 3 and body 3 not in that state, body 2 is taken.
    for (int b = count; b >= 1 && !m_nPlacedBody; --b)
        if (rbBInStatus(b) == 1) m_nPlacedBody = b;
    m_pDocument->SelectModel(0);
    if (!m_nPlacedBody) {
        DeletePlacedModel();
        RemoveTempFile();
        return false;
    }
    return true;
}

void CDlgPartPut3::OnOK()
{
    // A failed build returns without closing, so the user can correct the input and try again.
    if (!MakePlacedModel()) return;
    m_nAction = kPlacePart;
    CDialog::OnOK();
}

void CDlgPartPut3::OnPlaceAtPoint()
{
    ResetPick();
    if (!MakePlacedModel()) return;
    m_nAction = kPlaceAtPoint;
    CDialog::OnOK();
}

void CDlgPartPut3::MoveOrigin(const CCoord& point)
{
    // The body moves by the negated point, which brings that point to the origin: (100, 50, 0)
    // gives a move of (-100, -50, 0).
    const CString move = FormatString("#B{BID[%d]} #v{Coord[%f,%f,%f]} $mvbd", m_nBody, -point.x, -point.y, -point.z);
    if (SendWithoutAutosave(move + ";")) m_list.m_arrRecords.push_back(move);
    m_list.Fill();
    // The rows and the dimension display are rebuilt because the body they were made from has
    // shifted.
    m_list.BuildDimensionDisplay(false);
    FitView();
}

void CDlgPartPut3::OnPickBasePoint()
{
    m_list.EndEdit(FALSE);
    // The action and the picking flag are set before the owner starts, so both already describe
    // this pick when it begins.
    m_nAction = kPlaceBasePoint;
    m_bPicking = 1;
    if (m_pOwner) m_pOwner->StartPointPick();
    if (m_pView) m_pView->SetFocus();
}

void CDlgPartPut3::OnPickJointLoops()
{
    // Has to come before the flag is set, since ResetPick puts m_bPicking back to 0.
    ResetPick();
    m_nAction = kPlaceJointLoops;
    m_bPicking = 1;
    if (m_pOwner) m_pOwner->StartLoopPick();
    if (m_pView) m_pView->SetFocus();
}

void CDlgPartPut3::OpenViewMenu(CPoint point)
{
    if (!m_bPicking) return;
    // The loop menu appears once at least one loop has been picked; until then the joint pick
    // shows the same menu as the other picks.
    const bool loops = m_nAction == kPlaceJointLoops && m_pOwner && m_pOwner->HasPickedLoops();
    CMenu menu;
    if (!menu.LoadMenu(loops ? kLoopPickMenu : kPickMenu)) return;
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CDlgPartPut3::OpenControlMenu(const MSG* pMsg)
{
    const bool overCell = m_list.IsEditing() && pMsg->hwnd == m_list.GetCellEdit()->GetSafeHwnd();
    CWnd* step = GetDlgItem(4101);
    const bool overStep = !m_list.IsEditing() && step && pMsg->hwnd == step->GetSafeHwnd();
    // The measure menu belongs to the open cell editor or, with no cell open, to the angle field.
    // For a fixed part it is offered in resize mode 0 alone.
    if ((!overCell && !overStep) || (m_list.m_bFixed && m_list.m_nResizeMode != 0)) return FALSE;
    CMenu menu;
    if (!menu.LoadMenu(kMeasureMenu)) return FALSE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return FALSE;
    CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    if (CWnd* window = CWnd::FromHandle(pMsg->hwnd)) window->ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    return TRUE;
}

BOOL CDlgPartPut3::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The pick's own events go on to the panel's view, whose command takes them.
    const UINT id = LOWORD(wParam);
    // An lParam of 0 marks a menu or accelerator command, so a notification from a control is not
    // diverted to the view.
    if (lParam == 0 && (id == 39300 || id == 39303) && m_pView) {
        m_pView->SendMessage(WM_COMMAND, wParam, 0);
        return TRUE;
    }
    return CDlgPartPreview::OnCommand(wParam, lParam);
}

void CDlgPartPut3::ShowJointWidth()
{
    // ToDisplayUnit converts its argument in place; working on a copy keeps the setting in its own
    // unit.
    double width = g_cSystemSettings.m_dStoneJoint;
    g_cSystemSettings.ToDisplayUnit(width);
    m_shown.Show(*this, 4102, width, FormatLength(width));
}

void CDlgPartPut3::OnJointWidth()
{
    ResetPick();
    CDlgShellJointDivide panel(this);
    if (panel.DoModal() != IDOK) return;
    g_cSystemSettings.m_dStoneJoint = panel.m_dWidth;
    ShowJointWidth();
}

void CDlgPartPut3::BeginJointEntry()
{
    if (m_strJointLoops.IsEmpty()) return;
    const CString loops = m_strJointLoops;
    ResetPick();
    // Put back because ResetPick has the owner restart its picks, and the entry that follows still
    // needs these loops.
    m_strJointLoops = loops;
    CWnd* edit = GetDlgItem(4102);
    edit->EnableWindow(TRUE);
    edit->SetFocus();
}

// Reached both when the width field loses the focus and when Enter is pressed in it. An empty loop
// text means no entry is pending, so leaving the field then has no effect.
void CDlgPartPut3::OnJointEntry()
{
    if (m_strJointLoops.IsEmpty() || m_bAskingWidth) return;
    // A message box takes the focus from the field, which would call this handler again from
    // inside itself; the flag makes that inner call return.
    m_bAskingWidth = 1;
    const BOOL typed = AfxFieldHoldsNumber(this, 4102);
    m_bAskingWidth = 0;
    if (!typed) return;
    double width = m_shown.Read(*this, 4102);
    g_cSystemSettings.FromDisplayUnit(width);
    // A width of zero, a negative one or one within dbEps is turned down with the question below.
    if (width > dbEps) {
        if (m_pDocument) m_pDocument->ClearTempPoints();
        const CString joint = m_strJointLoops + FormatString(" #W{%f} $SetLJoint", width);
        if (Send(joint + ";")) m_list.m_arrRecords.push_back(joint);
        // Emptied before the field is disabled, so a loss of focus caused by that finds no loops
        // and cannot apply the joint twice.
        m_strJointLoops.Empty();
        GetDlgItem(4102)->EnableWindow(FALSE);
        m_list.Fill();
        ShowVolumeLine();
        return;
    }
    m_bAskingWidth = 1;
    const int answer = AfxMessageBox(kBadWidth, MB_ICONWARNING | MB_RETRYCANCEL);
    m_bAskingWidth = 0;
    CWnd* edit = GetDlgItem(4102);
    if (answer == IDRETRY) {
        // Retry keeps the loops, the typed text and the enabled field, so the width can simply be
        // corrected.
        edit->SetFocus();
        return;
    }
    SetDlgItemText(4102, "");
    edit->EnableWindow(FALSE);
    if (m_pDocument) m_pDocument->ClearTempPoints();
}

BOOL CDlgPartPut3::SwallowKey(const MSG* pMsg)
{
    CWnd* edit = GetDlgItem(4102);
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN || !edit || pMsg->hwnd != edit->GetSafeHwnd())
        return FALSE;
    // Enter applies the width, and returning TRUE keeps the dialog from treating it as its default
    // button.
    OnJointEntry();
    return TRUE;
}

void CDlgPartPut3::ShowVolumeLine()
{
    if (!m_pDocument) return;
    // The list's scale factors are written to the body's matrix before the volumes are summed, so
    // the line follows the current sizes.
    Send(FormatString("#M{MID[%d]} $selrmdl; #F{FID[1]} $selfrm $dup #m{2} $F2h #B{BID[%d]} #v{Coord[%f,%f,%f]} "
                      "$SetBMatrix $pop $selfrm;",
                      m_nModel, m_nBody, m_list.m_dScale[0], m_list.m_dScale[1], m_list.m_dScale[2]));
    double gross = 0, net = 0;
    SumStoneVolumes(*m_pDocument, gross, net, 1);
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    // Each %.*f takes its number of decimals from the argument before the value; a precision of 2
    // shows 1.25.
    SetDlgItemText(4004, FormatString("切数： %.*f(目地切り前)  %.*f(目地切り後)", precision, gross, precision, net).c_str());
}

void CDlgPartPut3::ToggleBoundingBlock()
{
    if (m_nBlockShell) {
        RemoveBoundingBlock();
    } else if (m_pDocument && Send(FormatString("#M{MID[%d]} $selrmdl;", m_nModel))) {
        // The command returns no shell id, so the shells are listed before and after, and the one
        // that is new is the block.
        const std::vector<int> before = ShellsOf(m_nBody);
        double box[6] = {};
        if (m_pDocument->QueryModelGeometry(CId(kBodyQuery, m_nModel, m_nBody, 0, 0), box, 1)) {
            const double dx = box[3] - box[0], dy = box[4] - box[1], dz = box[5] - box[2];
            // A variable part's block is the common part of two doubled blocks, so that its roles stand.
            const CString block =
                m_list.m_bFixed
                    ? FormatString("#c{Coord[%f,%f,%f]} #l{%f} #l{%f} #l{%f} $block $pop $pop $pop #K{%d} $SetSLayer;",
                                   (box[0] + box[3]) / 2, (box[1] + box[4]) / 2, box[2], dx, dy, dz, m_nBlockLayer)
                    : FormatString("#c{Coord[%f,%f,%f]} #l{%f} #l{%f} #l{%f} $block $pop $pop $pop #c{Coord[%f,%f,%f]} "
                                   "#l{%f} #l{%f} #l{%f} $block $pop $pop $pop $inter3 {#K{%d} $SetSLayer} $map;",
                                   box[0], box[1], box[2] - dz, 2 * dx, 2 * dy, 2 * dz, box[3], box[4], box[5] - dz,
                                   2 * dx, 2 * dy, 2 * dz, m_nBlockLayer);
            Send(block);
            for (const int shell : ShellsOf(m_nBody))
                if (std::find(before.begin(), before.end(), shell) == before.end()) {
                    m_nBlockShell = shell;
                    break;
                }
        }
    }
    // The tick follows m_nBlockShell and not the click, so it goes off again when no block came
    // into being.
    CheckDlgButton(4304, m_nBlockShell ? BST_CHECKED : BST_UNCHECKED);
    if (m_pView) m_pView->Redraw();
}

void CDlgPartPut3::RemoveBoundingBlock()
{
    if (!m_nBlockShell) return;
    Send(FormatString("#M{MID[%d]} $selrmdl; [#S{SH[%d,%d]}] #m{0} $delshl;", m_nModel, m_nBody, m_nBlockShell));
    // Zero stands for no block, which lets this be called freely from both the toggle and the
    // final build.
    m_nBlockShell = 0;
}

void CDlgPartPut3::OnResizeMode(UINT id)
{
    ResetPick();
    if (!m_list.m_bFixed) return;
    m_list.EndEdit(FALSE);
    // Button 4401 gives mode 0, 4402 gives 1 and 4403 gives 2. The open entry was ended first,
    // since Fill rebuilds the rows for the new mode.
    m_list.m_nResizeMode = int(id) - 4401;
    m_list.Fill();
}
