// CSheetStoneShellJoint: the wizard of the shell joint division. Page 1 chooses the division mode; Next
// shows page 2 (a number of pieces) for mode 0 or page 3 (pieces at a distance) for mode 1, each with the
// joint width and the edge and centre options. The pages change the sheet's record directly.
#pragma once

#include "PropertySheet.h"

#include <memory>

class CSheetStoneShellJoint : public CPropertySheet {
public:
    CSheetStoneShellJoint(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CSheetStoneShellJoint() override;

    // 12325 when the user finished, else IDCANCEL; the lengths come back in millimetres either way.
    int RunWizard();
    // Page 3 in place of the second page for mode 1, page 2 otherwise.
    void SelectDivisionPage();

    UINT m_nCaptionId = 0;
    int m_nDivMode = 0;
    int m_nDivNum = 2;
    double m_dDist = 0.0;
    double m_dJoint = 0.0;
    int m_bEdge = 1;
    int m_bCenter = 1;

private:
    std::unique_ptr<CPropertyPage> m_pages[3];
};
