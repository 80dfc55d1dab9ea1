/*
 * Runs the paper page and the view page of the presentation dialogs, with the lookup tables they
 * share. The paper page keeps its choice in its own members, and fixed kinds fill the two size
 * edits from a table. The view page has no such copy: each click writes straight into
 * g_cPartsList, and ShowView then reads the setting back to update the button. Nothing in the view
 * page restores the earlier settings when it is left.
 */
#include "drawings/DlgPresentationPages.h"

#include "DataExchange.h"
#include "Menu.h"
#include "Screens.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"

#include <cstdlib>

namespace {

constexpr UINT kPaperTemplate = 1520;
constexpr UINT kViewsTemplate = 1620;
constexpr const char* kNext = "次  へ";

// Width, height in upright order, and paper code, indexed by the radio button's position. The
// codes must agree with PaperCodeOf; the last entry is free paper and has no size of its own.
constexpr PaperKind kPaperKinds[7] = {{297, 420, 3}, {210, 297, 4}, {148, 210, 5}, {368, 514, 9},
                                      {257, 364, 10}, {182, 257, 11}, {0, 0, 12}};

// The order must match the popup menus, because OnViewChosen turns a command's offset from the
// first command into an index here.
constexpr PresentationViewKind kViewKinds[5] = {
    {37604, "平面図"}, {37605, "正面図"}, {37606, "左側面図"}, {37609, "右側面図"}, {37610, "アイソメ図"}};

// The picture of a view kind: its command's button picture.
UINT PictureOf(int view)
{
    // The default covers 37610 and also any unknown view.
    switch (view) {
    case 37604: return 10461;
    case 37605: return 10462;
    case 37606: return 10463;
    case 37609: return 10466;
    default: return 10467;
    }
}

// The controls of the two views: name button, picture button, the three checks, the popup menu and its first
// command.
struct ViewControls {
    int name, picture, explode, shellHide, balloons;
    UINT menu, firstCommand;
};
// Each menu owns five consecutive commands, 50101 to 50105 and 50106 to 50110. The check buttons
// of the second view run downwards, from 8109 to 8107.
constexpr ViewControls kViewControls[2] = {{4211, 4212, 4311, 4312, 4313, 183, 50101},
                                           {4221, 4222, 8109, 8108, 8107, 184, 50106}};

// Returns a reference, so callers can both read and assign the setting; any index other than 0
// means the right view.
int& ViewSetting(int which)
{
    return which == 0 ? g_cPartsList.nLayoutLeft : g_cPartsList.nLayoutRight;
}

}  // namespace

// An index outside the table, such as -1, falls back to the free paper entry instead of reading
// past the array.
const PaperKind& PaperKindOf(int kind)
{
    return kPaperKinds[kind >= 0 && kind <= kFreePaper ? kind : kFreePaper];
}

// The codes have a gap after the first three kinds: 2 gives 5, but 3 gives 9 and 6 gives 12.
int PaperCodeOf(int kind)
{
    return kind < 3 ? kind + 3 : kind + 6;
}

// Returns null for a view number not in the table; ShowView relies on that to skip the label.
const PresentationViewKind* PresentationViewKindOf(int view)
{
    for (const PresentationViewKind& kind : kViewKinds)
        if (kind.view == view) return &kind;
    return nullptr;
}

// Steps through the cycle 37604, 37605, 37609, 37606, 37610 and back to 37604. This differs from
// the menu order, and an unknown view starts again at 37604.
int PresentationNextView(int view)
{
    switch (view) {
    case 37604: return 37605;
    case 37605: return 37609;
    case 37609: return 37606;
    case 37606: return 37610;
    default: return 37604;
    }
}

// ---- paper page

BEGIN_MESSAGE_MAP(CDlgPresentationPaper, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4406, OnKind)
    ON_BN_CLICKED(4407, OnFree)
    ON_CONTROL_RANGE(BN_CLICKED, 4408, 4409, OnOrientation)
    ON_EN_CHANGE(4101, OnSizeChanged)
    ON_EN_CHANGE(4102, OnSizeChanged)
END_MESSAGE_MAP()

CDlgPresentationPaper::CDlgPresentationPaper(CWnd* pParent) : CDialog(kPaperTemplate, pParent) {}

void CDlgPresentationPaper::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // DDX_Radio stores the position within the radio group, so 4401 is kind 0 and 4408 is
    // orientation 0.
    DDX_Radio(pDX, 4401, m_nKind);
    DDX_Radio(pDX, 4408, m_nOrientation);
    DDX_Text(pDX, 4101, m_dWidth);
    DDX_Text(pDX, 4102, m_dHeight);
    DDX_Check(pDX, 4301, m_bOption);
}

BOOL CDlgPresentationPaper::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const BOOL free = m_nKind == kFreePaper;
    GetDlgItem(4101)->EnableWindow(free);
    GetDlgItem(4102)->EnableWindow(free);
    GetDlgItem(IDOK)->SetWindowText(kNext);
    // Sets the first state of the next button from the sizes that the data exchange has just put
    // into the edits.
    OnSizeChanged();
    return TRUE;
}

// Fills in the size of a fixed kind and locks the edits. Orientation 1 swaps the sides: kind 1 is
// 210 by 297 and becomes 297 by 210. Setting the texts raises EN_CHANGE, so OnSizeChanged judges
// the new sizes too.
void CDlgPresentationPaper::ShowSizes()
{
    if (m_nKind == kFreePaper) return;
    const PaperKind& kind = PaperKindOf(m_nKind);
    m_dWidth = m_nOrientation == 1 ? kind.height : kind.width;
    m_dHeight = m_nOrientation == 1 ? kind.width : kind.height;
    SetDlgItemText(4101, FormatString("%g", m_dWidth).c_str());
    SetDlgItemText(4102, FormatString("%g", m_dHeight).c_str());
    GetDlgItem(4101)->EnableWindow(FALSE);
    GetDlgItem(4102)->EnableWindow(FALSE);
}

void CDlgPresentationPaper::OnKind(UINT id)
{
    m_nKind = int(id - 4401);
    ShowSizes();
}

// Only unlocks the edits, so the size of the last fixed kind stays as a starting value.
void CDlgPresentationPaper::OnFree()
{
    m_nKind = kFreePaper;
    GetDlgItem(4101)->EnableWindow(TRUE);
    GetDlgItem(4102)->EnableWindow(TRUE);
}

// For free paper the orientation is recorded, but ShowSizes returns early and the typed sizes are
// not swapped.
void CDlgPresentationPaper::OnOrientation(UINT id)
{
    m_nOrientation = int(id - 4408);
    ShowSizes();
}

// Both sizes must be at least 1 mm: the other edit is judged too, so that a size left below 1 keeps "次  へ" off.
void CDlgPresentationPaper::OnSizeChanged()
{
    bool valid = true;
    for (int id : {4101, 4102}) {
        CString text;
        GetDlgItemText(id, text);
        // atof gives 0 for an empty or non-numeric text, so such an edit disables the button just
        // as 0.5 does.
        valid = valid && std::atof(text.c_str()) >= 1.0;
    }
    GetDlgItem(IDOK)->EnableWindow(valid ? TRUE : FALSE);
}

// ---- view page

BEGIN_MESSAGE_MAP(CDlgPresentationViews, CDialog)
    ON_BN_CLICKED(4301, OnSecondView)
    ON_CONTROL_RANGE(BN_CLICKED, 4311, 4313, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, 8107, 8109, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, 4211, 4211, OnViewMenu)
    ON_CONTROL_RANGE(BN_CLICKED, 4221, 4221, OnViewMenu)
    ON_CONTROL_RANGE(BN_CLICKED, 4212, 4212, OnNextView)
    ON_CONTROL_RANGE(BN_CLICKED, 4222, 4222, OnNextView)
    ON_COMMAND_RANGE(50101, 50110, OnViewChosen)
    ON_BN_CLICKED(4201, OnBack)
END_MESSAGE_MAP()

CDlgPresentationViews::CDlgPresentationViews(CWnd* pParent) : CDialog(kViewsTemplate, pParent) {}

void CDlgPresentationViews::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kViewControls[0].picture, m_pictures[0]);
    DDX_Control(pDX, kViewControls[1].picture, m_pictures[1]);
}

BOOL CDlgPresentationViews::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const CPartsList& list = g_cPartsList;
    CheckDlgButton(4301, list.nDirectionSub ? 1 : 0);
    ShowView(0);
    ShowView(1);
    CheckDlgButton(4311, list.bExplodeLeft ? 1 : 0);
    CheckDlgButton(4312, list.bShellHideLeft ? 1 : 0);
    CheckDlgButton(4313, list.bWriteBallonLeft ? 1 : 0);
    CheckDlgButton(8109, list.bExplodeRight ? 1 : 0);
    CheckDlgButton(8108, list.bShellHideRight ? 1 : 0);
    CheckDlgButton(8107, list.bWriteBallonRight ? 1 : 0);
    // The shell check depends on the explode check, so this must follow the CheckDlgButton calls
    // above; EnableSecond reads the checks of the second view in the same way.
    GetDlgItem(4312)->EnableWindow(IsDlgButtonChecked(4311) ? TRUE : FALSE);
    EnableSecond();
    GetDlgItem(IDOK)->SetWindowText(kNext);
    return TRUE;
}

// Updates the name and picture of one view button from its setting. For an unknown view the old
// caption and picture stay and the button is merely repainted.
void CDlgPresentationViews::ShowView(int which)
{
    const ViewControls& c = kViewControls[which];
    const PresentationViewKind* pKind = PresentationViewKindOf(ViewSetting(which));
    if (!pKind) {
        m_pictures[which].Invalidate();
        return;
    }
    SetDlgItemText(c.name, pKind->label);
    const UINT picture = PictureOf(pKind->view);
    if (m_pictures[which].LoadBitmaps(picture, picture)) m_pictures[which].SizeToContent();
    m_pictures[which].Invalidate();
}

// Enables the second view's controls only while 4301 is checked. Its shell check 8108 needs 8109
// as well, so it is left out of the loop and handled separately.
void CDlgPresentationViews::EnableSecond()
{
    const BOOL second = IsDlgButtonChecked(4301) ? TRUE : FALSE;
    for (int id : {8109, 8107, 4221, 4222}) GetDlgItem(id)->EnableWindow(second);
    GetDlgItem(8108)->EnableWindow(second && IsDlgButtonChecked(8109) ? TRUE : FALSE);
}

void CDlgPresentationViews::OnSecondView()
{
    // Only the switch is stored; the view and the three checks of the second view keep their
    // settings while it is off.
    g_cPartsList.nDirectionSub = IsDlgButtonChecked(4301) ? 1 : 0;
    EnableSecond();
}

// Stores each click at once as 0 or 1. Switching explode off disables the dependent shell check
// but clears neither its mark nor its stored flag.
void CDlgPresentationViews::OnCheck(UINT id)
{
    CPartsList& list = g_cPartsList;
    const int checked = IsDlgButtonChecked(int(id)) ? 1 : 0;
    switch (id) {
    case 4311:
        list.bExplodeLeft = checked;
        GetDlgItem(4312)->EnableWindow(checked);
        break;
    case 4312: list.bShellHideLeft = checked; break;
    case 4313: list.bWriteBallonLeft = checked; break;
    case 8109:
        list.bExplodeRight = checked;
        GetDlgItem(8108)->EnableWindow(checked && IsDlgButtonChecked(4301) ? TRUE : FALSE);
        break;
    case 8108: list.bShellHideRight = checked; break;
    case 8107: list.bWriteBallonRight = checked; break;
    default: break;
    }
}

void CDlgPresentationViews::OnViewMenu(UINT id)
{
    const int which = id == 4211 ? 0 : 1;
    const ViewControls& c = kViewControls[which];
    CMenu menu;
    if (!menu.LoadMenu(c.menu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    // The menu is loaded anew each time, so the mark for the current view has to be set before it
    // is shown.
    for (int i = 0; i < 5; ++i)
        popup->CheckMenuItem(c.firstCommand + UINT(i), kViewKinds[i].view == ViewSetting(which) ? MF_CHECKED : MF_UNCHECKED);
    POINT at {};
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

// Splits the command into view and index: 50108 belongs to the second view, offset 2, which is
// 37606.
void CDlgPresentationViews::OnViewChosen(UINT id)
{
    const int which = id >= kViewControls[1].firstCommand ? 1 : 0;
    const int index = int(id - kViewControls[which].firstCommand);
    if (index < 0 || index >= 5) return;
    ViewSetting(which) = kViewKinds[index].view;
    ShowView(which);
}

void CDlgPresentationViews::OnNextView(UINT id)
{
    const int which = id == 4212 ? 0 : 1;
    ViewSetting(which) = PresentationNextView(ViewSetting(which));
    ShowView(which);
}

// Needs no storing step, because the handlers have already written the settings.
void CDlgPresentationViews::OnBack()
{
    EndDialog(kPageBack);
}
