// CDlgDimension3DSettings (1136): the style of new 3D dimensions in millimetres, not converted: string height and
// width, arrow size, leg and head offsets, arrows at start and end, the display mode. OK and Save need positive
// string sizes and arrow and offsets of 0 or more. Load and Save read and write "3D Dimension" of a chosen
// configuration file.
#pragma once

#include "Dialog.h"

class CDlgDimension3DSettings : public CDialog {
public:
    explicit CDlgDimension3DSettings(CWnd* pParent = nullptr);

    // The eight values from and into the settings' "3D Dimension" values.
    void CopyFromSettings();
    void CopyToSettings() const;

    double m_dStringHeight = 60.0;
    double m_dStringWidth = 40.0;
    double m_dArrowSize = 50.0;
    double m_dLegOffset = 20.0;
    double m_dHeadOffset = 20.0;
    int m_bArrowStart = 1;
    int m_bArrowEnd = 1;
    int m_nDisplayMode = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeNumber(UINT nID);
    void OnCheck(UINT nID);
    void OnLoad();
    void OnSave();

    DECLARE_MESSAGE_MAP()

private:
    void ShowValues();
    void UpdateButtons();
};
