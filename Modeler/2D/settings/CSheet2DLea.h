// CSheet2DLea: the leader style in two pages: the text (sizes, coordinate decimals, bold, italic, font) and
// the tip mark with its sizes, with the "PICKUP" section's recall and register on the sheet.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/Dr2dSheet.h"

class CPage2DLeaText : public CPropertyPage {
public:
    CPage2DLeaText();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShiftJis();
    DECLARE_MESSAGE_MAP()
};

class CPage2DLeaMark : public CPropertyPage {
public:
    CPage2DLeaMark();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMark(UINT nId);
    DECLARE_MESSAGE_MAP()
};

class CSheet2DLea : public CDr2dSheet {
public:
    CSheet2DLea(UINT nIDCaption, CWnd* pParentWnd = nullptr, int balloon = 0, UINT iSelectPage = 0);

    // The live leader style; on IDOK it takes the pages' values.
    int EditCurrentSettings();

    tagLeaderAttr m_record;

    CPage2DLeaText m_textPage;
    CPage2DLeaMark m_markPage;

protected:
    void OnRecall() override;
    void OnRegister() override;
};
