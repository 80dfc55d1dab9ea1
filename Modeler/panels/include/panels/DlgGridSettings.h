// CDlgGridSettings (1001): a working copy of a display grid: its style (no grid, points or lines), the two
// spacings in the display unit and the two line counts. OK needs spacings above 0 and below 1e9 mm and counts
// above 0. Load and Save read and write the settings' stored grid in a chosen configuration file.
#pragma once

#include "Dialog.h"
#include "Lib/Grid.h"

class CDlgGridSettings : public CDialog {
public:
    explicit CDlgGridSettings(CWnd* pParent = nullptr);

    // Runs the panel with the caption of the string id (its first line).
    INT_PTR DoModalWith(UINT captionId);

    CGrid m_grid;
    UINT m_nCaptionId = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnStyle(UINT nID);
    void OnChangeSpacing(UINT nID);
    void OnChangeCount(UINT nID);
    void OnLoad();
    void OnSave();

    DECLARE_MESSAGE_MAP()

private:
    void ShowValues();
    void UpdateOk();
};
