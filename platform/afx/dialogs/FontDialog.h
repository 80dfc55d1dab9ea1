// CFontDialog: the common font dialog: a font chooser (face, style, size) above the text colour list
// (1139, with CF_EFFECTS), OK (1) and Cancel (2). Runs carry the id IDD_CHOOSE_FONT. The font comes back in
// the LOGFONT given (its height in pixels of a 96-dpi screen, negative: the character height).
#pragma once

#include "Dialog.h"
#include "Font.h"

constexpr UINT IDD_CHOOSE_FONT = 1543;
constexpr UINT IDC_FONT_COLOR = 1139;

constexpr DWORD CF_SCREENFONTS = 0x1;
constexpr DWORD CF_EFFECTS = 0x100;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x40;

struct CHOOSEFONT {
    LOGFONT* lpLogFont = nullptr;
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
};

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_SCREENFONTS, CWnd* pParentWnd = nullptr);

    COLORREF GetColor() const { return m_cf.rgbColors; }
    void GetCurrentFont(LOGFONT* lplf) const;
    void OnOK() override;

    CHOOSEFONT m_cf;
    LOGFONT m_lf{};

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
};
