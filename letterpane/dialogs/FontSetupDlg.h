// CFontSetupDlg: the font dialog (template 130). It edits one font record: face, bold, italic, edge,
// shadow, character width and height shown in a size unit, and the text, edge and shadow colours.
// The sizes are kept in the record's HorzWidth and HorzHeight as negative pixels; OK turns them into
// the font's lfWidth and lfHeight, swapped for vertical writing, where the font is drawn turned.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "FontColorButton.h"
#include "SetupRecords.h"

class CFontSetupDlg : public CDialog {
public:
    explicit CFontSetupDlg(CWnd* pParentWnd = nullptr);

    tagFontSetup m_setup{};
    int m_nUnit = 1;
    int m_nQuality = 0;
    int m_bVertical = 0;    // 1: the text is written vertically
    int m_bPixelOnly = 0;   // 1: only pixels may be chosen

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnBold();
    void OnItalic();
    void OnShadow();
    void OnEdge();
    void OnChangeWidth();
    void OnChangeHeight();
    void OnSelectUnit();
    void OnColor();
    void OnEdgeColor();
    void OnShadowColor();

    DECLARE_MESSAGE_MAP()

private:
    void FillFaceList();
    void ShowSizes();
    // OK only while both sizes are at least one pixel.
    void EnableOk();
    // Runs the colour dialog from the button's colour; on OK the colour goes to the record and the button.
    void ChooseColor(CFontColorButton& button, COLORREF& color);

    CComboBox m_listFace;
    CComboBox m_listUnit;
    CFontColorButton m_btnColor;
    CFontColorButton m_btnEdgeColor;
    CFontColorButton m_btnShadowColor;
};
