// CSheet2DLType: the dash table of the printed line patterns, a page for each dashed pattern with its
// lengths (drawn part, gap, dot, gap ...), and CDlg2DPenWidths: the five printed pen widths. Both edit
// copies: the live tables change on OK, the "LineStyle" and "PrintPenWidth" sections on register.
#pragma once

#include "2D/CDr2dObj.h"
#include "2D/Dr2dSheet.h"

class CPage2DPattern : public CPropertyPage {
public:
    // The page of the dash table's row, which uses that many values.
    CPage2DPattern(UINT nIDTemplate, int row, int entries);

    const int m_nRow;
    const int m_nEntries;
    double m_values[kLinePatternEntries] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()
};

class CPage2DDotPattern : public CPage2DPattern {
public:
    CPage2DDotPattern() : CPage2DPattern(1302, 0, 2) {}
};
class CPage2DSdhPattern : public CPage2DPattern {
public:
    CPage2DSdhPattern() : CPage2DPattern(1303, 1, 2) {}
};
class CPage2DLdhPattern : public CPage2DPattern {
public:
    CPage2DLdhPattern() : CPage2DPattern(1304, 2, 2) {}
};
class CPage2DS1cPattern : public CPage2DPattern {
public:
    CPage2DS1cPattern() : CPage2DPattern(1305, 3, 4) {}
};
class CPage2DL1cPattern : public CPage2DPattern {
public:
    CPage2DL1cPattern() : CPage2DPattern(1306, 4, 4) {}
};
class CPage2DS2cPattern : public CPage2DPattern {
public:
    CPage2DS2cPattern() : CPage2DPattern(1307, 5, 6) {}
};
class CPage2DL2cPattern : public CPage2DPattern {
public:
    CPage2DL2cPattern() : CPage2DPattern(1308, 6, 6) {}
};

class CSheet2DLType : public CDr2dSheet {
public:
    CSheet2DLType(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Runs the sheet over the live dash table; on IDOK the table takes the pages' values.
    int EditDashTable();

    // The pages' values into the sheet's copy; the copy's values into the pages (shown on those made).
    void Gather();
    void HandOut();
    // The section into the copy and the pages; the active page's boxes, then the copy, into the section.
    void Recall();
    void Register();

    double m_table[kLinePatternCount * kLinePatternEntries] = {};

    CPage2DDotPattern m_dotPage;
    CPage2DSdhPattern m_sdhPage;
    CPage2DLdhPattern m_ldhPage;
    CPage2DS1cPattern m_s1cPage;
    CPage2DL1cPattern m_l1cPage;
    CPage2DS2cPattern m_s2cPage;
    CPage2DL2cPattern m_l2cPage;

private:
    CPage2DPattern* Page(int index);
};

class CDlg2DPenWidths : public CDialog {
public:
    explicit CDlg2DPenWidths(CWnd* pParent = nullptr);

    // Runs the dialog over the live widths; on IDOK they take the dialog's.
    int EditPenWidths();

    double m_widths[kPrintWidthCount] = {};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()
};
