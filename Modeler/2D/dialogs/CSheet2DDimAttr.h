// CSheet2DDimAttr: the attributes of dimensions standing in a drawing, on three pages (text 1589, marks 1590,
// other lengths 1591). Each length, the font and each mark group carries an apply box (cleared: the field is
// not written back and its controls are disabled); bold, italic and the extension-line switches may stand
// mixed (2). The value format and ParentChild are not shown. The Help button becomes the reference button,
// which ends the sheet with IDCANCEL and the reference flag set; recall and register exchange the shown
// fields with the settings' "Dimension" section.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "DimensionAttributeMerge.h"
#include "2D/Dr2dSheet.h"

#include <span>

// One page over the sheet's record and apply flags, laid out by its tables.
class CPage2DDimAttr : public CPropertyPage {
public:
    struct Length {
        int edit;
        int box;
        double tagDimAttr::*value;
        int DimAttrApply::*apply;
    };
    struct Switch {
        int box;
        int tagDimAttr::*value;
    };
    struct Marks {
        int first;
        int box;
        int tagDimAttr::*value;
        int DimAttrApply::*apply;
    };

    // Puts the record into the controls and enables them by their apply flags.
    void Refresh();

protected:
    CPage2DDimAttr(UINT nTemplate, tagDimAttr* pAttr, DimAttrApply* pApply, std::span<const Length> lengths,
                   std::span<const Switch> switches, std::span<const Marks> marks, bool bFont);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnBox(UINT nID);
    void OnMark(UINT nID);
    void EnableByFlags();

    tagDimAttr* m_pAttr;
    DimAttrApply* m_pApply;
    std::span<const Length> m_lengths;
    std::span<const Switch> m_switches;
    std::span<const Marks> m_marks;
    bool m_bFont;

    DECLARE_MESSAGE_MAP()
};

class CPage2DDimTextAttr : public CPage2DDimAttr {
public:
    CPage2DDimTextAttr(tagDimAttr* pAttr, DimAttrApply* pApply);
};
class CPage2DDimMarkAttr : public CPage2DDimAttr {
public:
    CPage2DDimMarkAttr(tagDimAttr* pAttr, DimAttrApply* pApply);
};
class CPage2DDimOtherAttr : public CPage2DDimAttr {
public:
    CPage2DDimOtherAttr(tagDimAttr* pAttr, DimAttrApply* pApply);
};

class CSheet2DDimAttr : public CDr2dSheet {
public:
    CSheet2DDimAttr(UINT nIDCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);

    // The shown fields in and, on IDOK, out; the result of the run. The apply flags stay readable in m_apply.
    int EditAttributes(tagDimAttr& attr);

    tagDimAttr m_attr;
    DimAttrApply m_apply;
    int m_bReferenceRequested = 0;
    CPage2DDimTextAttr m_textPage;
    CPage2DDimMarkAttr m_markPage;
    CPage2DDimOtherAttr m_otherPage;

protected:
    void OnReference();
    void OnRecall() override;
    void OnRegister() override;
    CPage2DDimAttr* ActiveAttrPage() const;

    DECLARE_MESSAGE_MAP()
};
