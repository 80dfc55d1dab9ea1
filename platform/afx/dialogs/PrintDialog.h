// CPrintDialog in its setup form: the printer (combo box 1136), the paper (1137) and the orientation
// (radio buttons 1056 portrait, 1057 landscape), OK (1) and Cancel (2). OK stores the choice as the
// program's printer settings, which print jobs start from. Runs carry the id IDD_PRINT_SETUP.
#pragma once

#include "Dialog.h"

#include <vector>

constexpr UINT IDD_PRINT_SETUP = 1538;
constexpr UINT IDC_PRINTER_NAME = 1136;
constexpr UINT IDC_PAPER_SIZE = 1137;
constexpr UINT IDC_PORTRAIT = 1056;
constexpr UINT IDC_LANDSCAPE = 1057;

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_SHOWHELP = 0x00000800;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// Paper codes and orientations of the printer settings.
constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_B4 = 12;
constexpr short DMPAPER_B5 = 13;
constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

// The program's printer settings: the printer's name (empty: the system's default printer), the
// paper, the orientation and the number of copies.
struct DEVMODE {
    CString dmDeviceName;
    short dmPaperSize = DMPAPER_A4;
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmCopies = 1;
};
DEVMODE& AfxGetPrinterSettings();
// The printers the system offers, the default first; empty where none is set up.
std::vector<CString> AfxPrinterNames();

class CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    // Only the setup form is built: bPrintSetupOnly must be TRUE (a print dialog of pages and
    // copies is not offered; DoModal answers -1 for it).
    explicit CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                                                 PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    void OnOK() override;
    // The settings of the run: the program's before it, the chosen ones after IDOK.
    const DEVMODE& GetDevMode() const { return m_devMode; }
    CString GetDeviceName() const { return m_devMode.dmDeviceName; }

    DWORD m_dwFlags;

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;

private:
    BOOL m_bSetupOnly;
    DEVMODE m_devMode;
};
