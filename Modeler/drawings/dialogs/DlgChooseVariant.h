// CDlgChooseVariant: which shell of a numbered part of several shells the presentation drawing's parts table shows.
// The part's row and its variants whose groups are output are listed; the copies of the part's shells lie in a
// temporary 3D document whose view is embedded in the dialog, seen from the project view's direction, the chosen
// row's shell selected there. OK makes the chosen row the part's representing shell.
#pragma once

#include "Controls.h"
#include "Dialog.h"

#include <vector>

class CDisplayList;
class CFrameWnd;
class CModelerView;
class CStoneAttr;

class CDlgChooseVariant : public CDialog {
public:
    static constexpr UINT kTemplate = 1621;

    explicit CDlgChooseVariant(CWnd* pParent = nullptr);

    CStoneAttr* m_pRow = nullptr;             // the part
    const CDisplayList* m_pMirror = nullptr;  // the project's mirror: group names and output flags
    std::vector<int> m_aBodies;               // per shell of the part, its copy's body in the temporary model
    CStoneAttr* m_pChosen = nullptr;
    CModelerView* m_pView = nullptr;          // the temporary document's view and its own frame
    CFrameWnd* m_pFrame = nullptr;
    double m_dHorizontal = 0, m_dVertical = 0, m_dDistance = 0;
    CListCtrl m_list;

    // The list row of the record, -1 when it is not listed.
    int ItemOf(const CStoneAttr* pRecord) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The item's record becomes the chosen one and its shell's copy the only selection of the temporary model.
    void Choose(int item);

    CWnd* m_pHome = nullptr;   // the view's parent before it moved into the dialog
};
