/*
 * Keeps one set of printer settings for the whole program and lets the user edit a copy of it in a
 * dialog whose controls are created in code. The constructor takes the copy, BuildWindow lays out
 * the controls, OnInitDialog fills them from the copy, and OnOK reads them back and writes the
 * copy over the shared settings. That write is the only one here, so a run left without OnOK
 * leaves the shared settings as they were.
 */
#include "PrintDialog.h"

#include "ControlKinds.h"

#include <QPrinterInfo>

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

namespace {

struct Paper {
    short code;
    const char* name;
};
// The position here is also the combo box index: OnInitDialog adds the names in this order and
// OnOK turns the index back into a code, so index 1 gives DMPAPER_A3. Both sides must keep using
// the same order.
constexpr Paper kPapers[] = {
    {DMPAPER_A4, "A4"}, {DMPAPER_A3, "A3"}, {DMPAPER_B4, "B4 (JIS)"}, {DMPAPER_B5, "B5 (JIS)"}, {DMPAPER_LETTER, "Letter"},
};

}  // namespace

DEVMODE& AfxGetPrinterSettings()
{
    static DEVMODE s_settings;
    return s_settings;
}

std::vector<CString> AfxPrinterNames()
{
    std::vector<CString> names;
    const QString preferred = QPrinterInfo::defaultPrinterName();
    // The default goes in first and the loop skips it, so it is listed once: default B among A, B,
    // C gives B, A, C.
    if (!preferred.isEmpty()) names.emplace_back(preferred.toStdString());
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (name != preferred) names.emplace_back(name.toStdString());
    return names;
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(0, pParentWnd), m_dwFlags(dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0)), m_bSetupOnly(bPrintSetupOnly),
      m_devMode(AfxGetPrinterSettings())
{
    m_nRunId = IDD_PRINT_SETUP;
}

BOOL CPrintDialog::BuildWindow(CWnd* owner)
{
    if (!m_bSetupOnly) return FALSE;
    if (!BuildShell(owner, "プリンタの設定", WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 9, FALSE)) return FALSE;
    AddControl(0xFFFF, "STATIC", "プリンタ名(&N):", WS_VISIBLE, RECT{10, 14, 110, 32});
    AddControl(IDC_PRINTER_NAME, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, RECT{110, 10, 400, 34});
    AddControl(0xFFFF, "STATIC", "用紙サイズ(&Z):", WS_VISIBLE, RECT{10, 50, 110, 68});
    AddControl(IDC_PAPER_SIZE, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, RECT{110, 46, 400, 70});
    AddControl(IDC_PORTRAIT, "BUTTON", "縦(&O)", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, RECT{110, 82, 200, 102});
    AddControl(IDC_LANDSCAPE, "BUTTON", "横(&A)", WS_VISIBLE | BS_AUTORADIOBUTTON, RECT{210, 82, 300, 102});
    AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, RECT{220, 116, 300, 140});
    AddControl(IDCANCEL, "BUTTON", "キャンセル", WS_VISIBLE | WS_TABSTOP, RECT{310, 116, 400, 140});
    AfxWidgetOf(m_hWnd)->resize(410, 150);
    return TRUE;
}

BOOL CPrintDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::vector<CString> printers = AfxPrinterNames();
    // A stored name that is not in the list leaves the first printer chosen; with no printers, -1
    // clears the selection.
    int chosen = printers.empty() ? -1 : 0;
    for (std::size_t i = 0; i < printers.size(); ++i) {
        SendDlgItemMessage(IDC_PRINTER_NAME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printers[i].c_str()));
        if (printers[i] == m_devMode.dmDeviceName) chosen = int(i);
    }
    SendDlgItemMessage(IDC_PRINTER_NAME, CB_SETCURSEL, WPARAM(chosen));
    int paper = 0;
    for (std::size_t i = 0; i < std::size(kPapers); ++i) {
        SendDlgItemMessage(IDC_PAPER_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kPapers[i].name));
        if (kPapers[i].code == m_devMode.dmPaperSize) paper = int(i);
    }
    SendDlgItemMessage(IDC_PAPER_SIZE, CB_SETCURSEL, WPARAM(paper));
    CheckRadioButton(IDC_PORTRAIT, IDC_LANDSCAPE,
                     m_devMode.dmOrientation == DMORIENT_LANDSCAPE ? IDC_LANDSCAPE : IDC_PORTRAIT);
    return TRUE;
}

void CPrintDialog::OnOK()
{
    CString printer;
    GetDlgItemText(IDC_PRINTER_NAME, printer);
    m_devMode.dmDeviceName = printer;
    const int paper = int(SendDlgItemMessage(IDC_PAPER_SIZE, CB_GETCURSEL));
    // With no selection CB_GETCURSEL answers -1, and the paper size the run started with stays.
    if (paper >= 0 && paper < int(std::size(kPapers))) m_devMode.dmPaperSize = kPapers[paper].code;
    m_devMode.dmOrientation = IsDlgButtonChecked(IDC_LANDSCAPE) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // The whole structure is copied, so dmCopies, which has no control here, passes through
    // unchanged.
    AfxGetPrinterSettings() = m_devMode;
    EndDialog(IDOK);
}
