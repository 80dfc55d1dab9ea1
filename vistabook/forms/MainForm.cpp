/*
 * Holds the browser window: CMainForm is the frame with the menu, and CMainPanel is the child
 * dialog that fills its client area and does the work. A search reads the fields and fills the
 * tree; selecting a node loads that project's pictures into the sheet; a picture opens in a
 * preview, and the project can go to the presentation wizard. The steps and the dialogs pass their
 * data through AppState(). DialogParameter serves several of them with different meanings, so it
 * must be set right before each use.
 */
#include "MainForm.h"

#include "AppState.h"
#include "Controls.h"
#include "DisplaySettingsDlg.h"
#include "FileRoutines.h"
#include "MagnifyForm.h"
#include "PresentationWizard.h"
#include "ShellOpen.h"
#include "BrowseProjectFolder.h"
#include "Menu.h"
#include "MessageService.h"
#include "NarrowText.h"
#include "SettingsFile.h"
#include "TwipsRect.h"
#include "VersionForm.h"
#include "VistabookResource.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = kShown | WS_TABSTOP;
constexpr DWORD kEdit = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr const char* kFace = "ＭＳ Ｐゴシック";

// The smallest area, in twips, that LayoutControls lays out for; in a smaller window the controls
// keep these extents and are cut off at the edges.
constexpr int kMinWidth = 8610;
constexpr int kMinHeight = 3525;
constexpr int kTreeTop = 2280;
constexpr int kStatusHeight = 285;
constexpr int kVisibleSelection = 0x20;   // the tree keeps its selection shown without the focus

// The index ties a key to its combo box, IDC_CMB_REQUEST + i, to m_histories[i] and to the texts
// in ReadCriteria, so all four must keep this order.
const char* const kHistoryKeys[5] = {"rDonor", "rCemetery", "rLocation", "rType", "rMaterial"};
// The position in this list is the unit number handed to the search and to the preview, so the
// order has meaning.
const char* const kUnits[6] = {"尺", "寸", "分", "ｍ", "cm", "mm"};

// One control of the panel; BuildWindow creates the rows in the table's order.
struct ControlRow {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    int left, top, width, height;
};

// The fields in tab order, then the labels and marks (twips).
const ControlRow kControls[] = {
    {IDC_LBL_CAP + 0, "STATIC", "間口(&W)", kShown, 120, 170, 800, 240},
    {IDC_TXT_WIDTH, "EDIT", "", kEdit, 960, 120, 735, 270},
    {IDC_TXT_WIDTH + 1, "EDIT", "", kEdit, 1920, 120, 735, 270},
    {IDC_LBL_CAP + 1, "STATIC", "奥行(&D)", kShown, 120, 530, 800, 240},
    {IDC_TXT_HEIGHT, "EDIT", "", kEdit, 960, 480, 735, 270},
    {IDC_TXT_HEIGHT + 1, "EDIT", "", kEdit, 1920, 480, 735, 270},
    {IDC_LBL_CAP + 2, "STATIC", "単位(&U)", kShown, 2760, 240, 855, 240},
    {IDC_CMB_UNIT, "COMBOBOX", "", kTab | CBS_DROPDOWNLIST, 2760, 480, 855, 1800},
    {IDC_LBL_CAP + 3, "STATIC", "施主名(&C)", kShown, 120, 890, 840, 240},
    {IDC_CMB_REQUEST, "COMBOBOX", "", kTab | CBS_DROPDOWN, 960, 840, 2895, 2400},
    {IDC_LBL_CAP + 4, "STATIC", "霊園名(&G)", kShown, 120, 1250, 840, 240},
    {IDC_CMB_REQUEST + 1, "COMBOBOX", "", kTab | CBS_DROPDOWN, 960, 1200, 2895, 2400},
    {IDC_LBL_CAP + 5, "STATIC", "所在地(&A)", kShown, 120, 1610, 840, 240},
    {IDC_CMB_REQUEST + 2, "COMBOBOX", "", kTab | CBS_DROPDOWN, 960, 1560, 2895, 2400},
    {IDC_LBL_CAP + 6, "STATIC", "墓石タイプ(&T)", kShown, 4080, 165, 1080, 240},
    {IDC_CMB_REQUEST + 3, "COMBOBOX", "", kTab | CBS_DROPDOWN, 5160, 120, 2295, 2400},
    {IDC_LBL_CAP + 7, "STATIC", "色・材質(&M)", kShown, 4080, 530, 1080, 240},
    {IDC_CMB_REQUEST + 4, "COMBOBOX", "", kTab | CBS_DROPDOWN, 5160, 480, 2295, 2400},
    {IDC_LBL_CAP + 8, "STATIC", "見積価格(&K)", kShown, 4080, 890, 1080, 240},
    {IDC_TXT_COST, "EDIT", "", kEdit, 5160, 840, 735, 270},
    {IDC_TXT_COST + 1, "EDIT", "", kEdit, 6120, 840, 735, 270},
    {IDC_LBL_CAP + 9, "STATIC", "施工日(&E)", kShown, 4080, 1250, 1080, 240},
    {IDC_TXT_APPEND, "EDIT", "", kEdit | ES_NUMBER, 5160, 1200, 495, 270},
    {IDC_TXT_APPEND + 1, "EDIT", "", kEdit | ES_NUMBER, 5880, 1200, 375, 270},
    {IDC_TXT_APPEND + 2, "EDIT", "", kEdit | ES_NUMBER, 6480, 1200, 375, 270},
    {IDC_LBL_CAP + 10, "STATIC", "改修日(&R)", kShown, 4080, 1610, 1080, 240},
    {IDC_TXT_UPDATE, "EDIT", "", kEdit | ES_NUMBER, 5160, 1560, 495, 270},
    {IDC_TXT_UPDATE + 1, "EDIT", "", kEdit | ES_NUMBER, 5880, 1560, 375, 270},
    {IDC_TXT_UPDATE + 2, "EDIT", "", kEdit | ES_NUMBER, 6480, 1560, 375, 270},
    {IDC_BTN_SEARCH, "BUTTON", "検  索(&S)", kTab, 7200, 960, 1215, 375},
    {IDC_BTN_OUTPUT, "BUTTON", "プレゼン(&P)...", kTab | WS_DISABLED, 7200, 1440, 1215, 375},
    {IDC_LBL_CAP + 11, "STATIC", "物件リスト(&L)", kShown, 120, 2060, 1095, 255},
    {IDC_LBL_THUMB, "STATIC", "サムネイルウィンドウ(&T)", kShown, 3000, 2055, 1935, 255},
    {IDC_ST_BAR, "STATIC", "", kShown | SS_SUNKEN, 0, 5625, 9675, 285},
    {IDC_FIELD_MARK + 0, "STATIC", "～", kShown, 1720, 160, 200, 240},
    {IDC_FIELD_MARK + 1, "STATIC", "～", kShown, 1720, 520, 200, 240},
    {IDC_FIELD_MARK + 2, "STATIC", "～", kShown, 5930, 915, 200, 240},
    {IDC_FIELD_MARK + 3, "STATIC", "円", kShown, 6900, 915, 240, 240},
    {IDC_FIELD_MARK + 4, "STATIC", "年", kShown, 5670, 1275, 200, 240},
    {IDC_FIELD_MARK + 5, "STATIC", "月", kShown, 6270, 1275, 200, 240},
    {IDC_FIELD_MARK + 6, "STATIC", "日", kShown, 6870, 1275, 200, 240},
    {IDC_FIELD_MARK + 7, "STATIC", "年", kShown, 5670, 1635, 200, 240},
    {IDC_FIELD_MARK + 8, "STATIC", "月", kShown, 6270, 1635, 200, 240},
    {IDC_FIELD_MARK + 9, "STATIC", "日", kShown, 6870, 1635, 200, 240},
};

// A null window gives an empty text.
CString WindowText(const CWnd* window)
{
    CString text;
    if (window) window->GetWindowText(text);
    return text;
}

}  // namespace

// The two focus ranges cover every id between their ends, so a new id placed inside one would get
// the numeric check as well.
BEGIN_MESSAGE_MAP(CMainPanel, CDialog)
    ON_BN_CLICKED(IDC_BTN_SEARCH, OnSearch)
    ON_BN_CLICKED(IDC_BTN_OUTPUT, OnOutput)
    ON_COMMAND(ID_MNU_THUMB1, OnThumbProperties)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE_TITLE, OnTreeSelChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TXT_WIDTH, IDC_TXT_HEIGHT + 1, OnNumericKillFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TXT_APPEND, IDC_TXT_UPDATE + 2, OnNumericKillFocus)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CMainPanel::AddControlTwips(int id, const char* className, const char* text, DWORD style, int left, int top,
                                 int width, int height)
{
    AddControl(UINT(id), className, text, style, TwipsRect(left, top, width, height));
}

// Moves a control given in twips; an id that has no window is passed over.
void CMainPanel::MoveTwips(int id, int left, int top, int width, int height)
{
    if (CWnd* control = GetDlgItem(id))
        control->MoveWindow(TwipsRect(left, top, width, height));
}

BOOL CMainPanel::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, "", WS_CHILD | WS_VISIBLE, kFace, 9, TRUE)) return FALSE;
    // Creation order is also the tab order. A field's label comes just before it because the
    // label's Alt key moves the focus on to the next control that can take it.
    for (const ControlRow& row : kControls)
        AddControlTwips(row.id, row.className, row.text, row.style, row.left, row.top, row.width, row.height);
    // The tree and the sheet get provisional sizes here; LayoutControls places them when the panel
    // is sized.
    if (!m_tree.Create(kTab | WS_BORDER | TVS_HASLINES | kVisibleSelection,
                       TwipsRect(0, kTreeTop, 2655, 1935), this, IDC_TREE_TITLE))
        return FALSE;
    return m_sheet.Create(this, TwipsRect(2880, kTreeTop, 5415, 1695), IDC_PIC_SHEET);
}

BOOL CMainPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < 5; ++i) {
        m_histories[size_t(i)] = LoadHistory(kHistoryKeys[i]);
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CMB_REQUEST + i));
        // Empty history entries stay in m_histories but are not offered in the box.
        for (const CString& word : m_histories[size_t(i)])
            if (!word.empty()) combo->AddString(word.c_str());
    }
    auto* unit = static_cast<CComboBox*>(GetDlgItem(IDC_CMB_UNIT));
    for (const char* name : kUnits) unit->AddString(name);
    // A unit is selected from the start, so GetCurSel gives a valid index to the search and the
    // preview.
    unit->SetCurSel(0);
    for (int id : {IDC_TXT_WIDTH, IDC_TXT_WIDTH + 1, IDC_TXT_HEIGHT, IDC_TXT_HEIGHT + 1})
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(7);
    for (int i = 0; i < 3; ++i) {
        // Four digits for the year, two each for the month and the day.
        static_cast<CEdit*>(GetDlgItem(IDC_TXT_APPEND + i))->LimitText(i == 0 ? 4 : 2);
        static_cast<CEdit*>(GetDlgItem(IDC_TXT_UPDATE + i))->LimitText(i == 0 ? 4 : 2);
    }
    SetStatus("");
    m_kinds = LoadDisplayKinds(true);
    CString size;
    m_sheet.SetThumbSize(ReadIniValue("Vistabook", "ThumbWidth", size) ? std::atoi(size.c_str()) : 1920,
                         ReadIniValue("Vistabook", "ThumbHeight", size) ? std::atoi(size.c_str()) : 1920);
    // The status line shows the path of the selected picture.
    m_sheet.OnSelected = [this](int index) { SetStatus(m_sheet.GetThumb(index).path); };
    m_sheet.EnableDragOut(true);
    m_sheet.OnOpen = [this](int index) { ShowMagnified(m_sheet.GetThumb(index).path); };
    // The index is not used: the menu's command comes back to this panel, and OnThumbProperties
    // then asks the sheet for its selection.
    m_sheet.OnPopup = [this](int, CPoint screen) {
        CMenu popup;
        popup.CreatePopupMenu();
        popup.AppendMenu(MF_STRING, ID_MNU_THUMB1, "プロパティ(&P)");
        popup.TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
    };
    // FALSE tells the dialog code not to move the focus to the first control.
    return FALSE;
}

void CMainPanel::SetStatus(const CString& text)
{
    SetDlgItemText(IDC_ST_BAR, text.c_str());
}

CString CMainPanel::GetStatusText() const
{
    CString text;
    GetDlgItemText(IDC_ST_BAR, text);
    return text;
}

// Collects the fields as plain text, without checking or converting them; only the unit is a
// number.
SearchCriteria CMainPanel::ReadCriteria() const
{
    SearchCriteria c;
    GetDlgItemText(IDC_TXT_WIDTH, c.widthFrom);
    GetDlgItemText(IDC_TXT_WIDTH + 1, c.widthTo);
    GetDlgItemText(IDC_TXT_HEIGHT, c.heightFrom);
    GetDlgItemText(IDC_TXT_HEIGHT + 1, c.heightTo);
    c.unitIndex = static_cast<const CComboBox*>(GetDlgItem(IDC_CMB_UNIT))->GetCurSel();
    // Same order as kHistoryKeys: donor, cemetery, address, type, material.
    CString* texts[5] = {&c.donor, &c.cemetery, &c.address, &c.type, &c.material};
    for (int i = 0; i < 5; ++i) GetDlgItemText(IDC_CMB_REQUEST + i, *texts[i]);
    GetDlgItemText(IDC_TXT_COST, c.costFrom);
    GetDlgItemText(IDC_TXT_COST + 1, c.costTo);
    for (int i = 0; i < 3; ++i) {
        GetDlgItemText(IDC_TXT_APPEND + i, c.created[size_t(i)]);
        GetDlgItemText(IDC_TXT_UPDATE + i, c.updated[size_t(i)]);
    }
    return c;
}

// Runs a search from the fields and lists the hits. The old project, its pictures and the
// presentation button are cleared first, so that nothing of the previous choice can be used until
// a new node is selected.
void CMainPanel::SearchProjects()
{
    VistabookState& state = AppState();
    state.CurrentProjectFolder.Empty();
    GetDlgItem(IDC_BTN_OUTPUT)->EnableWindow(FALSE);
    m_sheet.Clear();
    SetStatus("検索中...");
    if (!FolderExists(state.SearchRoot)) {
        SetStatus("");
        if (VistabookMessage("物件データが見つかりません。\r\n物件フォルダの設定を行いますか？",
                             MB_ICONWARNING | MB_YESNO) == IDYES)
            GetParent()->SendMessage(WM_COMMAND, ID_MNU_SET1);
        return;
    }
    // Read before the combo boxes are refilled below, since that changes their text.
    const SearchCriteria criteria = ReadCriteria();
    for (int i = 0; i < 5; ++i) {
        CWnd* combo = GetDlgItem(IDC_CMB_REQUEST + i);
        const CString word = WindowText(combo);
        // The box is refilled only when the word changed the history. ResetContent also clears the
        // typed text, so the trimmed word is put back afterwards.
        if (AddToHistory(m_histories[size_t(i)], kHistoryKeys[i], word)) {
            auto* box = static_cast<CComboBox*>(combo);
            box->ResetContent();
            for (const CString& entry : m_histories[size_t(i)])
                if (!entry.empty()) box->AddString(entry.c_str());
            box->SetWindowText(TrimBlanks(word).c_str());
        }
    }
    const std::vector<ProjectHit> hits = SearchProjectFolders(criteria);
    m_tree.DeleteAllItems();
    // The node's text is the project's folder relative to SearchRoot, and LoadThumbnails builds
    // the path from it. It is data and must not be decorated for display.
    for (const ProjectHit& hit : hits) m_tree.InsertItem(hit.folder.c_str());
    SetStatus(hits.empty() ? "該当物件は見つかりません。" : "");
}

// Makes the selected node the current project and fills the sheet with its pictures. It runs on a
// change of selection and again when the display kinds have changed.
void CMainPanel::LoadThumbnails()
{
    const HTREEITEM node = m_tree.GetSelectedItem();
    // With no node selected, as after the tree has been emptied, the sheet and the current project
    // are left alone.
    if (!node) return;
    VistabookState& state = AppState();
    state.CurrentProjectFolder = m_tree.GetItemText(node);
    // Root, node text and slash are simply joined: "/data/" and "2009/p1" give "/data/2009/p1/".
    const CString folder = state.SearchRoot + state.CurrentProjectFolder + "/";
    SetStatus("処理中...");
    // The panel takes no input during the fill, so no click can choose another project halfway.
    // Every path from here must reach the EnableWindow(TRUE) below.
    EnableWindow(FALSE);
    m_sheet.Clear();
    for (const CString& file : ListFolderFiles(folder)) {
        // The check may change its copy, which becomes the caption; the path keeps the name as
        // listed.
        CString name = file;
        if (IsFileShown(0, folder, name, m_kinds)) m_sheet.AddFile(folder + file, name);
    }
    m_sheet.Arrange();
    EnableWindow(TRUE);
    SetStatus("");
    // The tree keeps the focus with a node selected: the presentation can be made.
    GetDlgItem(IDC_BTN_OUTPUT)->EnableWindow(TRUE);
}

// Opens a preview of the file in the unit now selected. Both values go through AppState(), so they
// must be set before the constructor, which copies them; later calls can then change them without
// touching open previews.
CMagnifyForm* CMainPanel::ShowMagnified(const CString& path)
{
    VistabookState& state = AppState();
    state.DialogParameter = BYTE(static_cast<CComboBox*>(GetDlgItem(IDC_CMB_UNIT))->GetCurSel());
    state.CurrentFilePath = path;
    auto* form = new CMagnifyForm(GetParent());
    if (!form->CreateForm()) {
        if (!form->m_hWnd) delete form;
        return nullptr;
    }
    return form;
}

void CMainPanel::ReloadDisplayKinds(bool refill)
{
    m_kinds = LoadDisplayKinds(true);
    // Without a current project there is nothing to fill again, and the new kinds apply from the
    // next selection.
    if (refill && !AppState().CurrentProjectFolder.empty()) LoadThumbnails();
}

void CMainPanel::OnSearch()
{
    SearchProjects();
}

void CMainPanel::OnThumbProperties()
{
    // A negative index means that no picture is selected.
    if (m_sheet.GetSelected() >= 0) ShowMagnified(m_sheet.GetThumb(m_sheet.GetSelected()).path);
}

void CMainPanel::OnOutput()
{
    VistabookState& state = AppState();
    // Emptied first so that a path found after the wizard can only come from this run. If it is
    // still empty, no workbook was made and nothing is opened.
    state.CreatedWorkbookPath.Empty();
    CPresentationWizard wizard(GetParent());
    wizard.DoModal();
    if (state.CreatedWorkbookPath.empty()) return;
    const int result = AfxShellOpenFile(state.CreatedWorkbookPath.c_str());
    if (result < SHELL_OPEN_SUCCEEDED) VistabookMessage(ShellOpenErrorText(result), MB_ICONSTOP | MB_OK);
    // The path is used once and then dropped, whether or not the file could be opened.
    state.CreatedWorkbookPath.Empty();
}

void CMainPanel::OnTreeSelChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    LoadThumbnails();
}

// Accepts an empty field or a number; otherwise it shows a message, returns the focus to the field
// and gives FALSE. A valid text is written back narrowed and trimmed, so full-width "１２" becomes
// "12".
BOOL CMainPanel::CheckNumericField(int id)
{
    CWnd* field = GetDlgItem(id);
    const CString text = LowerAscii(WindowText(field));
    if (!text.empty() && !ParseNumeric(NarrowText(text))) {
        // The message box and SetFocus both move the focus, which can raise EN_KILLFOCUS again.
        // The flag makes OnNumericKillFocus ignore that, or a second message could follow the
        // first.
        m_checking = true;
        VistabookMessage("数値を指定してください。", MB_ICONEXCLAMATION | MB_OK);
        field->SetFocus();
        m_checking = false;
        return FALSE;
    }
    const CString narrowed = TrimBlanks(NarrowText(text));
    // The field is written only when its text really differs.
    if (narrowed != WindowText(field)) field->SetWindowText(narrowed.c_str());
    return TRUE;
}

void CMainPanel::OnNumericKillFocus(UINT id)
{
    if (!m_checking) CheckNumericField(int(id));
}

// Places the tree, the sheet, its label and the status line for the current client area, in twips.
// The flag turns away a nested call, and without a window there is nothing to lay out.
void CMainPanel::LayoutControls(int treeWidth)
{
    if (m_layingOut || !m_hWnd) return;
    m_layingOut = true;
    CRect client;
    GetClientRect(&client);
    // The client size is in pixels and is converted before it is compared with the smallest size.
    const int width = std::max(client.Width() * kTwipsPerPixel, kMinWidth);
    const int height = std::max(client.Height() * kTwipsPerPixel, kMinHeight);
    int w = treeWidth;
    // Keeps 2400 twips beside the tree: at width 8610, a tree of 7000 is cut to 6210. The cut
    // width is stored, so the next OnSize starts from it.
    if (w + 2400 > width) w = std::max(width - 2400, 1000);
    m_treeWidth = w;
    const int statusTop = height - kStatusHeight;
    // The tree fills the space between its top and the status line: a height of 5910 gives 5625 -
    // 2280 = 3345.
    const int treeHeight = statusTop - kTreeTop;
    m_tree.MoveWindow(TwipsRect(0, kTreeTop, w, treeHeight));
    const int frameLeft = w + 60;
    // The sheet starts 180 twips right of the tree and ends 110 before the edge: for w = 2655 and
    // width 9675 it runs from 2835 to 9565.
    m_sheet.MoveWindow(TwipsRect(frameLeft + 120, kTreeTop, width - (w + 170) - 120, treeHeight));
    MoveTwips(IDC_LBL_THUMB, w + 100, 2055, 1935, 255);
    MoveTwips(IDC_ST_BAR, 0, statusTop, width, kStatusHeight);
    // The thumbnails are placed again because the sheet's width may have changed.
    m_sheet.Arrange();
    m_layingOut = false;
}

void CMainPanel::OnSize(UINT, int, int)
{
    LayoutControls(m_treeWidth);
}

BEGIN_MESSAGE_MAP(CMainForm, CFrameWnd)
    ON_WM_CLOSE()
    ON_COMMAND(ID_MNU_FILE1, OnProperties)
    ON_UPDATE_COMMAND_UI(ID_MNU_FILE1, OnUpdateProperties)
    ON_COMMAND(ID_MNU_FILE9, OnExit)
    ON_COMMAND(ID_MNU_SET1, OnSetRoot)
    ON_COMMAND(ID_MNU_SET2, OnDisplaySettings)
    ON_COMMAND(ID_MNU_HELP1, OnAbout)
END_MESSAGE_MAP()

BOOL CMainForm::CreateForm()
{
    // The id selects the menu and the accelerators registered for this window.
    if (!LoadFrame(IDR_VISTABOOK_MAIN, WS_OVERLAPPEDWINDOW)) return FALSE;
    SetWindowText(kVistabookTitle);
    if (!m_panel.Create(0, this)) return FALSE;
    // 9675 and 5910 are the extents of kControls, whose status line spans 9675 and ends at 5625 +
    // 285.
    MoveWindow(TwipsRect(0, 0, 9675, 5910 + 300));
    RecalcLayout();
    return TRUE;
}

void CMainForm::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
    // The frame can be laid out before CreateForm has made the panel, for instance while LoadFrame
    // is creating the window.
    if (!m_panel.m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    m_panel.MoveWindow(client);
}

void CMainForm::OnClose()
{
    // "No" is the default button, so Enter alone does not end the program; only "Yes" reaches the
    // base handler, which closes the window.
    if (VistabookMessage("Vistabookを終了しますか？", MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
    CFrameWnd::OnClose();
}

void CMainForm::OnProperties()
{
    // Asks the same selection as OnUpdateProperties, which greys the menu item when there is none.
    const int selected = m_panel.GetSelectedThumb();
    if (selected >= 0) m_panel.ShowMagnified(m_panel.Sheet().GetThumb(selected).path);
}

void CMainForm::OnUpdateProperties(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_panel.GetSelectedThumb() >= 0);
}

void CMainForm::OnExit()
{
    // Goes through OnClose, so the menu and Ctrl+Q ask the same question as the window's close
    // button.
    SendMessage(WM_CLOSE);
}

void CMainForm::OnSetRoot()
{
    const CString chosen = BrowseProjectFolder(m_hWnd);
    // A cancelled dialog gives an empty text and leaves the root as it was.
    if (chosen.empty()) return;
    // Project paths are made by joining names directly to SearchRoot, so it must end in a slash.
    const CString root = WithTrailingSlash(chosen);
    // Written to the settings for the next start and to AppState() for this run.
    WriteIniValue("Vistabook", "SearchRoot", root.c_str());
    AppState().SearchRoot = root;
}

void CMainForm::OnDisplaySettings()
{
    // OK in the dialog sets this to 1. Cancelling leaves the 0, and the sheet is then not filled
    // again.
    AppState().DialogParameter = 0;
    CDisplaySettingsDlg dialog(this);
    dialog.DoModal();
    m_panel.ReloadDisplayKinds(AppState().DialogParameter == 1);
}

void CMainForm::OnAbout()
{
    CVersionForm about(this);
    about.DoModal();
}
