/*
 * Lets the user pick an underlay picture's file and edit how the picture is shown, working on
 * copies until OK. RunUnderlayPropertySheet builds five pages, whose constructors copy their
 * values out of the underlay; the pages hold it by const reference and their handlers change only
 * the copies, so Cancel needs no undo. After OK the copies are written back in one place, and a
 * page that was never opened still holds the values it was constructed with. Control ids are
 * reused between pages, so an id has meaning only together with its page.
 */
#include "UnderlayPropertySheet.h"

#include "DataExchange.h"
#include "DibInfo.h"
#include "FileDialog.h"
#include "Lib/UnderlayImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kFilter = "Bitmap Files (*.bmp)|*.bmp|Jpeg Files (*.jpg;*.jpeg)|*.jpg; *.jpeg||";
constexpr int kPath = 8063;
constexpr int kPreview = 8061;
constexpr int kSlider = 8089;
// 8065 is the by-width radio on the size page, but anchor 0 on the anchor page and 0 degrees on
// the rotation page.
constexpr int kByWidth = 8065, kByHeight = 8066;
constexpr int kWidthOfWidth = 8071, kHeightOfWidth = 8068, kWidthOfHeight = 8075, kHeightOfHeight = 8078;
// The anchor radios for anchors 0 to 4 with their x and y edits; the rotation radios for 0 to 270.
constexpr int kAnchorRadios[5] = {8065, 8066, 8069, 8072, 8076};
// Row i belongs to kAnchorRadios[i], x edit first. The ids follow no regular step, so they are
// looked up, not computed: anchor 3 uses 8096 and 8081.
constexpr int kAnchorEdits[5][2] = {{8090, 8091}, {8092, 8093}, {8094, 8095}, {8096, 8081}, {8082, 8083}};
// The index times 90 is the angle: 8069, at index 2, stands for 180 degrees.
constexpr int kRotationRadios[4] = {8065, 8066, 8069, 8072};
constexpr int kTwoSided = 8097;

CString Format3(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// An empty edit, or text that does not start with a number, gives 0, which the size handlers take
// as nothing usable typed yet.
int ReadInt(CDialog& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return std::atoi(text.c_str());
}

}  // namespace

// The chosen path is written only after OK, so cancelling leaves the caller's string as it was.
// The dialog borrows the folder's characters, which must stay valid until DoModal returns.
bool ChooseUnderlayFile(const std::string& folder, std::string& chosen)
{
    CFileDialog dialog(TRUE, ".bmp", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK) return false;
    chosen = dialog.GetPathName().c_str();
    return true;
}

int RunUnderlayPropertySheet(CUnderlayImage& underlay)
{
    // The pages are declared before the sheet, so the sheet, which refers to them, is destroyed
    // first.
    CSketchPropertyPage1 page1(underlay);
    CSketchPropertyPage2 page2(underlay);
    CSketchPropertyPage3 page3(underlay);
    CSketchPropertyPage4 page4(underlay);
    CSketchPropertyPage5 page5(underlay);
    CPropertySheet sheet("下絵のプロパティ");
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(&page1), static_cast<CPropertyPage*>(&page2),
                                static_cast<CPropertyPage*>(&page3), static_cast<CPropertyPage*>(&page4),
                                static_cast<CPropertyPage*>(&page5)})
        sheet.AddPage(page);
    if (sheet.DoModal() != IDOK) return 0;
    underlay.brightness = page1.m_fBrightness;
    // The size is written only if an edit changed it. A side that truncated to zero brings back
    // the opening size: from 1000 by 1, a width of 500 gives a height of int(0.5), which is 0, so
    // 1000 by 1 is kept.
    if (page2.m_bChanged) {
        const bool valid = page2.m_nWidth > 0 && page2.m_nHeight > 0;
        underlay.displayWidth = valid ? page2.m_nWidth : page2.m_nOpenWidth;
        underlay.displayHeight = valid ? page2.m_nHeight : page2.m_nOpenHeight;
    }
    underlay.anchor = page3.m_nAnchor;
    underlay.positionX = page3.m_fX;
    underlay.positionY = page3.m_fY;
    underlay.rotation = page4.m_nRotation;
    underlay.twoSided = page5.m_bTwoSided;
    return 1;
}

void CUnderlayPreview::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle(item->hDC);
    const RECT& place = item->rcItem;
    const int width = place.right - place.left, height = place.bottom - place.top;
    // Filled before the early return, so an empty picture still gives a white box, and the margins
    // beside a fitted picture are white too.
    dc->FillSolidRect(place.left, place.top, width, height, RGB(255, 255, 255));
    if (picture.IsEmpty() || width <= 0 || height <= 0) return;
    // The smaller ratio keeps the whole picture visible and its aspect intact. A 200 by 100
    // picture in a 100 by 100 box gets 0.5, is drawn 100 by 50 and starts 25 below the top. Small
    // pictures are enlarged the same way.
    const double factor =
        std::min(double(width) / picture.GetWidth(), double(height) / picture.GetHeight());
    const int shownWidth = int(picture.GetWidth() * factor), shownHeight = int(picture.GetHeight() * factor);
    const BITMAPINFO info = picture.DibInfo();
    dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchDIBits(place.left + (width - shownWidth) / 2, place.top + (height - shownHeight) / 2, shownWidth,
                      shownHeight, 0, 0, picture.GetWidth(), picture.GetHeight(), picture.DibBits().data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
}

// Brightness: a vertical slider of 0 to 255 over the dimmed preview.
BEGIN_MESSAGE_MAP(CSketchPropertyPage1, CPropertyPage)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CSketchPropertyPage1::CSketchPropertyPage1(const CUnderlayImage& underlay)
    : CPropertyPage(1485), m_fBrightness(underlay.brightness), m_underlay(underlay)
{
}

void CSketchPropertyPage1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kPreview, m_preview);
    DDX_Control(pDX, kSlider, m_slider);
}

BOOL CSketchPropertyPage1::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_preview and m_slider; they cannot be
    // used before it.
    CPropertyPage::OnInitDialog();
    SetDlgItemText(kPath, m_underlay.path.c_str());
    m_picture.LoadImageFile(m_underlay.path.c_str(), 0, 0);
    m_slider.SetRange(0, 255);
    // The position truncates, 0.5 giving 127, but m_fBrightness itself stays 0.5 unless the slider
    // is moved.
    m_slider.SetPos(int(m_fBrightness * 255.0f));
    UpdatePreview();
    return TRUE;
}

void CSketchPropertyPage1::OnVScroll(UINT, UINT, CWnd* bar)
{
    // Other scroll bars may send this message as well. The handles are compared too, since the
    // same window can arrive wrapped in a different CWnd object.
    if (bar != &m_slider && (!bar || bar->GetSafeHwnd() != m_slider.GetSafeHwnd())) return;
    m_fBrightness = float(m_slider.GetPos()) / 255.0f;
    UpdatePreview();
}

// Starts from the unscaled m_picture each time. Scaling the preview's own copy again would
// compound: 0.5 applied twice would leave 0.25.
void CSketchPropertyPage1::UpdatePreview()
{
    m_preview.picture = m_picture;
    if (m_fBrightness != 1.0f) m_preview.picture.ScaleBrightness(m_fBrightness);
    m_preview.Invalidate();
}

// Display size: by width or by height, the other side following the size the sheet opened with.
BEGIN_MESSAGE_MAP(CSketchPropertyPage2, CPropertyPage)
    ON_BN_CLICKED(kByWidth, OnByWidth)
    ON_BN_CLICKED(kByHeight, OnByHeight)
    ON_EN_CHANGE(kWidthOfWidth, OnWidthChange)
    ON_EN_CHANGE(kHeightOfHeight, OnHeightChange)
END_MESSAGE_MAP()

CSketchPropertyPage2::CSketchPropertyPage2(const CUnderlayImage& underlay)
    : CPropertyPage(1486), m_nWidth(underlay.displayWidth), m_nHeight(underlay.displayHeight),
      m_nOpenWidth(underlay.displayWidth), m_nOpenHeight(underlay.displayHeight), m_underlay(underlay)
{
}

BOOL CSketchPropertyPage2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(kPath, m_underlay.path.c_str());
    ShowSize(m_nWidth, m_nHeight);
    CheckRadioButton(kByWidth, kByHeight, kByWidth);
    // Checking a radio from code sends no click, so the handler is called directly to enable the
    // matching pair of edits.
    OnByWidth();
    return TRUE;
}

// Setting an edit's text raises EN_CHANGE at once, and m_bShowing makes the handlers ignore it.
// Without the flag the truncated side would feed back: opened at 200 by 100, a width of 101 gives
// height 50, which would then turn the width into 100.
void CSketchPropertyPage2::ShowSize(int width, int height)
{
    m_bShowing = true;
    for (int id : {kWidthOfWidth, kWidthOfHeight}) SetDlgItemText(id, std::to_string(width).c_str());
    for (int id : {kHeightOfWidth, kHeightOfHeight}) SetDlgItemText(id, std::to_string(height).c_str());
    m_bShowing = false;
}

void CSketchPropertyPage2::OnByWidth()
{
    for (int id : {kWidthOfWidth, kHeightOfWidth}) GetDlgItem(id)->EnableWindow(TRUE);
    for (int id : {kWidthOfHeight, kHeightOfHeight}) GetDlgItem(id)->EnableWindow(FALSE);
}

void CSketchPropertyPage2::OnByHeight()
{
    for (int id : {kWidthOfWidth, kHeightOfWidth}) GetDlgItem(id)->EnableWindow(FALSE);
    for (int id : {kWidthOfHeight, kHeightOfHeight}) GetDlgItem(id)->EnableWindow(TRUE);
}

void CSketchPropertyPage2::OnWidthChange()
{
    if (m_bShowing) return;
    const int width = ReadInt(*this, kWidthOfWidth);
    // While the edit is empty or not positive the last good size stands. The opening width is the
    // divisor below, so it must be positive too.
    if (width <= 0 || m_nOpenWidth <= 0) return;
    m_nWidth = width;
    m_nHeight = int(double(m_nOpenHeight) / m_nOpenWidth * width);
    m_bChanged = true;
    ShowSize(m_nWidth, m_nHeight);
}

void CSketchPropertyPage2::OnHeightChange()
{
    if (m_bShowing) return;
    const int height = ReadInt(*this, kHeightOfHeight);
    if (height <= 0 || m_nOpenHeight <= 0) return;
    m_nHeight = height;
    // The ratio comes from the opening size, not the current one, so truncation does not build up
    // over successive edits.
    m_nWidth = int(double(m_nOpenWidth) / m_nOpenHeight * height);
    m_bChanged = true;
    ShowSize(m_nWidth, m_nHeight);
}

// Anchor and position: the checked anchor's pair of edits is the position.
BEGIN_MESSAGE_MAP(CSketchPropertyPage3, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 8065, 8076, OnAnchor)
END_MESSAGE_MAP()

CSketchPropertyPage3::CSketchPropertyPage3(const CUnderlayImage& underlay)
    : CPropertyPage(1490), m_nAnchor(std::clamp(underlay.anchor, 0, 4)), m_fX(underlay.positionX),
      m_fY(underlay.positionY), m_underlay(underlay)
{
}

// Only the current anchor's edits receive the stored position; the other pairs start at 0.000, and
// that is the position taken if another anchor is chosen and nothing is typed.
BOOL CSketchPropertyPage3::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(kPath, m_underlay.path.c_str());
    for (const auto& pair : kAnchorEdits)
        for (int id : pair) SetDlgItemText(id, Format3(0.0).c_str());
    SetDlgItemText(kAnchorEdits[m_nAnchor][0], Format3(m_fX).c_str());
    SetDlgItemText(kAnchorEdits[m_nAnchor][1], Format3(m_fY).c_str());
    for (int i = 0; i < 5; ++i) CheckDlgButton(kAnchorRadios[i], i == m_nAnchor ? BST_CHECKED : BST_UNCHECKED);
    EnablePairs();
    return TRUE;
}

void CSketchPropertyPage3::OnAnchor(UINT nID)
{
    // The message map covers all ids from 8065 to 8076, including some that are not anchor radios;
    // those are ignored here.
    const int* radio = std::find(std::begin(kAnchorRadios), std::end(kAnchorRadios), int(nID));
    if (radio == std::end(kAnchorRadios)) return;
    m_nAnchor = int(radio - kAnchorRadios);
    for (int i = 0; i < 5; ++i) CheckDlgButton(kAnchorRadios[i], i == m_nAnchor ? BST_CHECKED : BST_UNCHECKED);
    EnablePairs();
}

void CSketchPropertyPage3::EnablePairs()
{
    for (int i = 0; i < 5; ++i)
        for (int id : kAnchorEdits[i]) GetDlgItem(id)->EnableWindow(i == m_nAnchor);
}

// The position edits are read only here, when the page is left or OK is pressed while it is
// active. The position passes through three-decimal text, so 1.23456 comes back as 1.235.
BOOL CSketchPropertyPage3::OnKillActive()
{
    CString x, y;
    GetDlgItemText(kAnchorEdits[m_nAnchor][0], x);
    GetDlgItemText(kAnchorEdits[m_nAnchor][1], y);
    m_fX = float(std::atof(x.c_str()));
    m_fY = float(std::atof(y.c_str()));
    return CPropertyPage::OnKillActive();
}

// Rotation in quarter turns.
BEGIN_MESSAGE_MAP(CSketchPropertyPage4, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 8065, 8072, OnRotation)
END_MESSAGE_MAP()

CSketchPropertyPage4::CSketchPropertyPage4(const CUnderlayImage& underlay)
    : CPropertyPage(1492), m_nRotation(underlay.rotation), m_underlay(underlay)
{
}

BOOL CSketchPropertyPage4::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(kPath, m_underlay.path.c_str());
    // A stored rotation that is not 0, 90, 180 or 270 checks no radio and is kept until one is
    // clicked.
    for (int i = 0; i < 4; ++i)
        CheckDlgButton(kRotationRadios[i], i * 90 == m_nRotation ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CSketchPropertyPage4::OnRotation(UINT nID)
{
    for (int i = 0; i < 4; ++i)
        if (kRotationRadios[i] == int(nID)) m_nRotation = i * 90;
}

// Drawn from both sides or from the front only.
BEGIN_MESSAGE_MAP(CSketchPropertyPage5, CPropertyPage)
    ON_BN_CLICKED(kTwoSided, OnTwoSided)
END_MESSAGE_MAP()

CSketchPropertyPage5::CSketchPropertyPage5(const CUnderlayImage& underlay)
    : CPropertyPage(1491), m_bTwoSided(underlay.twoSided), m_underlay(underlay)
{
}

BOOL CSketchPropertyPage5::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(kPath, m_underlay.path.c_str());
    CheckDlgButton(kTwoSided, m_bTwoSided ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CSketchPropertyPage5::OnTwoSided()
{
    // Reads the state back from the check box instead of inverting the member, so the two cannot
    // drift apart.
    m_bTwoSided = IsDlgButtonChecked(kTwoSided) == BST_CHECKED ? 1 : 0;
}
