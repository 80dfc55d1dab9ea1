// CDlgPickSettings (1028, also CDlgPickOptions): the program's six live pick options: navigator, the selection
// confirmation, face set with its loop auto, edge sequence with its edge auto (each auto check enabled only
// while its set is on). Load and Save read and write "Pick" of a chosen configuration file.
#pragma once

#include "Dialog.h"

class CDlgPickSettings : public CDialog {
public:
    explicit CDlgPickSettings(CWnd* pParent = nullptr);

    // Copies the live options in, runs the panel with the caption of the string id (its first line) and on
    // OK copies them back into the live options.
    INT_PTR DoModalWith(UINT captionId);

    int m_bNavigator = 1;
    int m_bDisplaySelectDialog = 1;
    int m_bFaceset = 1;
    int m_bLoopAuto = 0;
    int m_bEdgeseq = 1;
    int m_bEdgeAuto = 0;
    UINT m_nCaptionId = 0;

protected:
    BOOL OnInitDialog() override;
    void OnCheck(UINT nID);
    void OnLoad();
    void OnSave();

    DECLARE_MESSAGE_MAP()

private:
    void ShowValues();
    void UpdateEnabling();
};

using CDlgPickOptions = CDlgPickSettings;
