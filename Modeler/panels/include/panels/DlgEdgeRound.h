// CDlgEdgeRound: the sizes of a round or chamfer. The tab 5356 chooses how the size varies ("Type": 0 constant,
// 1 start to end, 2 left and right, 3 all four), edits 4101-4104 take the shown sizes (lengths), radios
// 4401-4403 the mode (2, 3, 4; disabled for types 2 and 3) and 4404-4406 the overflow (-1, 0, 1). Labels
// follow the type and the command's wording (chamfer for 32701 and 32704); the options button 8067 shows for
// the line rounds only. OK needs the shown sizes not below 0.
#pragma once

#include "Dialog.h"

class CTabCtrl;

class CDlgEdgeRound : public CDialog {
public:
    explicit CDlgEdgeRound(CWnd* pParent = nullptr);

    // Runs for the command with the sizes in the display unit; they come back in millimetres for every
    // result but 0.
    INT_PTR DoModalWith(int commandId);

    int m_nCommand = 0;
    int m_nType = 0;
    int m_nMode = 2;
    int m_nOverflow = -1;
    double m_dSize[4] = {};
    // The line-round options: control-line mode and coordinate flags, axis 0-2.
    int m_nLineOptions[3] = {0, 0, 2};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelChange(NMHDR* header, LRESULT* result);
    void OnChangeSize(UINT nID);
    void OnMode(UINT nID);
    void OnOverflow(UINT nID);
    void OnOptions();
    // Labels, shown edits and radios of the type.
    void ApplyType();
    void UpdateOkButton();
    bool IsChamfer() const;
    CTabCtrl* Tabs();

    DECLARE_MESSAGE_MAP()
};
