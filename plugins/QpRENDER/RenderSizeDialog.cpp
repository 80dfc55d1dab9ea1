/*
 * Lets the user type a picture size or pick one from a list, keeping the two edits and the list in
 * step. Typing in one edit makes Follow compute the other from the view's aspect, then
 * ShowMatchingPreset selects the fitting list entry. Since the dialog's own writes to the edits
 * raise change notifications too, m_bFollowing is set around them to stop the handlers from
 * answering each other.
 */
#include "RenderSizeDialog.h"

#include "Controls.h"
#include "DataExchange.h"
#include "Resources.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr UINT kDialog = 7901;
constexpr int kWidthEdit = 1001;
constexpr int kHeightEdit = 1002;
constexpr int kKeepAspect = 1003;
constexpr int kPresets = 1004;
constexpr int kMaxSide = 20000;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEdit = kControl | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_NUMBER;

const AfxDialogControl kControls[] = {
    {0, "STATIC", "幅:", kControl | SS_LEFT, 8, 10, 30, 8},
    {kWidthEdit, "EDIT", "", kEdit, 40, 8, 50, 12},
    {0, "STATIC", "高さ:", kControl | SS_LEFT, 100, 10, 30, 8},
    {kHeightEdit, "EDIT", "", kEdit, 132, 8, 50, 12},
    {kKeepAspect, "BUTTON", "ビューの縦横比を保つ", kControl | WS_TABSTOP | BS_AUTOCHECKBOX, 8, 28, 120, 10},
    {kPresets, "COMBOBOX", "", kControl | WS_TABSTOP | CBS_DROPDOWNLIST, 8, 44, 174, 80},
    {IDOK, "BUTTON", "OK", kControl | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 78, 66, 50, 14},
    {IDCANCEL, "BUTTON", "キャンセル", kControl | WS_TABSTOP | BS_PUSHBUTTON, 132, 66, 50, 14},
};
const AfxDialogTemplate kTemplate = {kDialog, "出力サイズ", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 190, 88,
                                     "ＭＳ Ｐゴシック", 9, kControls};
const AfxResourceRegistration s_template("QpRENDER", kTemplate);

}  // namespace

// The order matters: entry i here is entry i + 1 of the list, after the view's size.
const RenderSizePreset kPaperSizes[4] = {
    {"A5 (300dpi)", 1748, 2480},
    {"B5 (300dpi)", 2150, 3035},
    {"A4 (300dpi)", 2480, 3508},
    {"B4 (300dpi)", 3035, 4299},
};

BEGIN_MESSAGE_MAP(CRenderSizeDialog, CDialog)
    ON_EN_CHANGE(kWidthEdit, OnChangeWidth)
    ON_EN_CHANGE(kHeightEdit, OnChangeHeight)
    ON_CBN_SELCHANGE(kPresets, OnPreset)
END_MESSAGE_MAP()

CRenderSizeDialog::CRenderSizeDialog(int viewWidth, int viewHeight)
    : CDialog(kDialog), m_nWidth(viewWidth), m_nHeight(viewHeight), m_nViewWidth(viewWidth), m_nViewHeight(viewHeight)
{
}

void CRenderSizeDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kWidthEdit, m_nWidth);
    DDV_MinMaxInt(pDX, m_nWidth, 1, kMaxSide);
    DDX_Text(pDX, kHeightEdit, m_nHeight);
    DDV_MinMaxInt(pDX, m_nHeight, 1, kMaxSide);
    // The check box is exchanged last: while the edits are being filled it is still unchecked, so
    // Follow does not rescale the starting values.
    DDX_Check(pDX, kKeepAspect, m_bKeepAspect);
}

BOOL CRenderSizeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* presets = static_cast<CComboBox*>(GetDlgItem(kPresets));
    presets->AddString(FormatString("ビューのサイズ (%d x %d)", m_nViewWidth, m_nViewHeight).c_str());
    for (const RenderSizePreset& preset : kPaperSizes) presets->AddString(preset.name);
    // The edits start with the view's size, which is entry 0.
    presets->SetCurSel(0);
    return TRUE;
}

// Sets the edit "to" from the number in "from". With a view of 800 x 600, a typed width of 1000
// and the ratio 0.75 give a height of 750.
void CRenderSizeDialog::Follow(int from, int to, double ratio)
{
    if (m_bFollowing || !IsDlgButtonChecked(kKeepAspect) || m_nViewWidth <= 0 || m_nViewHeight <= 0) return;
    BOOL read = FALSE;
    const int value = int(GetDlgItemInt(from, &read, FALSE));
    // An emptied edit has no number, so the other side keeps its value while the user retypes.
    if (!read) return;
    m_bFollowing = true;
    // At least 1, so a flat aspect cannot round to zero. The upper limit is not applied here;
    // DoDataExchange checks it.
    SetDlgItemInt(to, UINT(std::max(1L, std::lround(value * ratio))), FALSE);
    m_bFollowing = false;
}

void CRenderSizeDialog::ShowMatchingPreset()
{
    if (m_bFollowing) return;
    BOOL widthRead = FALSE;
    BOOL heightRead = FALSE;
    const int width = int(GetDlgItemInt(kWidthEdit, &widthRead, FALSE));
    const int height = int(GetDlgItemInt(kHeightEdit, &heightRead, FALSE));
    int match = -1;
    if (widthRead && heightRead) {
        // The view's size is tested first, so a view of 2480 x 3508 selects entry 0 and not A4.
        if (width == m_nViewWidth && height == m_nViewHeight) match = 0;
        for (int i = 0; match < 0 && i < int(std::size(kPaperSizes)); ++i)
            if (width == kPaperSizes[i].width && height == kPaperSizes[i].height) match = i + 1;
    }
    // An index of -1 clears the selection.
    static_cast<CComboBox*>(GetDlgItem(kPresets))->SetCurSel(match);
}

void CRenderSizeDialog::OnChangeWidth()
{
    // The max keeps the division defined for a view without a width; Follow then returns before
    // using the ratio.
    Follow(kWidthEdit, kHeightEdit, double(m_nViewHeight) / std::max(1, m_nViewWidth));
    ShowMatchingPreset();
}

void CRenderSizeDialog::OnChangeHeight()
{
    Follow(kHeightEdit, kWidthEdit, double(m_nViewWidth) / std::max(1, m_nViewHeight));
    ShowMatchingPreset();
}

void CRenderSizeDialog::OnPreset()
{
    const int chosen = static_cast<CComboBox*>(GetDlgItem(kPresets))->GetCurSel();
    // Entry 0 and no selection both give the view's size; entry 3 gives kPaperSizes[2], A4.
    const int width = chosen <= 0 ? m_nViewWidth : kPaperSizes[chosen - 1].width;
    const int height = chosen <= 0 ? m_nViewHeight : kPaperSizes[chosen - 1].height;
    // A paper size is taken as it is, not bent to the view's aspect.
    m_bFollowing = true;
    SetDlgItemInt(kWidthEdit, UINT(width), FALSE);
    SetDlgItemInt(kHeightEdit, UINT(height), FALSE);
    m_bFollowing = false;
    // With the box still checked, the next typed digit would pull the other side back to the
    // view's aspect.
    if (chosen > 0) CheckDlgButton(kKeepAspect, 0);
}
