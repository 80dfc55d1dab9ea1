/*
 * Shows Qt's font chooser inside a dialog with its own buttons and an optional colour list, and
 * converts between LOGFONT and QFont on the way in and out. OnInitDialog loads the chooser from
 * m_cf.lpLogFont, and OnOK writes the choice back through the same pointer, so a caller's LOGFONT
 * changes only when OK is taken.
 */
#include "FontDialog.h"

#include "ControlKinds.h"

#include <QFontDialog>

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace {

// The sixteen colours of the text colour list, with their names.
const struct {
    // The low byte is red and the high one blue, so 0x0000FF is red.
    COLORREF color;
    const char* name;
} kColors[] = {
    {0x000000, "黒"},     {0x000080, "栗色"},   {0x008000, "緑"},   {0x008080, "オリーブ"},
    {0x800000, "紺"},     {0x800080, "紫"},     {0x808000, "青緑"}, {0x808080, "灰色"},
    {0xC0C0C0, "銀色"},   {0x0000FF, "赤"},     {0x00FF00, "黄緑"}, {0x00FFFF, "黄"},
    {0xFF0000, "青"},     {0xFF00FF, "赤紫"},   {0xFFFF00, "水色"}, {0xFFFFFF, "白"},
};
constexpr double kScreenDpi = 96.0;

QFontDialog* ChooserOf(const CWnd* dialog)
{
    return dialog->m_hWnd ? AfxWidgetOf(dialog->m_hWnd)->findChild<QFontDialog*>() : nullptr;
}

QFont QFontOf(const LOGFONT& lf)
{
    QFont font(QString::fromUtf8(ReadFaceName(lf.lfFaceName, sizeof lf.lfFaceName).name.c_str()));
    // Pixels at 96 dpi become points: 16 or -16 gives 12. A height of 0 keeps Qt's default size.
    if (lf.lfHeight != 0) font.setPointSizeF(std::fabs(double(lf.lfHeight)) * 72.0 / kScreenDpi);
    font.setBold(lf.lfWeight >= 600);
    font.setItalic(lf.lfItalic != 0);
    return font;
}

void LogFontOf(const QFont& font, LOGFONT& lf)
{
    lf.lfHeight = -LONG(std::lround(font.pointSizeF() * kScreenDpi / 72.0));
    // Only two weights come back: 600 went in as bold and returns as 700, and 300 returns as 400.
    lf.lfWeight = font.bold() ? 700 : 400;
    lf.lfItalic = font.italic() ? 1 : 0;
    WriteFaceName(font.family().toUtf8().constData(), lf.lfFaceName);
}

}  // namespace

CFontDialog::CFontDialog(LOGFONT* lplfInitial, DWORD dwFlags, CWnd* pParentWnd) : CDialog(0, pParentWnd)
{
    m_nRunId = IDD_CHOOSE_FONT;
    if (lplfInitial) m_lf = *lplfInitial;
    // The pointer is set even without a caller's font, since the other methods follow it without a
    // test.
    m_cf.lpLogFont = lplfInitial ? lplfInitial : &m_lf;
    m_cf.Flags = dwFlags | (lplfInitial ? CF_INITTOLOGFONTSTRUCT : 0);
}

BOOL CFontDialog::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, "フォント", WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 9, FALSE)) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    auto* chooser = new QFontDialog(widget);
    chooser->setWindowFlags(Qt::Widget);
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser->setGeometry(0, 0, 460, 340);
    int top = 348;
    if (m_cf.Flags & CF_EFFECTS) {
        AddControl(0xFFFF, "STATIC", "色(&C):", WS_VISIBLE, RECT{10, top + 4, 60, top + 22});
        AddControl(IDC_FONT_COLOR, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST,
                   RECT{64, top, 220, top + 200});
        top += 32;
    }
    AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{280, top, 360, top + 24});
    AddControl(IDCANCEL, "BUTTON", "キャンセル", WS_VISIBLE | WS_TABSTOP, RECT{370, top, 450, top + 24});
    widget->resize(460, top + 34);
    return TRUE;
}

BOOL CFontDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (QFontDialog* chooser = ChooserOf(this)) chooser->setCurrentFont(QFontOf(*m_cf.lpLogFont));
    if (auto* colors = static_cast<CComboBox*>(GetDlgItem(IDC_FONT_COLOR))) {
        // A colour not in the table leaves the first entry, black, selected.
        int chosen = 0;
        for (std::size_t i = 0; i < std::size(kColors); ++i) {
            colors->AddString(kColors[i].name);
            if (kColors[i].color == m_cf.rgbColors) chosen = int(i);
        }
        colors->SetCurSel(chosen);
    }
    return TRUE;
}

void CFontDialog::GetCurrentFont(LOGFONT* lplf) const
{
    if (!lplf) return;
    *lplf = *m_cf.lpLogFont;
    // The copy above supplies the fields LogFontOf does not set. Without a window there is no
    // chooser, and the stored font is the answer.
    if (QFontDialog* chooser = ChooserOf(this)) LogFontOf(chooser->currentFont(), *lplf);
}

void CFontDialog::OnOK()
{
    GetCurrentFont(m_cf.lpLogFont);
    // Keeps m_lf equal to the result when the caller's structure received it.
    if (m_cf.lpLogFont != &m_lf) m_lf = *m_cf.lpLogFont;
    if (auto* colors = static_cast<CComboBox*>(GetDlgItem(IDC_FONT_COLOR))) {
        const int chosen = colors->GetCurSel();
        // The list was filled in table order, so its index finds the colour. Without CF_EFFECTS
        // there is no list and rgbColors keeps its value.
        if (chosen >= 0 && chosen < int(std::size(kColors))) m_cf.rgbColors = kColors[std::size_t(chosen)].color;
    }
    EndDialog(IDOK);
}
