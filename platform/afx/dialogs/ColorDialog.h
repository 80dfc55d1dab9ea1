// CColorDialog: the common colour dialog: a colour chooser above the edits of the red, green and
// blue parts (706, 707, 708; 0 to 255), OK (1) and Cancel (2). Runs carry the id IDD_CHOOSE_COLOR.
#pragma once

#include "Dialog.h"

constexpr UINT IDD_CHOOSE_COLOR = 1539;
constexpr UINT IDC_COLOR_RED = 706;
constexpr UINT IDC_COLOR_GREEN = 707;
constexpr UINT IDC_COLOR_BLUE = 708;

constexpr DWORD CC_RGBINIT = 0x1;
constexpr DWORD CC_FULLOPEN = 0x2;
constexpr DWORD CC_ANYCOLOR = 0x100;

struct CHOOSECOLOR {
    COLORREF rgbResult = 0;
    DWORD Flags = 0;
};

class CColorDialog : public CDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    // The chosen colour after IDOK; the initial one before.
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void OnOK() override;

    CHOOSECOLOR m_cc;

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
    void OnPartChanged();

    DECLARE_MESSAGE_MAP()

private:
    // Writes the colour into the chooser and the three edits.
    void ShowColor(COLORREF color);
    BOOL m_bShowing = FALSE;
};
