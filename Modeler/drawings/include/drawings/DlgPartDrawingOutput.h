// CDlgPartDrawingOutput: the last dialog of the processing drawings, the parts in the order they are drawn with
// the layout of their sheet. OK generates, the back button ends with 4.
#pragma once

#include "AfxString.h"
#include "Controls.h"
#include "Dialog.h"
#include "drawings/LayoutIconListCtrl.h"

#include <vector>

class CStoneAttr;

// The layout picture of a row: its parts per sheet, plus 9 on an upright sheet.
int LayoutPictureIndex(const CStoneAttr& row);

class CDlgPartDrawingOutput : public CDialog {
public:
    static constexpr UINT kTemplate = 1538;
    static constexpr int kBack = 4;

    explicit CDlgPartDrawingOutput(CWnd* pParent = nullptr);

    const std::vector<CStoneAttr*>* m_pRows = nullptr;   // set by the caller
    CLayoutIconListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBack();
    LRESULT OnDrawItemMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
