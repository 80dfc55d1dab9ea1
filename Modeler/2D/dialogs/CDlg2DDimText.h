// CDlg2DDimText: the text of a single dimension before it is built or when it is edited (template 1343): the
// text with its size symbol before or after it, the dimension line and extension angles (shown in degrees),
// the text placement or the keep check of an edit, the marks and extension lines at both ends and the side
// of the marks. The caller reads the options back after IDOK.
#pragma once

#include "Dialog.h"

class CDlg2DDimText : public CDialog {
public:
    explicit CDlg2DDimText(CWnd* pParent = nullptr);

    // Angles in radians in and out, whatever the result; the result of the run.
    INT_PTR DoModalWith(UINT commandId, int dimKind, const CString& text, int symbolAfter, int symbol,
                        double lineAngle, double extAngle, int textPlace, int startMarkType, int endMarkType,
                        int startPickLine, int endPickLine, int markSide);

    UINT m_nCommandId = 0;
    int m_nDimKind = 8;
    CString m_strText;
    int m_nSymbolAfter = 0;
    int m_nSymbol = 0;
    double m_dLineAngle = 0.0;
    double m_dExtAngle = 0.0;
    int m_nTextPlace = 0;   // -1 on return: keep the placement the dimension has
    int m_nStartMarkType = 0;
    int m_nEndMarkType = 0;
    int m_nStartPickLine = 0;
    int m_nEndPickLine = 0;
    int m_nMarkSide = 0;
    int m_bKeepTextPlace = 0;
    int m_bTextHorizontal = 0;   // the angle dialog's

protected:
    CDlg2DDimText(UINT nTemplateId, CWnd* pParent);
    // The ids whose keep check is hidden.
    virtual bool IsCreation(UINT commandId) const;
    virtual void ApplyLayout();
    // The text placement controls follow the keep check.
    virtual void EnablePlacement(bool bEnable);
    void StoreOptions(UINT commandId, int dimKind, const CString& text, int symbolAfter, int symbol, int textPlace,
                      int startMarkType, int endMarkType, int startPickLine, int endPickLine, int markSide);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeText();
    void OnChangeSymbol();
    void OnSide(UINT nID);
    void OnKeep();
    // The dimension style sheet over this dialog, through the active drawing view; the dialog's own values stay.
    virtual void OnSettings();
    void DetectSymbol();
    void ApplySymbol();
    void Show(int nID, bool bShow);
    void Enable(int nID, bool bEnable);

    DECLARE_MESSAGE_MAP()
};

// CDlg2DDimAngleText: the same for an angle (template 1344): no angles to edit, and the check that keeps the
// text unturned with the arc; an angle's text takes no symbol.
class CDlg2DDimAngleText : public CDlg2DDimText {
public:
    explicit CDlg2DDimAngleText(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT commandId, int dimKind, const CString& text, int symbolAfter, int symbol, int textPlace,
                        int textHorizontal, int startMarkType, int endMarkType, int startPickLine, int endPickLine,
                        int markSide);

protected:
    bool IsCreation(UINT commandId) const override;
    void ApplyLayout() override;
};
