/*
 * Shows a colour chooser and three number edits that follow each other. A change on either side is
 * passed to the other while m_bShowing is set, so the echo of that change is ignored. The chooser
 * holds the colour being picked; m_cc.rgbResult takes it over only in OnOK, so Cancel leaves the
 * initial colour.
 */
#include "ColorDialog.h"

#include "ControlKinds.h"

#include <QColorDialog>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

BEGIN_MESSAGE_MAP(CColorDialog, CDialog)
    ON_EN_CHANGE(IDC_COLOR_RED, OnPartChanged)
    ON_EN_CHANGE(IDC_COLOR_GREEN, OnPartChanged)
    ON_EN_CHANGE(IDC_COLOR_BLUE, OnPartChanged)
END_MESSAGE_MAP()

namespace {

QColorDialog* ChooserOf(const CWnd* dialog)
{
    return dialog->m_hWnd ? AfxWidgetOf(dialog->m_hWnd)->findChild<QColorDialog*>() : nullptr;
}

COLORREF ColorRefOf(const QColor& color)
{
    // Red goes in the low byte: red 255, green 128, blue 0 gives 0x0080FF.
    return COLORREF(color.red()) | (COLORREF(color.green()) << 8) | (COLORREF(color.blue()) << 16);
}

QColor QColorOf(COLORREF color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CDialog(0, pParentWnd)
{
    m_nRunId = IDD_CHOOSE_COLOR;
    m_cc.rgbResult = clrInit;
    m_cc.Flags = dwFlags | CC_RGBINIT;
}

BOOL CColorDialog::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, "色の設定", WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 9, FALSE)) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    auto* chooser = new QColorDialog(widget);
    // A QColorDialog is a window of its own by default; this flag makes it a plain child inside
    // the dialog.
    chooser->setWindowFlags(Qt::Widget);
    chooser->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    chooser->setGeometry(0, 0, 520, 380);
    QObject::connect(chooser, &QColorDialog::currentColorChanged, widget, [this](const QColor& color) {
        if (!m_bShowing) ShowColor(ColorRefOf(color));
    });
    const int top = 388;
    const char* labels[] = {"赤(&R):", "緑(&G):", "青(&U):"};
    const UINT edits[] = {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE};
    // The columns are 110 pixels apart: for i = 1 the label starts at 120 and its edit at 162.
    for (int i = 0; i < 3; ++i) {
        AddControl(0xFFFF, "STATIC", labels[i], WS_VISIBLE, RECT{10 + i * 110, top + 4, 50 + i * 110, top + 22});
        AddControl(edits[i], "EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_NUMBER, RECT{52 + i * 110, top, 110 + i * 110, top + 24});
    }
    AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{340, top, 420, top + 24});
    AddControl(IDCANCEL, "BUTTON", "キャンセル", WS_VISIBLE | WS_TABSTOP, RECT{430, top, 510, top + 24});
    widget->resize(520, top + 34);
    return TRUE;
}

BOOL CColorDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Three digits are enough for 255 but still allow 999, which OnPartChanged clamps.
    for (UINT id : {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE}) SendDlgItemMessage(int(id), EM_LIMITTEXT, 3);
    ShowColor(m_cc.rgbResult);
    return TRUE;
}

void CColorDialog::ShowColor(COLORREF color)
{
    m_bShowing = TRUE;
    if (QColorDialog* chooser = ChooserOf(this)) chooser->setCurrentColor(QColorOf(color));
    SetDlgItemInt(IDC_COLOR_RED, color & 0xFF);
    SetDlgItemInt(IDC_COLOR_GREEN, (color >> 8) & 0xFF);
    SetDlgItemInt(IDC_COLOR_BLUE, (color >> 16) & 0xFF);
    m_bShowing = FALSE;
}

void CColorDialog::OnPartChanged()
{
    if (m_bShowing) return;
    auto part = [this](UINT id) { return COLORREF(std::clamp<int>(int(GetDlgItemInt(int(id))), 0, 255)); };
    const COLORREF color = part(IDC_COLOR_RED) | (part(IDC_COLOR_GREEN) << 8) | (part(IDC_COLOR_BLUE) << 16);
    // Keeps the chooser's signal from calling ShowColor, which would rewrite the edits while the
    // user types. With 300 typed, the chooser gets 255 and the edit keeps its text.
    m_bShowing = TRUE;
    if (QColorDialog* chooser = ChooserOf(this)) chooser->setCurrentColor(QColorOf(color));
    m_bShowing = FALSE;
}

void CColorDialog::OnOK()
{
    // The chooser alone is read, as OnPartChanged has already passed typed values on to it.
    if (QColorDialog* chooser = ChooserOf(this)) m_cc.rgbResult = ColorRefOf(chooser->currentColor());
    EndDialog(IDOK);
}
