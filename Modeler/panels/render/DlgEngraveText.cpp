/*
 * Edits a text with its font, weight, direction, margin and colours, and shows it as a picture.
 * TakeSettings fills the members before the dialog runs and GiveSettings copies them out. Each
 * handler updates its member, then BuildImage draws the text into m_image at full size and works
 * out the preview scale, and the preview area is invalidated. OnPaint only tiles the background
 * and stretches the finished image over it.
 */
#include "panels/DlgEngraveText.h"

#include "BitmapPictures.h"
#include "ColorDialog.h"
#include "DataExchange.h"
#include "Gdi.h"
#include "WindowDC.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kPreview = 4001;
constexpr int kText = 4101;
constexpr int kBold = 4301;
constexpr int kFace = 4501;
constexpr int kVertical = 4401;
constexpr int kHorizontal = 4402;
constexpr int kFirstMargin = 4403;
constexpr int kLastMargin = 4405;
constexpr int kTextColor = 4201;
constexpr int kBackColor = 4202;
constexpr UINT kPreviewPattern = 11148;
constexpr const char* kDefaultFace = "ＭＳ 明朝";
constexpr int kEmptySide = 16;

// Passed through the LPARAM of the font enumeration, so CollectFace can both read the filter and
// add to the result.
struct FaceList {
    std::vector<CString> names;
    bool includeVertical = false;
};

// The TrueType families, the "@" forms only when asked for.
int CollectFace(const LOGFONT* logFont, const TEXTMETRIC*, DWORD fontType, LPARAM lParam)
{
    auto& list = *reinterpret_cast<FaceList*>(lParam);
    // The length is bounded because a name that fills all LF_FACESIZE characters would have no
    // terminator to stop at.
    const CString name(logFont->lfFaceName, strnlen(logFont->lfFaceName, LF_FACESIZE));
    if ((fontType & TRUETYPE_FONTTYPE) && !name.IsEmpty() && (list.includeVertical || name[0] != '@'))
        list.names.push_back(name);
    // A nonzero return keeps the enumeration going; 0 would end it at this font.
    return 1;
}

std::vector<CString> TrueTypeFaces(bool includeVertical)
{
    FaceList list{{}, includeVertical};
    // With a null family name the enumeration gives one font for each installed family, not each
    // of its styles.
    EnumFontFamilies(nullptr, nullptr, &CollectFace, reinterpret_cast<LPARAM>(&list));
    return list.names;
}

CString WithoutAtSigns(CString face)
{
    while (!face.IsEmpty() && face[0] == '@') face = face.Mid(1);
    return face;
}

int MarginPixels(int index)
{
    // Pixels for both sides together: BuildImage adds the value once to the size and starts the
    // text at half of it, so index 0 leaves 10 on each side.
    return index == 0 ? 20 : index == 1 ? 50 : 100;
}

// The largest factor that fits width x height into the area keeping its proportions: fitted to the width
// unless the height then overflows, the fitted width in whole pixels.
double FittedScale(int width, int height, int areaWidth, int areaHeight)
{
    // A 400 x 100 picture in a 200 x 100 area fits by width: 200 / 400 = 0.5. A 100 x 200 picture
    // would be 400 high at that width, so its width becomes 100 * 100 / 200 = 50, again 0.5. The
    // width must not be 0; BuildImage passes at least 16.
    int fitted = areaWidth;
    if (double(height) * areaWidth / width > areaHeight) fitted = int(double(width) * areaHeight / height);
    return double(fitted) / width;
}

// The rectangle filled with the resource bitmap repeated from its top left, grey when it does not load.
void TilePattern(CDC& dc, const CRect& rect, UINT bitmapId)
{
    CBitmap pattern;
    BITMAP info{};
    // The size test matters for the loops below, which would never end with a step of 0.
    if (!pattern.LoadBitmap(bitmapId) || !pattern.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
        dc.FillSolidRect(rect, RGB(192, 192, 192));
        return;
    }
    CDC tile;
    tile.CreateCompatibleDC(&dc);
    CBitmap* old = tile.SelectObject(&pattern);
    for (int y = rect.top; y < rect.bottom; y += info.bmHeight)
        for (int x = rect.left; x < rect.right; x += info.bmWidth)
            dc.BitBlt(x, y, std::min(int(info.bmWidth), rect.right - x), std::min(int(info.bmHeight), rect.bottom - y),
                      &tile, 0, 0, SRCCOPY);
    tile.SelectObject(old);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgEngraveText, CDialog)
    ON_WM_PAINT()
    ON_EN_CHANGE(kText, OnChangeText)
    ON_BN_CLICKED(kBold, OnBold)
    ON_CONTROL_RANGE(BN_CLICKED, kVertical, kHorizontal, OnWriting)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstMargin, kLastMargin, OnMargin)
    ON_CBN_SELCHANGE(kFace, OnSelectFace)
    ON_BN_CLICKED(kTextColor, OnTextColor)
    ON_BN_CLICKED(kBackColor, OnBackColor)
END_MESSAGE_MAP()

CDlgEngraveText::CDlgEngraveText(CWnd* pParent) : CDialog(IDD_ENGRAVE_TEXT, pParent) {}

void CDlgEngraveText::TakeSettings(const EngraveTextSettings& settings)
{
    m_strText = settings.text;
    m_strFace = settings.font;
    m_nMargin = settings.margin;
    m_bBold = settings.bold;
    m_bVertical = settings.vertical;
    m_crText = COLORREF(settings.textColor);
    m_crBack = COLORREF(settings.backColor);
}

void CDlgEngraveText::GiveSettings(EngraveTextSettings& settings) const
{
    settings.text = m_strText;
    settings.font = m_strFace;
    settings.margin = m_nMargin;
    settings.bold = m_bBold;
    settings.vertical = m_bVertical;
    settings.textColor = int(m_crText);
    settings.backColor = int(m_crBack);
}

void CDlgEngraveText::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFace, m_faces);
    DDX_Control(pDX, kTextColor, m_textColorButton);
    DDX_Control(pDX, kBackColor, m_backColorButton);
}

BOOL CDlgEngraveText::OnInitDialog()
{
    // Runs DoDataExchange, which binds m_faces and the two colour buttons to their controls, so it
    // has to come before they are used.
    CDialog::OnInitDialog();
    PlacePanel(this);
    CheckRadioButton(kVertical, kHorizontal, m_bVertical ? kVertical : kHorizontal);
    CheckRadioButton(kFirstMargin, kLastMargin, kFirstMargin + std::clamp(m_nMargin, 0, 2));
    SetDlgItemText(kText, m_strText.c_str());
    CheckDlgButton(kBold, m_bBold ? BST_CHECKED : BST_UNCHECKED);
    for (const CString& name : TrueTypeFaces(false)) m_faces.AddString(name.c_str());
    // The list holds no "@" names, hence the stripping. Selecting from code sends no
    // CBN_SELCHANGE, so m_strFace keeps the stored name even when the list lacks it; FaceToDraw
    // handles that case.
    m_faces.SelectString(-1, WithoutAtSigns(m_strFace).c_str());
    m_textColorButton.SetColor(m_crText);
    m_backColorButton.SetColor(m_crBack);
    BuildImage();
    return TRUE;
}

void CDlgEngraveText::Rebuild()
{
    BuildImage();
    const CRect preview = PreviewRect();
    // No erase is needed, since OnPaint covers the area with the pattern again; leaving it out
    // avoids flicker.
    InvalidateRect(&preview, FALSE);
}

void CDlgEngraveText::OnChangeText()
{
    GetDlgItemText(kText, m_strText);
    Rebuild();
}

void CDlgEngraveText::OnBold()
{
    m_bBold = IsDlgButtonChecked(kBold) == BST_CHECKED ? 1 : 0;
    Rebuild();
}

void CDlgEngraveText::OnWriting(UINT nID)
{
    m_bVertical = nID == kVertical ? 1 : 0;
    Rebuild();
}

void CDlgEngraveText::OnMargin(UINT nID)
{
    m_nMargin = int(nID) - kFirstMargin;
    Rebuild();
}

void CDlgEngraveText::OnSelectFace()
{
    const int row = m_faces.GetCurSel();
    CString face;
    // With no row selected the name stays empty and the default face is taken.
    if (row >= 0) m_faces.GetLBText(row, face);
    m_strFace = face.IsEmpty() ? CString(kDefaultFace) : face;
    BuildImage();
    // A narrower picture leaves the old one's pixels behind.
    const CRect preview = PreviewRect();
    InvalidateRect(&preview, TRUE);
}

void CDlgEngraveText::OnTextColor()
{
    CColorDialog dialog(m_crText, 0, this);
    if (dialog.DoModal() != IDOK) return;
    m_crText = dialog.GetColor();
    m_textColorButton.SetColor(m_crText);
    Rebuild();
}

void CDlgEngraveText::OnBackColor()
{
    CColorDialog dialog(m_crBack, 0, this);
    if (dialog.DoModal() != IDOK) return;
    m_crBack = dialog.GetColor();
    m_backColorButton.SetColor(m_crBack);
    Rebuild();
}

CString CDlgEngraveText::FaceToDraw() const
{
    // Windows offers the "@" form of a face for vertical writing, with the glyphs turned. The
    // stored name may or may not carry the sign, so it is stripped first and added back only for
    // vertical text.
    const CString face = (m_bVertical ? "@" : "") + WithoutAtSigns(m_strFace);
    const std::vector<CString> installed = TrueTypeFaces(true);
    // A face that is not installed, or has no "@" form when one is needed, gives way to the
    // default face in the same direction.
    if (std::find(installed.begin(), installed.end(), face) != installed.end()) return face;
    return (m_bVertical ? "@" : "") + CString(kDefaultFace);
}

CRect CDlgEngraveText::PreviewRect() const
{
    CRect rect;
    if (CWnd* preview = GetDlgItem(kPreview)) {
        // GetWindowRect gives screen coordinates, while painting and InvalidateRect need those of
        // the dialog. Without the control the rectangle stays empty.
        preview->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CDlgEngraveText::BuildImage()
{
    m_image = CImageBitmap();
    LOGFONT logFont;
    std::memset(&logFont, 0, sizeof logFont);
    logFont.lfHeight = m_bVertical ? 105 : 100;
    logFont.lfWidth = 50;
    logFont.lfWeight = m_bBold ? FW_BOLD : FW_NORMAL;
    // In tenths of a degree: 2700 turns the line by 270 degrees, so it runs downwards.
    logFont.lfEscapement = logFont.lfOrientation = m_bVertical ? 2700 : 0;
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Without smoothing, the glyph edges hold no blends of the text and back colours.
    logFont.lfQuality = NONANTIALIASED_QUALITY;
    WriteFaceName(std::string(FaceToDraw()), logFont.lfFaceName);
    CFont font;
    font.CreateFontIndirect(&logFont);

    CClientDC window(this);
    const int margin = MarginPixels(m_nMargin);
    CSize extent(0, 0);
    if (!m_strText.IsEmpty()) {
        CFont* previous = window.SelectObject(&font);
        // The extent is measured along the line and ignores the rotation, so cx is the length of
        // the text even when it is vertical.
        extent = window.GetTextExtent(m_strText);
        window.SelectObject(previous);
    }
    // Rotated glyphs run down the column and hang to the left of their origin.
    const int width = m_strText.IsEmpty() ? kEmptySide : margin + (m_bVertical ? extent.cy : extent.cx);
    const int height = m_strText.IsEmpty() ? kEmptySide : margin + (m_bVertical ? extent.cx : extent.cy);
    CDC memory;
    memory.CreateCompatibleDC(&window);
    CBitmap bitmap;
    // Made to match the window and not the memory DC, which starts with a monochrome bitmap and
    // would give a picture without colours.
    bitmap.CreateCompatibleBitmap(&window, width, height);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    CFont* oldFont = memory.SelectObject(&font);
    memory.SetTextColor(m_crText);
    memory.SetBkMode(TRANSPARENT);
    memory.FillSolidRect(0, 0, width, height, m_crBack);
    if (!m_strText.IsEmpty()) memory.TextOut(margin / 2 + (m_bVertical ? extent.cy : 0), margin / 2, m_strText);
    memory.SelectObject(oldFont);
    // The bitmap must leave the DC before it is read as a picture, and before its destructor runs,
    // which happens ahead of that of the DC.
    memory.SelectObject(oldBitmap);
    m_image = PictureOfBitmap(bitmap);

    CRect area;
    if (CWnd* preview = GetDlgItem(kPreview)) preview->GetClientRect(&area);
    // A preview without size keeps the previous scale, as there is nothing to fit into.
    if (area.Width() > 0 && area.Height() > 0) m_dPreviewScale = FittedScale(width, height, area.Width(), area.Height());
}

void CDlgEngraveText::OnPaint()
{
    CPaintDC dc(this);
    CRect frame = PreviewRect();
    dc.FillSolidRect(frame.left, frame.top, frame.Width(), 1, GetSysColor(COLOR_3DHILIGHT));
    dc.FillSolidRect(frame.left, frame.top, 1, frame.Height(), GetSysColor(COLOR_3DHILIGHT));
    dc.FillSolidRect(frame.left, frame.bottom - 1, frame.Width(), 1, GetSysColor(COLOR_3DSHADOW));
    dc.FillSolidRect(frame.right - 1, frame.top, 1, frame.Height(), GetSysColor(COLOR_3DSHADOW));
    CRect inside = frame;
    inside.DeflateRect(2, 2);
    TilePattern(dc, inside, kPreviewPattern);
    if (m_image.IsEmpty()) return;
    const CRect drawn(inside.left, inside.top,
                      std::min(inside.right, inside.left + int(m_image.GetWidth() * m_dPreviewScale)),
                      std::min(inside.bottom, inside.top + int(m_image.GetHeight() * m_dPreviewScale)));
    // A very tall text can get a fitted width of 0 and so a scale of 0. Returning here also keeps
    // the divisions below from dividing by it.
    if (drawn.Width() <= 0 || drawn.Height() <= 0) return;
    dc.SetStretchBltMode(HALFTONE);
    const CRect to(drawn.left, drawn.top, drawn.right - 1, drawn.bottom - 1);
    // The source is worked back from the cut target, so cutting does not squeeze the picture: 196
    // pixels at scale 0.5 take 196 / 0.5 - 1 = 391 source pixels.
    const CRect from(0, 0, int(drawn.Width() / m_dPreviewScale) - 1, int(drawn.Height() / m_dPreviewScale) - 1);
    m_image.Draw(&dc, &to, &from);
}
