/*
 * Edits how a model view is drawn, through a property sheet whose four pages keep their own copies
 * of the values. DoModalFor fills those copies before the sheet opens, the controls change them
 * and call Changed, and a page's OnApply writes its copy to the view, the document or the global
 * settings and redraws. The sheet's m_pView ties the pages to the view and may be null, while
 * m_nStartPage follows the active tab. Load and Save carry a page's values between a chosen file
 * and the page by way of g_cSystemSettings.
 */
#include "shell/SheetView.h"

#include "ColorDialog.h"
#include "Controls.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplaySettings.h"
#include "shell/DlgPropertyPageHelper.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "Lib/Layer.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "Lib/PrimitivePolyline.h"
#include "RangeControls.h"
#include "Resources.h"
#include "shell/SystemSettings.h"

#include <span>

IMPLEMENT_DYNAMIC(CViewSheetPage, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageViewMode, CViewSheetPage)
IMPLEMENT_DYNCREATE(CPageDispMode, CViewSheetPage)
IMPLEMENT_DYNCREATE(CPageAttribute, CViewSheetPage)
IMPLEMENT_DYNCREATE(CPageDispOption, CViewSheetPage)
IMPLEMENT_DYNAMIC(CSheetView, CPropertySheet)

namespace {

constexpr UINT kLoad = 5141;
constexpr UINT kSave = 5142;

// ---- view mode

constexpr UINT kModeList = 8074;
constexpr UINT kWire3D = 4301;
constexpr UINT kWire2D = 4302;
constexpr UINT kAlpha = 4303;
constexpr UINT kTessellation = 5498;

struct ModeItem {
    const char* text;
    int value;
};
// The numbers are view modes apart from 5, which exists in this list alone and stands for mode 1
// with the 3D wire extension on.
constexpr ModeItem kModeItems[] = {
    {"3Dﾜｲﾔ", 1}, {"2Dﾜｲﾔ", 2}, {"ｼｪｰﾃﾞｨﾝｸﾞ", 4}, {"立体+ｼｪｰﾃﾞｨﾝｸﾞ", 5}, {"隠線処理", 8}, {"ｶﾗｰﾊﾟｰｽﾌﾟﾚﾋﾞｭｰ", 144},
};

// ---- display switches

struct SwitchBox {
    UINT id;
    int index;
};
// Pairs a check box with its slot in the view's display switches and in m_anSwitch. Slots 4 and 11
// to 13 have no box, so this page neither reads nor writes them and the view keeps its own values
// there.
constexpr SwitchBox kSwitchBoxes[] = {
    {5026, 0}, {5027, 1}, {5028, 2}, {5034, 3}, {5036, 5}, {5037, 6}, {5039, 7}, {5248, 8},
    {5246, 9}, {5247, 10}, {5040, 14}, {5041, 15}, {5029, 16}, {8020, 17},
};
constexpr UINT kRole = 5039;
constexpr UINT kRoleOrigins[] = {5248, 5246, 5247};
constexpr UINT kGridShown = 8123;

// Changes the one grid flag this page owns and passes the other bits through.
int WithGridShown(int flags, int shown)
{
    return shown ? flags | CGrid::kShown : flags & ~CGrid::kShown;
}

// ---- display attributes

constexpr UINT kItemList = 5102;
constexpr UINT kColor = 5095;
// The ids in both arrays must stay consecutive: OnStyle and OnWidth turn an id into a stored word
// by subtraction, so 4403 gives style 3 and 4405 gives width 1.
constexpr UINT kStyles[] = {4401, 4402, 4403, 4404};
constexpr UINT kWidths[] = {4405, 4406, 4407, 4408};

struct AttributeItem {
    UINT name;
    int kind;
};
// The row number is the page's item and its place in the list; kind is the number the view and the
// settings use. The two differ, as item 0 is kind 1 and item 7 is kind 8, so KindOf must translate
// before a call to either. The item constants below count rows, not kinds.
constexpr AttributeItem kAttributeItemTable[kAttributeItems] = {
    {20052, 1}, {20001, 0}, {20009, 2}, {20007, 3}, {20010, 4}, {20011, 5}, {20013, 6}, {20030, 8},
    {20238, 9}, {20239, 10}, {20237, 17}, {20231, 11}, {20232, 12}, {20234, 13}, {20235, 14}, {20228, 18},
};
constexpr int kSelectItem = 11;
constexpr int kTargetItem = 13;

bool IsPointItem(int item) { return item == 7 || item == 8; }
bool IsHighlightItem(int item) { return item == kSelectItem || item == kTargetItem; }

// The radio of a word 1 to 4; anything else shows the first.
int RadioOf(int word) { return word >= 2 && word <= 4 ? word - 1 : 0; }

// ---- display option

constexpr int kPositions[] = {1, 10, 12, 18, 20, 32};
constexpr UINT kPositionRadios[] = {4401, 4402, 4403, 4404, 4405, 4406};
constexpr UINT kCompassRadios[] = {4412, 4411, 4410};   // sizes 0, 1, 2
constexpr UINT kPrecision = 8022;
constexpr UINT kPrecisionSpin = 4801;

// The others are cleared explicitly, since CheckDlgButton touches just the one button it is given.
// An index past the end leaves none checked.
void CheckOne(CDialog* page, std::span<const UINT> radios, std::size_t chosen)
{
    for (std::size_t i = 0; i < radios.size(); ++i)
        page->CheckDlgButton(radios[i], i == chosen ? BST_CHECKED : BST_UNCHECKED);
}

// The parent may also be the sheet, as for its OK and Apply buttons. An id it lacks is skipped.
void Enable(CWnd* page, UINT id, BOOL enable)
{
    if (CWnd* item = page->GetDlgItem(id)) item->EnableWindow(enable);
}

void Show(CWnd* page, UINT id, bool show)
{
    if (CWnd* item = page->GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

// ---- CViewSheetPage

CViewSheetPage::CViewSheetPage(UINT nIDTemplate, UINT nIDCaption, int index)
    : CPropertyPage(nIDTemplate, nIDCaption), m_nIndex(index)
{
}

// Records the tab as the user moves, so that DoModalFor knows after closing which page was last
// active.
BOOL CViewSheetPage::OnSetActive()
{
    if (CSheetView* sheet = Sheet()) sheet->m_nStartPage = m_nIndex;
    return CPropertyPage::OnSetActive();
}

// Gives null for a page outside a CSheetView, and View passes that null on, so callers test the
// result before use.
CSheetView* CViewSheetPage::Sheet() const
{
    return dynamic_cast<CSheetView*>(GetSheet());
}

CModelerView* CViewSheetPage::View() const
{
    CSheetView* sheet = Sheet();
    return sheet ? sheet->m_pView : nullptr;
}

// SetModified turns Apply on, so the precision test must follow it, or an edit on another page
// would release an Apply that is being held. The option page's copy can be read even if its tab
// was not opened, because DoModalFor fills it beforehand.
void CViewSheetPage::Changed()
{
    SetModified(TRUE);
    // Apply stays held while the precision cannot be confirmed.
    if (CSheetView* sheet = Sheet()) {
        const int precision = sheet->m_pageDispOption.m_nDisplayPrecision;
        Enable(sheet, ID_APPLY_NOW, precision >= 0 && precision <= 6);
    }
}

// ---- CPageViewMode

BEGIN_MESSAGE_MAP(CPageViewMode, CViewSheetPage)
    ON_CBN_SELCHANGE(kModeList, OnMode)
    ON_CONTROL_RANGE(BN_CLICKED, kWire3D, kAlpha, OnCheck)
    ON_BN_CLICKED(kTessellation, OnTessellation)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CPageViewMode::CPageViewMode() : CViewSheetPage(1036, 20227, 0) {}

void CPageViewMode::ReadView(CModelerView* view)
{
    m_nViewMode = view->GetViewMode();
    CGLViewport* viewport = view->GetViewport();
    m_n3DWireExtension = viewport->GetOption(1);
    m_n2DWireExtension = viewport->GetOption(2);
    m_bAlphaBlend = viewport->m_bBlend;
    // The division settings are statics of CPolyline and so shared between views, unlike the mode
    // and viewport options above.
    m_nPolyMode = CPolyline::divisionMethod;
    m_nPolyNumber = CPolyline::divisionCount;
    m_dPolyTolerance = CPolyline::divisionTolerance;
}

BOOL CPageViewMode::OnInitDialog()
{
    CViewSheetPage::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(kModeList));
    // The mode travels as item data, so the lookup holds even if the combo box sorts its strings.
    for (const ModeItem& item : kModeItems) list->SetItemData(list->AddString(item.text), DWORD_PTR(item.value));
    ShowValues();
    return TRUE;
}

void CPageViewMode::ShowValues()
{
    if (!m_hWnd) return;
    // Turns mode 1 with the extension on into list entry 5; OnMode does the reverse. With mode 4
    // the extension has no say and 4 is shown.
    const int shown = m_nViewMode == 1 && m_n3DWireExtension ? 5 : m_nViewMode;
    auto* list = static_cast<CComboBox*>(GetDlgItem(kModeList));
    // A mode without an entry leaves the list blank instead of keeping the old choice. SetCurSel
    // sends no CBN_SELCHANGE, so OnMode is not entered again.
    list->SetCurSel(-1);
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(list->GetItemData(i)) == shown) list->SetCurSel(i);
    CheckDlgButton(kWire3D, m_n3DWireExtension ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kWire2D, m_n2DWireExtension ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kAlpha, m_bAlphaBlend ? BST_CHECKED : BST_UNCHECKED);
    Enable(this, kWire3D, m_nViewMode == 1);
    Enable(this, kWire2D, m_nViewMode == 2);
}

void CPageViewMode::OnMode()
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(kModeList));
    const int chosen = list->GetCurSel();
    if (chosen < 0) return;
    const int value = int(list->GetItemData(chosen));
    // Entries 1 and 5 both mean mode 1 and differ in the extension, so choosing 1 also switches
    // the 3D extension off. The other four modes leave both extensions as they were.
    if (value == 2 || value == 4 || value == 8 || value == 144) {
        m_nViewMode = value;
    } else {
        m_n3DWireExtension = value == 5;
        m_nViewMode = 1;
    }
    ShowValues();
    Changed();
}

// The conditional below yields one of three members to assign to, so they must share one type. Ids
// other than 4301 and 4302 fall to the alpha flag, which the message map's range limits to 4303.
void CPageViewMode::OnCheck(UINT nID)
{
    const int checked = IsDlgButtonChecked(nID) ? 1 : 0;
    (nID == kWire3D ? m_n3DWireExtension : nID == kWire2D ? m_n2DWireExtension : m_bAlphaBlend) = checked;
    Changed();
}

// The dialog works on its own copy and the result stays in the page; CPolyline is not touched
// until OnApply.
void CPageViewMode::OnTessellation()
{
    CDlgTessellation dialog(this);
    dialog.m_nMode = m_nPolyMode;
    dialog.m_nCount = m_nPolyNumber;
    dialog.m_dLength = m_dPolyTolerance;
    if (dialog.DoModalWith() != IDOK) return;
    m_nPolyMode = dialog.m_nMode;
    m_nPolyNumber = dialog.m_nCount;
    m_dPolyTolerance = dialog.m_dLength;
    Changed();
}

BOOL CPageViewMode::OnApply()
{
    CModelerView* view = View();
    if (!view) return CViewSheetPage::OnApply();
    view->SetViewMode(m_nViewMode);
    CGLViewport* viewport = view->GetViewport();
    viewport->SetOption(1, m_n3DWireExtension);
    viewport->SetOption(2, m_n2DWireExtension);
    viewport->m_bBlend = m_bAlphaBlend;
    // Testing for a change first spares the document a needless invalidation of its tessellation.
    // The exact comparison of the tolerance works because an untouched value is a plain copy of
    // the static. CPolyline and g_displaySettings are set together so that they agree.
    if (m_nPolyMode != CPolyline::divisionMethod || m_nPolyNumber != CPolyline::divisionCount ||
        m_dPolyTolerance != CPolyline::divisionTolerance) {
        CPolyline::divisionMethod = g_displaySettings.divisionMethod = m_nPolyMode;
        CPolyline::divisionCount = g_displaySettings.divisionCount = m_nPolyNumber;
        CPolyline::divisionTolerance = g_displaySettings.divisionTolerance = m_dPolyTolerance;
        if (CModelerDoc* document = view->GetDocument()) document->GetDisplayList()->InvalidateTessellation();
    }
    if (m_nViewMode == 144) {
        int width = 0, height = 0;
        viewport->GetSize(width, height);
        view->ResizeToImage(width, height);
    }
    view->Redraw();
    return CViewSheetPage::OnApply();
}

// An empty path ends this before anything changes. Otherwise the global settings take the file's
// values at once and the page copies them, while the view waits for OnApply.
void CPageViewMode::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    WithConfigurationFile(path, [&settings] { settings.LoadView(); });
    m_nViewMode = settings.m_nViewMode;
    m_n3DWireExtension = settings.m_n3DWireExtension;
    m_n2DWireExtension = settings.m_n2DWireExtension;
    m_bAlphaBlend = settings.m_bAlphaBlend;
    m_nPolyMode = settings.m_nPolyMode;
    m_nPolyNumber = settings.m_nPolyNumber;
    m_dPolyTolerance = settings.m_dPolyTolerance;
    ShowValues();
    Changed();
}

// SaveView is a method of the global settings and is handed no values, so the page's copy, applied
// or not, must be written there first.
void CPageViewMode::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    settings.m_nViewMode = m_nViewMode;
    settings.m_n3DWireExtension = m_n3DWireExtension;
    settings.m_n2DWireExtension = m_n2DWireExtension;
    settings.m_bAlphaBlend = m_bAlphaBlend;
    settings.m_nPolyMode = m_nPolyMode;
    settings.m_nPolyNumber = m_nPolyNumber;
    settings.m_dPolyTolerance = m_dPolyTolerance;
    WithConfigurationFile(path, [&settings] { settings.SaveView(); });
}

// ---- CPageDispMode

CPageDispMode::CPageDispMode() : CViewSheetPage(1035, 20229, 1) {}

void CPageDispMode::ReadView(CModelerView* view)
{
    for (const SwitchBox& box : kSwitchBoxes) m_anSwitch[box.index] = view->GetDisplaySwitch(box.index);
    m_bGrid = (view->GetGrid().m_nFlags & CGrid::kShown) != 0;
}

BOOL CPageDispMode::OnInitDialog()
{
    CViewSheetPage::OnInitDialog();
    ShowValues();
    return TRUE;
}

void CPageDispMode::ShowValues()
{
    if (!m_hWnd) return;
    for (const SwitchBox& box : kSwitchBoxes) CheckDlgButton(box.id, m_anSwitch[box.index] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kGridShown, m_bGrid ? BST_CHECKED : BST_UNCHECKED);
    EnableRoleOrigins();
}

// Slot 7 belongs to the kRole box. Clearing it greys the three origin boxes, yet their switches
// keep their values and are still applied.
void CPageDispMode::EnableRoleOrigins()
{
    for (UINT id : kRoleOrigins) Enable(this, id, m_anSwitch[7] != 0);
}

// The boxes are found through the table and not a message map, so Load, Save and the grid box are
// dispatched by hand as well. Whatever matches nothing goes to the base class.
BOOL CPageDispMode::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CViewSheetPage::OnCommand(wParam, lParam);
    if (id == kLoad) {
        OnLoad();
        return TRUE;
    }
    if (id == kSave) {
        OnSave();
        return TRUE;
    }
    if (id == kGridShown) {
        m_bGrid = IsDlgButtonChecked(id) ? 1 : 0;
        Changed();
        return TRUE;
    }
    for (const SwitchBox& box : kSwitchBoxes)
        if (box.id == id) {
            m_anSwitch[box.index] = IsDlgButtonChecked(id) ? 1 : 0;
            // The switch has to be stored before this, as EnableRoleOrigins reads m_anSwitch and
            // not the button.
            if (id == kRole) EnableRoleOrigins();
            Changed();
            return TRUE;
        }
    return CViewSheetPage::OnCommand(wParam, lParam);
}

BOOL CPageDispMode::OnApply()
{
    if (CModelerView* view = View()) {
        for (const SwitchBox& box : kSwitchBoxes) view->SetDisplaySwitch(box.index, m_anSwitch[box.index]);
        // Starts from the view's present grid, so that grid settings other than the shown flag go
        // back unchanged.
        CGrid grid = view->GetGrid();
        grid.m_nFlags = WithGridShown(grid.m_nFlags, m_bGrid);
        view->SetGrid(grid);
        view->Redraw();
    }
    return CViewSheetPage::OnApply();
}

void CPageDispMode::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    WithConfigurationFile(path, [&settings] {
        settings.LoadDisplaySwitches();
        settings.LoadGridEx();
    });
    for (const SwitchBox& box : kSwitchBoxes) m_anSwitch[box.index] = settings.GetDisplaySwitch(box.index);
    m_bGrid = (settings.m_grid.m_nFlags & CGrid::kShown) != 0;
    ShowValues();
    Changed();
}

void CPageDispMode::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    for (const SwitchBox& box : kSwitchBoxes) settings.SetDisplaySwitch(box.index, m_anSwitch[box.index]);
    // As in OnApply, the stored grid gets this page's shown flag and keeps its other fields.
    CGrid grid = settings.m_grid;
    grid.m_nFlags = WithGridShown(grid.m_nFlags, m_bGrid);
    settings.m_grid = grid;
    WithConfigurationFile(path, [&settings] {
        settings.SaveDisplaySwitches();
        settings.SaveGridEx();
    });
}

// ---- CPageAttribute

BEGIN_MESSAGE_MAP(CPageAttribute, CViewSheetPage)
    ON_CBN_SELCHANGE(kItemList, OnItem)
    ON_BN_CLICKED(kColor, OnColor)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnStyle)
    ON_CONTROL_RANGE(BN_CLICKED, 4405, 4408, OnWidth)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CPageAttribute::CPageAttribute() : CViewSheetPage(1037, 0, 2) {}

// The item is not range checked; it must lie between 0 and kAttributeItems - 1.
int CPageAttribute::KindOf(int item)
{
    return kAttributeItemTable[item].kind;
}

void CPageAttribute::ReadView(CModelerView* view)
{
    for (int item = 0; item < kAttributeItems; ++item) m_attribute[item] = view->GetDefaultAttribute(KindOf(item));
}

BOOL CPageAttribute::OnInitDialog()
{
    CViewSheetPage::OnInitDialog();
    AfxSubclassDlgItem(m_colorButton, kColor, this);
    auto* list = static_cast<CComboBox*>(GetDlgItem(kItemList));
    // The list position is used directly as the item, so the combo box must keep the table's order
    // and not sort.
    for (const AttributeItem& item : kAttributeItemTable) {
        CString name;
        AfxLoadString(item.name, name);
        list->AddString(name.c_str());
    }
    m_nItem = 0;
    list->SetCurSel(m_nItem);
    ShowItem();
    return TRUE;
}

void CPageAttribute::ShowItem()
{
    if (!m_hWnd) return;
    const CAttribute& attribute = m_attribute[m_nItem];
    m_colorButton.SetColor(attribute.material.color.ToColorRef());
    CheckOne(this, kStyles, std::size_t(RadioOf(attribute.lineStyle)));
    CheckOne(this, kWidths, std::size_t(RadioOf(attribute.lineWidth)));

    // The sets hold four style texts followed by four width texts, hence the i + 4 below.
    static const char* const kPointTexts[] = {"●", "■", "○", "□", "小さい", "やや小さい", "やや大きい", "大きい"};
    static const char* const kHighlightTexts[] = {"実線", "鎖線", "点線", "一点鎖線", "強調", "通常", "    ", "    "};
    static const char* const kLineTexts[] = {"実線", "鎖線", "点線", "一点鎖線", "細い", "やや細い", "やや太い", "太い"};
    const char* const* texts = IsPointItem(m_nItem) ? kPointTexts : IsHighlightItem(m_nItem) ? kHighlightTexts : kLineTexts;
    for (std::size_t i = 0; i < 4; ++i) {
        SetDlgItemText(kStyles[i], texts[i]);
        SetDlgItemText(kWidths[i], texts[i + 4]);
        // Items 0 to 10 have both groups live. Items 11 and 13 keep the widths, and items 12, 14
        // and 15 leave just the colour to edit.
        Enable(this, kStyles[i], m_nItem <= 10);
        Enable(this, kWidths[i], m_nItem <= 10 || IsHighlightItem(m_nItem));
    }
    // Point items show the first style radio alone. Highlight items show two widths, since the
    // last two texts of their set are blank.
    for (std::size_t i = 1; i < 4; ++i) Show(this, kStyles[i], !IsPointItem(m_nItem));
    for (std::size_t i = 2; i < 4; ++i) Show(this, kWidths[i], !IsHighlightItem(m_nItem));
}

void CPageAttribute::OnItem()
{
    const int chosen = static_cast<CComboBox*>(GetDlgItem(kItemList))->GetCurSel();
    if (chosen < 0 || chosen >= kAttributeItems) return;
    m_nItem = chosen;
    ShowItem();
}

void CPageAttribute::OnColor()
{
    CColorDialog dialog(m_attribute[m_nItem].material.color.ToColorRef(), CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK) return;
    CColor& color = m_attribute[m_nItem].material.color;
    color.FromColorRef(dialog.GetColor());
    // A COLORREF carries no alpha, so the colour is made opaque here.
    color.a = 1.0f;
    m_colorButton.SetColor(color.ToColorRef());
    Changed();
}

void CPageAttribute::OnStyle(UINT nID)
{
    m_attribute[m_nItem].lineStyle = int(nID - kStyles[0]) + 1;
    Changed();
}

void CPageAttribute::OnWidth(UINT nID)
{
    const int width = int(nID - kWidths[0]) + 1;
    m_attribute[m_nItem].lineWidth = width;
    // The two highlight items share one width: choosing 4406 for item 11 sets width 2 on item 13
    // as well. The limit of 2 matches the two width radios shown for them.
    if (width <= 2 && IsHighlightItem(m_nItem)) {
        m_attribute[kSelectItem].lineWidth = width;
        m_attribute[kTargetItem].lineWidth = width;
    }
    Changed();
}

// Without a document nothing is written to the view. The attributes must be set before
// RebuildDisplay so that the rebuild can use them, and the redraw comes after it.
BOOL CPageAttribute::OnApply()
{
    CModelerView* view = View();
    CModelerDoc* document = view ? view->GetDocument() : nullptr;
    if (document) {
        for (int item = 0; item < kAttributeItems; ++item) view->SetDefaultAttribute(KindOf(item), m_attribute[item]);
        CModelerAppServices* app = GetModelerAppServices();
        // Cursor kind 3 spans the rebuild and kind 0 follows it. The application object may be
        // absent, hence the tests.
        if (app) app->SetCursorKind(3);
        document->RebuildDisplay();
        if (app) app->SetCursorKind(0);
        view->Redraw();
    }
    return CViewSheetPage::OnApply();
}

void CPageAttribute::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    WithConfigurationFile(path, [&settings] {
        settings.LoadAttributes();
        settings.LoadColors();
    });
    // The whole table is replaced, though ShowItem refreshes the controls for the selected item
    // alone.
    for (int item = 0; item < kAttributeItems; ++item) m_attribute[item] = settings.GetAttribute(KindOf(item));
    ShowItem();
    Changed();
}

void CPageAttribute::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    for (int item = 0; item < kAttributeItems; ++item) settings.SetAttribute(KindOf(item), m_attribute[item]);
    WithConfigurationFile(path, [&settings] {
        settings.SaveAttributes();
        settings.SaveColors();
    });
}

// ---- CPageDispOption

BEGIN_MESSAGE_MAP(CPageDispOption, CViewSheetPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4406, OnPosition)
    ON_CONTROL_RANGE(BN_CLICKED, 4410, 4412, OnCompass)
    ON_EN_CHANGE(kPrecision, OnPrecisionChange)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CPageDispOption::CPageDispOption() : CViewSheetPage(1146, 0, 3) {}

// These values are global and not the view's, so DoModalFor can read them even when it is given no
// view.
void CPageDispOption::ReadSettings()
{
    m_nDialogPosition = GetPlacementMode();
    m_nDisplayPrecision = g_cSystemSettings.m_nDisplayPrecision;
    m_nCompassSize = g_cSystemSettings.m_nCompassSize;
}

BOOL CPageDispOption::OnInitDialog()
{
    CViewSheetPage::OnInitDialog();
    ShowValues();
    // Set last, so that filling the precision edit is not taken for a change by the user.
    m_bInitialized = 1;
    return TRUE;
}

void CPageDispOption::ShowValues()
{
    if (!m_hWnd) return;
    // The range binds the spin arrows. A number typed into the edit can still lie outside it,
    // which CheckPrecision deals with.
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(kPrecisionSpin))) spin->SetRange(0, 6);
    // An unlisted mode shows the first radio while m_nDialogPosition keeps its value, and that
    // value is what PutInForce passes on.
    std::size_t position = 0;
    for (std::size_t i = 0; i < std::size(kPositions); ++i)
        if (kPositions[i] == m_nDialogPosition) position = i;
    CheckOne(this, kPositionRadios, position);
    // OnPrecisionChange ignores the edit while the flag is 0. The former value is put back, not a
    // plain 1, so the first fill from OnInitDialog does not switch the handler on early.
    const bool initialized = m_bInitialized;
    m_bInitialized = 0;
    SetDlgItemText(kPrecision, FormatString("%d", m_nDisplayPrecision).c_str());
    m_bInitialized = initialized;
    // A size other than 0 or 1 shows as the third radio, 4410.
    CheckOne(this, kCompassRadios, std::size_t(m_nCompassSize == 0 || m_nCompassSize == 1 ? m_nCompassSize : 2));
}

void CPageDispOption::OnPosition(UINT nID)
{
    m_nDialogPosition = kPositions[nID - kPositionRadios[0]];
    Changed();
}

void CPageDispOption::OnCompass(UINT nID)
{
    m_nCompassSize = nID == 4412 ? 0 : nID == 4411 ? 1 : 2;
    Changed();
}

void CPageDispOption::OnPrecisionChange()
{
    if (!m_bInitialized) return;
    m_nDisplayPrecision = ReadIntOf(GetDlgItem(kPrecision));
    Changed();
    // Changed deals with Apply alone, while OK and Save must be held too. Typing 12 greys the
    // three buttons, and going back to 3 frees them.
    CheckPrecision();
}

void CPageDispOption::CheckPrecision()
{
    const BOOL valid = m_nDisplayPrecision >= 0 && m_nDisplayPrecision <= 6;
    if (CWnd* sheet = GetSheet()) {
        Enable(sheet, IDOK, valid);
        Enable(sheet, ID_APPLY_NOW, valid);
    }
    Enable(this, kSave, valid);
}

// OnSave passes false, because the settings must hold the page's values before they are saved.
// Placement, precision and compass size then enter the global state without an apply, but the
// document's compass is left alone until OnApply passes true.
void CPageDispOption::PutInForce(bool compass)
{
    SetPlacementMode(m_nDialogPosition);
    g_cSystemSettings.m_nDisplayPrecision = m_nDisplayPrecision;
    g_cSystemSettings.m_nCompassSize = m_nCompassSize;
    if (!compass) return;
    if (CModelerView* view = View())
        if (CModelerDoc* document = view->GetDocument()) document->ApplyCompassSize(m_nCompassSize);
}

BOOL CPageDispOption::OnApply()
{
    PutInForce(true);
    if (CModelerView* view = View()) view->Redraw();
    return CViewSheetPage::OnApply();
}

void CPageDispOption::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    CSystemSettings& settings = g_cSystemSettings;
    WithConfigurationFile(path, [&settings] {
        settings.LoadDisplayOption();
        settings.LoadCompassInfo();
    });
    ReadSettings();
    ShowValues();
    Changed();
    // ShowValues silences OnPrecisionChange, so a loaded precision has to be checked here, after
    // Changed has dealt with Apply.
    CheckPrecision();
}

void CPageDispOption::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    PutInForce(false);
    CSystemSettings& settings = g_cSystemSettings;
    WithConfigurationFile(path, [&settings] {
        settings.SaveDisplayOption();
        settings.SaveCompassInfo();
    });
}

// ---- CSheetView

CSheetView::CSheetView(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionId(nIDCaption)
{
    m_psh.dwFlags &= ~PSH_HASHELP;
    // The order must match the index, 0 to 3, that the page constructors pass on: OnSetActive
    // records that index, and DoModalFor uses it for the start page and its switch.
    AddPage(&m_pageViewMode);
    AddPage(&m_pageDispMode);
    AddPage(&m_pageAttribute);
    AddPage(&m_pageDispOption);
}

INT_PTR CSheetView::DoModalFor(CModelerView* view, int startPage)
{
    m_nStartPage = startPage;
    SetActivePage(startPage);
    m_pView = view;
    m_pDocument = view ? view->GetDocument() : nullptr;
    // The copies are filled before DoModal, since a page's OnInitDialog shows whatever its members
    // hold. With no view, the first three pages keep their earlier contents.
    if (view) {
        m_pageViewMode.ReadView(view);
        m_pageDispMode.ReadView(view);
        m_pageAttribute.ReadView(view);
    }
    m_pageDispOption.ReadSettings();
    const INT_PTR result = DoModal();
    if (result != IDOK) return result;
    // m_nStartPage now names the last active tab, not the one asked for: opening on 0, moving to
    // tab 2 and pressing OK ends in case 2. Page 0 has no case and relies on the apply that a
    // property sheet sends its pages on OK.
    switch (m_nStartPage) {
    case 1: m_pageDispMode.OnApply(); break;
    case 2: m_pageAttribute.OnApply(); break;
    case 3: m_pageDispOption.OnApply(); break;
    default: break;
    }
    return result;
}

BOOL CSheetView::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    // Placement follows the base call, so that layout done there cannot undo it.
    PlaceWindowNearCursor(this, -1);
    SetCaptionFromString(this, m_nCaptionId);
    SetTextFromString(GetDlgItem(IDOK), 20203);
    SetTextFromString(GetDlgItem(IDCANCEL), 20204);
    return TRUE;
}
