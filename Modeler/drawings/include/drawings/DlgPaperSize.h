// CDlgPaperSize: the first dialog of the processing drawings, the sheet size as a preset or typed.
#pragma once

#include "Dialog.h"

class CDlgPaperSize : public CDialog {
public:
    static constexpr UINT kTemplate = 1622;
    static constexpr int kPresetCount = 7;
    static constexpr int kCustomPreset = 6;

    explicit CDlgPaperSize(CWnd* pParent = nullptr);

    // The lying sheet of a preset index 0 to 5; the custom index leaves the values.
    static void PresetSize(int index, double& width, double& height);
    // 3, 4, 5 for A3 to A5, 9, 10, 11 for B3 to B5, 12 for the typed size.
    static int PaperCodeOf(int index);

    double m_dWidth = 420;
    double m_dHeight = 297;
    int m_nPreset = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPreset(UINT nId);
    void OnSizeChanged();

    DECLARE_MESSAGE_MAP()

private:
    void EnableSizeEdits(BOOL bEnable);
};
