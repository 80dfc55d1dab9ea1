/*
 * Edits the placing of a scenery bitmap in a sheet with two tabs, one for the image and one for
 * its position. SetItem copies the item into the two pages before the sheet opens, the pages work
 * on their own copies, and GetItem writes the position page's values back. Sizes are held in
 * pixels and turned into the chosen unit only for display and typing. A unit chosen on one page
 * goes through the sheet's SetUnit to the other, and the sheet's OnOK has the position page check
 * its fields before closing.
 */
#include "RenderImageSheet.h"

#include "Controls.h"
#include "DataExchange.h"
#include "LwRender/settings/ImageColorPickDialog.h"
#include "SceneryBitmap.h"
#include "SizeUnits.h"
#include "TabCtrl.h"
#include "WindowDC.h"

#include <filesystem>

namespace {

constexpr UINT kImageTemplate = 1086;
constexpr UINT kFrameTemplate = 1586;
constexpr UINT kSheetTemplate = 1513;
constexpr UINT kTabs = 8110;
constexpr UINT kPreview = 8112;
constexpr UINT kPath = 4101;
constexpr UINT kUnit = 8114;
constexpr UINT kX = 8115;
constexpr UINT kY = 8116;
constexpr UINT kHeight = 8117;
constexpr UINT kKeepAspect = 8118;
constexpr UINT kTransparent = 8119;
constexpr UINT kWidth = 8120;
constexpr int kUnitShaku = 3;
constexpr int kPageInset = 6;

}  // namespace

// ---- the tabs' shared part

void CRenderImagePage::OnOK()
{
    // Enter inside a page would otherwise end only that page, which is a child dialog, so the
    // command goes on to the sheet; OnCancel does the same for Escape.
    if (CWnd* sheet = GetParent()) sheet->SendMessage(WM_COMMAND, IDOK, 0);
}

void CRenderImagePage::OnCancel()
{
    if (CWnd* sheet = GetParent()) sheet->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CRenderImagePage::FillUnits()
{
    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnit));
    if (!units) return;
    // The order matters: an entry's index is the unit number, 0 to 2. Unit 3 has no entry, so the
    // list then shows no selection.
    for (const char* name : {"ﾋﾟｸｾﾙ", "ﾐﾘ", "ｲﾝﾁ"}) units->AddString(name);
    units->SetCurSel(m_nUnit == kUnitShaku ? -1 : m_nUnit);
}

void CRenderImagePage::OnUnitChange()
{
    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnit));
    const int chosen = units ? units->GetCurSel() : -1;
    m_nUnit = chosen < 0 ? 0 : chosen;
    ShowValues();
    // SetUnit calls back to both pages; the flag makes this one skip the call, since it already
    // shows the new unit.
    m_bUnitBusy = TRUE;
    m_pSheet->SetUnit(m_nUnit);
    m_bUnitBusy = FALSE;
}

void CRenderImagePage::ReceiveUnit(int unit)
{
    if (m_bUnitBusy) return;
    m_nUnit = unit;
    // A page without a window only stores the unit, and its OnInitDialog shows it later. Setting
    // the selection from code sends no CBN_SELCHANGE, so the pages do not call each other in a
    // circle.
    if (!m_hWnd) return;
    if (auto* units = static_cast<CComboBox*>(GetDlgItem(kUnit))) units->SetCurSel(unit == kUnitShaku ? -1 : unit);
    ShowValues();
}

CString CRenderImagePage::Shown(int pixels) const
{
    return FormatSize(pixels, m_nUnit, m_bDpi300);
}

// The reverse of Shown: both must use the same unit and resolution for a value to come back as
// pixels.
int CRenderImagePage::Typed(UINT id) const
{
    CString text;
    GetDlgItemText(int(id), text);
    return ParseSize(text, m_nUnit, m_bDpi300);
}

// ---- the image tab

BEGIN_MESSAGE_MAP(CRenderImagePage_Image, CDialog)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(kUnit, OnUnitChange)
END_MESSAGE_MAP()

CRenderImagePage_Image::CRenderImagePage_Image(CRenderImageSheet* sheet) : CRenderImagePage(kImageTemplate, sheet) {}

BOOL CRenderImagePage_Image::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Loaded before ShowValues, which shows the width and height found in the file. Those two
    // fields are for reading only and are disabled below.
    LoadPreview();
    FillUnits();
    SetDlgItemText(kPath, m_strPath.c_str());
    ShowValues();
    GetDlgItem(kWidth)->EnableWindow(FALSE);
    GetDlgItem(kHeight)->EnableWindow(FALSE);
    return TRUE;
}

void CRenderImagePage_Image::LoadPreview()
{
    std::error_code error;
    // The form with an error code is used so that a path that cannot be examined counts as missing
    // and throws nothing. On each failure the earlier preview and sizes stay.
    if (m_strPath.IsEmpty() || !std::filesystem::exists(m_strPath.c_str(), error)) return;
    CImageBitmap picture;
    if (!picture.LoadImageFile(m_strPath.c_str(), 0, 0) || picture.IsEmpty()) return;
    m_nWidth = picture.GetWidth();
    m_nHeight = picture.GetHeight();
    m_preview = std::move(picture);
    if (m_hWnd) Invalidate(TRUE);
}

void CRenderImagePage_Image::ShowValues()
{
    SetDlgItemText(kWidth, Shown(m_nWidth).c_str());
    SetDlgItemText(kHeight, Shown(m_nHeight).c_str());
}

void CRenderImagePage_Image::OnPaint()
{
    CPaintDC dc(this);
    CWnd* frame = GetDlgItem(kPreview);
    if (!frame || m_preview.IsEmpty()) return;
    RECT place{};
    frame->GetWindowRect(&place);
    ScreenToClient(&place);
    // The picture fitted into the frame, its shape kept.
    const int frameWidth = place.right - place.left - 2;
    const int frameHeight = place.bottom - place.top - 2;
    // The smaller ratio makes both sides fit: an 800 × 400 picture in a 200 × 150 area gets 0.25,
    // so it is drawn 200 × 100 and starts 25 pixels lower to be centred. At least one pixel is
    // kept for very thin pictures.
    const double scale = std::min(double(frameWidth) / m_preview.GetWidth(), double(frameHeight) / m_preview.GetHeight());
    const int width = std::max(1, int(m_preview.GetWidth() * scale));
    const int height = std::max(1, int(m_preview.GetHeight() * scale));
    const RECT to{place.left + 1 + (frameWidth - width) / 2, place.top + 1 + (frameHeight - height) / 2, 0, 0};
    const RECT drawn{to.left, to.top, to.left + width - 1, to.top + height - 1};
    m_preview.Draw(&dc, &drawn, nullptr);
}

// ---- the position tab

BEGIN_MESSAGE_MAP(CRenderImagePage_Frame, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kX, kWidth, OnEditChange)
    ON_BN_CLICKED(kKeepAspect, OnKeepAspect)
    ON_BN_CLICKED(kTransparent, OnTransparent)
    ON_CBN_SELCHANGE(kUnit, OnUnitChange)
END_MESSAGE_MAP()

CRenderImagePage_Frame::CRenderImagePage_Frame(CRenderImageSheet* sheet) : CRenderImagePage(kFrameTemplate, sheet) {}

BOOL CRenderImagePage_Frame::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillUnits();
    ShowValues();
    CheckDlgButton(kKeepAspect, m_bKeepAspect ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kTransparent, m_bTransparent ? BST_CHECKED : BST_UNCHECKED);
    // The ratio is taken once, at opening: 600 × 400 gives 1.5, and a height of 0 gives 1.0 to
    // avoid the division.
    m_dRatio = m_nHeight == 0 ? 1.0 : double(m_nWidth) / m_nHeight;
    return TRUE;
}

// Sizes show one decimal in every unit, pixels too, so each field takes any number.
void CRenderImagePage_Frame::DoDataExchange(CDataExchange* pDX)
{
    CRenderImagePage::DoDataExchange(pDX);
    // Reached from the sheet's OnOK through UpdateData; a field that fails makes that call answer
    // FALSE and keeps the sheet open.
    for (UINT id : {kX, kY, kWidth, kHeight}) DDV_HoldsNumber(pDX, int(id));
}

void CRenderImagePage_Frame::ShowValues()
{
    // Writing a field sends EN_CHANGE at once, and OnEditChange stores the shown text back as the
    // value. The flag stops the width from recalculating the height meanwhile, and the copies keep
    // each field showing the value held on entry.
    m_bEditBusy = TRUE;
    const int x = m_nX, y = m_nY, width = m_nWidth, height = m_nHeight;
    SetDlgItemText(kX, Shown(x).c_str());
    SetDlgItemText(kY, Shown(y).c_str());
    SetDlgItemText(kWidth, Shown(width).c_str());
    SetDlgItemText(kHeight, Shown(height).c_str());
    m_bEditBusy = FALSE;
}

void CRenderImagePage_Frame::OnEditChange(UINT nID)
{
    switch (nID) {
    case kX: m_nX = Typed(kX); break;
    case kY: m_nY = Typed(kY); break;
    case kWidth:
        m_nWidth = Typed(kWidth);
        // A ratio of 0 (no width at opening) gives no height: the other side stays.
        if (m_bKeepAspect && !m_bEditBusy && m_dRatio != 0) {
            // Writing the height raises its own EN_CHANGE; without the flag that would recalculate
            // the width and overwrite the field being typed in. With a ratio of 1.5, typing 600
            // sets the height to 400.
            m_bEditBusy = TRUE;
            m_nHeight = int(m_nWidth / m_dRatio);
            SetDlgItemText(kHeight, Shown(m_nHeight).c_str());
            m_bEditBusy = FALSE;
        }
        break;
    case kHeight:
        m_nHeight = Typed(kHeight);
        if (m_bKeepAspect && !m_bEditBusy && m_dRatio != 0) {
            m_bEditBusy = TRUE;
            m_nWidth = int(m_nHeight * m_dRatio);
            SetDlgItemText(kWidth, Shown(m_nWidth).c_str());
            m_bEditBusy = FALSE;
        }
        break;
    default: break;
    }
}

void CRenderImagePage_Frame::OnKeepAspect()
{
    // Sizes do not change here; the next edit of width or height applies the ratio taken at
    // opening.
    m_bKeepAspect = IsDlgButtonChecked(kKeepAspect) ? 1 : 0;
}

void CRenderImagePage_Frame::OnTransparent()
{
    m_bTransparent = IsDlgButtonChecked(kTransparent) ? 1 : 0;
    // Switching off keeps the colour. Switching on asks for one, and cancelling that dialog leaves
    // the option on with the earlier colour.
    if (!m_bTransparent) return;
    CImageColorPickDialog dialog(this);
    dialog.m_strImagePath = m_strPath;
    dialog.m_crPicked = m_crTransparent;
    if (dialog.DoModal() == IDOK) m_crTransparent = dialog.m_crPicked;
}

// ---- the sheet

BEGIN_MESSAGE_MAP(CRenderImageSheet, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, kTabs, OnTabChange)
END_MESSAGE_MAP()

CRenderImageSheet::CRenderImageSheet(CWnd* pParent) : CDialog(kSheetTemplate, pParent), m_image(this), m_frame(this) {}

// Fills only the pages' fields, not their controls, so it has to run before the sheet is opened.
// The rectangle is split into a corner and a size, which GetItem joins again: x 100 and width 600
// give right 700.
void CRenderImageSheet::SetItem(const CSceneryBitmap& item, int dpi300, int unit)
{
    m_image.m_strPath = item.m_strPath;
    m_image.m_bDpi300 = dpi300;
    m_image.m_nUnit = unit;
    m_frame.m_nX = item.m_rect.left;
    m_frame.m_nY = item.m_rect.top;
    m_frame.m_nWidth = item.m_rect.right - item.m_rect.left;
    m_frame.m_nHeight = item.m_rect.bottom - item.m_rect.top;
    m_frame.m_strPath = item.m_strPath;
    m_frame.m_bKeepAspect = item.m_bKeepAspect;
    m_frame.m_bTransparent = item.m_bTransparent;
    m_frame.m_crTransparent = item.m_crTransparent;
    m_frame.m_bDpi300 = dpi300;
    m_frame.m_nUnit = unit;
}

void CRenderImageSheet::GetItem(CSceneryBitmap& item) const
{
    item.m_rect = {m_frame.m_nX, m_frame.m_nY, m_frame.m_nX + m_frame.m_nWidth, m_frame.m_nY + m_frame.m_nHeight};
    item.m_bKeepAspect = m_frame.m_bKeepAspect;
    item.m_bTransparent = m_frame.m_bTransparent;
    item.m_crTransparent = m_frame.m_crTransparent;
}

void CRenderImageSheet::SetUnit(int unit)
{
    m_image.ReceiveUnit(unit);
    m_frame.ReceiveUnit(unit);
}

BOOL CRenderImageSheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(kTabs));
    if (!tabs) return TRUE;
    tabs->InsertItem(0, "画像");
    tabs->InsertItem(1, "位置");
    RECT area{};
    tabs->GetWindowRect(&area);
    ScreenToClient(&area);
    RECT first{};
    // The pages start below the row of tab headers, whose height is known only once an item has
    // been inserted.
    if (tabs->GetItemRect(0, &first)) area.top += first.bottom - first.top;
    // Inside the tab control's border (twice a dialog frame of 3 pixels).
    area = {area.left + kPageInset, area.top + kPageInset, area.right - kPageInset, area.bottom - kPageInset};
    for (CRenderImagePage* page : {static_cast<CRenderImagePage*>(&m_image), static_cast<CRenderImagePage*>(&m_frame)}) {
        // A page that cannot be created is passed over; ShowTab and OnOK test its window before
        // using it.
        if (!page->CreatePage(this)) continue;
        page->MoveWindow(area, TRUE);
    }
    tabs->SetCurSel(0);
    // Selecting a tab from code sends no TCN_SELCHANGE, so the page has to be shown explicitly.
    ShowTab(0);
    return TRUE;
}

// The position tab comes to the front first, so that a field it refuses is seen with its text selected.
void CRenderImageSheet::OnOK()
{
    if (m_frame.m_hWnd) {
        if (auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(kTabs))) tabs->SetCurSel(1);
        ShowTab(1);
        // Returning before CDialog::OnOK keeps the sheet open for a correction.
        if (!m_frame.UpdateData(TRUE)) return;
    }
    CDialog::OnOK();
}

void CRenderImageSheet::ShowTab(int index)
{
    if (m_image.m_hWnd) m_image.ShowWindow(index == 0 ? SW_SHOW : SW_HIDE);
    if (m_frame.m_hWnd) m_frame.ShowWindow(index == 1 ? SW_SHOW : SW_HIDE);
}

void CRenderImageSheet::OnTabChange(NMHDR*, LRESULT* pResult)
{
    if (auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(kTabs))) ShowTab(tabs->GetCurSel());
    if (pResult) *pResult = 0;
}
