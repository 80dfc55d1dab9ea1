// CSheet2DLeaAttr: the attributes of leaders and balloons standing in a drawing, on a text page (1592), a tip
// mark page (1593) and, when a balloon is among them, a balloon page (1594). Each length, the font, the mark kind
// and the balloon's shape carry an apply box (cleared: not written back, the controls disabled); bold, italic and
// the Shift-JIS switch may stand mixed (2). The coordinate decimals are not shown. The Help button becomes the
// reference button, which ends the sheet with IDCANCEL and the reference flag set; recall and register exchange
// the text and mark pages with the settings' "PICKUP" section.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/Dr2dSheet.h"

class CPage2DLeaTextAttr : public CPropertyPage {
public:
    CPage2DLeaTextAttr();
    void Refresh();

    double m_dStrHight = 0.0;
    double m_dStrWidth = 0.0;
    double m_dStrPitch = 0.0;
    double m_dStrOffset = 0.0;
    int m_nBold = 0;       // 0, 1 or 2 (mixed)
    int m_nItalic = 0;
    int m_nShiftJis = 0;
    CString m_strFont;
    int m_bApplyFont = 1;
    int m_bApplyStrHeight = 1;
    int m_bApplyStrWidth = 1;
    int m_bApplyStrPitch = 1;
    int m_bApplyStrOffset = 1;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void EnableByFlags();
    void FillFonts();
    void OnApply(UINT nID);
    void OnShiftJis();
    DECLARE_MESSAGE_MAP()
};

class CPage2DLeaMarkAttr : public CPropertyPage {
public:
    CPage2DLeaMarkAttr();
    void Refresh();

    double m_dArrow = 0.0;
    double m_dCircle = 0.0;
    int m_nType = 0;      // 0 ... 5; another kind checks no radio button
    int m_bApplyArrow = 1;
    int m_bApplyCircle = 1;
    int m_bApplyType = 1;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnApply(UINT nID);
    void OnType(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class CPage2DLeaBalAttr : public CPropertyPage {
public:
    CPage2DLeaBalAttr();
    void Refresh();

    int m_nShape = 0;     // 0 ... 4; another shape checks no radio button
    int m_bSizeByValue = 0;
    double m_dSize = 0.0;
    int m_bApplyShape = 1;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShape(UINT nID);
    void OnApplyShape();
    void OnSizeByValue();
    DECLARE_MESSAGE_MAP()
};

class CSheet2DLeaAttr : public CDr2dSheet {
public:
    // A balloon flag of 0 makes no balloon page.
    CSheet2DLeaAttr(UINT nIDCaption, CWnd* pParentWnd = nullptr, int balloon = 0, UINT iSelectPage = 0);

    // The record's shown fields and the balloon values in and, on IDOK, out; the result of the run. The apply
    // flags and the mixed values stay readable in the pages.
    int EditAttributes(tagLeaderAttr& attr, int& shape, int& sizeByValue, double& size);

    int m_nBalloon = 0;
    int m_bReferenceRequested = 0;
    CPage2DLeaTextAttr m_textPage;
    CPage2DLeaMarkAttr m_markPage;
    CPage2DLeaBalAttr m_balloonPage;

protected:
    void OnReference();
    void OnRecall() override;
    void OnRegister() override;
    void PutIntoPages(const tagLeaderAttr& attr, bool withShiftJis);
    void TakeFromPages(tagLeaderAttr& attr) const;

    DECLARE_MESSAGE_MAP()
};
