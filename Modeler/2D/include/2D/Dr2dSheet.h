// CDr2dSheet: the frame of the 2D settings sheets. It is placed by the 2D dialog-position setting, takes
// its caption from the first line of its caption string, gives OK and Cancel the sheet texts (20203,
// 20204) and has neither Apply nor Help unless a sheet keeps them for jobs of its own. A sheet with
// initial values gets OK and Cancel at the bottom left and the "初期値" group with its recall (5141) and
// register (5142) buttons at the bottom right, which it answers in OnRecall and OnRegister. A sheet that
// keeps Help under another name (m_pszReference) gets it after Cancel.
#pragma once

#include "PropertySheet.h"

class CDr2dSheet : public CPropertySheet {
public:
    CDr2dSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, bool keepApplyAndHelp = false);

    BOOL OnInitDialog() override;

    UINT m_nIDCaption;
    bool m_bInitialValues = false;        // set before the window is made
    bool m_bHideInitialValues = false;
    const char* m_pszReference = nullptr;   // the Help button's text when it stands for another job

protected:
    virtual void OnRecall() {}
    virtual void OnRegister() {}
    void OnRecallButton() { OnRecall(); }
    void OnRegisterButton() { OnRegister(); }
    DECLARE_MESSAGE_MAP()

private:
    void AddInitialValueButtons();
};

// The first line of a string (the name of a command's "name\ntooltip").
CString Dr2dFirstLine(UINT nId);
// A 2D dialog as it opens: placed by the dialog-position setting, captioned by the first line of the title
// string when there is one (0 keeps the template's caption).
void Dr2dOpenDialog(CDialog& dialog, UINT titleId);
// A length as the 2D dialogs show it: "%.*f" with the display decimals.
CString Dr2dLengthText(double value);
// A length exchanged with its box: shown as above, read back as a number.
void DDX_Length(CDataExchange* pDX, int nIDC, double& value);
// The same for a length or an angle measured on the drawing: a box still showing it leaves it exact, not rounded
// to the shown decimals, so a field the user left alone does not move the entity.
void DDX_MeasuredNumber(CDataExchange* pDX, int nIDC, double& value);
// The same for a length that must be above 1e-6 (a pitch, a dash, a pen width): a smaller one, 0 or less
// is refused with "0 より大きい数値を入力してください。" and the exchange fails.
void DDX_PositiveLength(CDataExchange* pDX, int nIDC, double& value);
