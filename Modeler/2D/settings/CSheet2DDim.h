// CSheet2DDim: the dimension style in three pages: the text (sizes, decimals, number format, font), the
// end and inside marks with their sizes, and the extension lines and distances, with the "Dimension"
// section's recall and register on the sheet. It edits the live style, or a record of the caller's (the
// stone form's, without recall and register).
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/Dr2dSheet.h"

class CSheet2DDim;

class CPage2DDimText : public CPropertyPage {
public:
    CPage2DDimText();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShiftJis();
    DECLARE_MESSAGE_MAP()
};

class CPage2DDimMark : public CPropertyPage {
public:
    CPage2DDimMark();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMark(UINT nId);
    DECLARE_MESSAGE_MAP()
};

class CPage2DDimOther : public CPropertyPage {
public:
    CPage2DDimOther();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSheet2DDim : public CDr2dSheet {
public:
    CSheet2DDim(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The live style; on IDOK it takes the pages' values.
    int EditCurrentSettings();
    // The caller's record, both ways on IDOK.
    int EditSettings(tagDimAttr& record);

    int m_nStoneFormMode = 0;
    tagDimAttr m_record;   // what the pages show and edit

    CPage2DDimText m_textPage;
    CPage2DDimMark m_markPage;
    CPage2DDimOther m_otherPage;

protected:
    void OnRecall() override;
    void OnRegister() override;
};
