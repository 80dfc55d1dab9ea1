// Small modal panels of the rendering side, each filled by its owner before the run and read back
// after OK:
// - CDlgNewLight (1101): the kind of a new light (radios 4401 distant 3, 4402 point 5, 4403 spot 4)
//   and its name (edit 4101);
// - CDlgRenderPageHelper (1105): a light's shadow: resolution (radios 4401: 0, 4402: 256), quality 1
//   to 9 (slider 5494, edit 5175) and softness 1 to 40 in tenths (slider 5495, edit 5493), the four
//   controls enabled only with a resolution; a typed value out of range beeps and shows the stored one;
// - CDlgRenderCommand (1106): the output of a colour perspective: the display mode (radios 4401: 80,
//   4402: 96), paper format (4403 to 4407: A3, A4, A5, B4, B5), orientation (4408, 4409) and
//   resolution (4410: 180, 4411: 300 pixels per inch) giving the picture's size, a count from 2 to 16
//   (check box 5499, edit 4101) and three options (4301; 4302 and 4303 exclude each other);
// - CDlgTreeName (1532): the name of a tree to register (edit 8218).
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "RangeControls.h"

class CDlgNewLight : public CDialog {
public:
    explicit CDlgNewLight(CWnd* pParent = nullptr);

    int m_nType = 5;   // 3 distant, 4 spot, 5 point
    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CDlgRenderPageHelper : public CDialog {
public:
    explicit CDlgRenderPageHelper(CWnd* pParent = nullptr);

    int m_nResolution = 0;
    int m_nQuality = 4;
    int m_nSoftness = 10;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnResolutionOff();
    void OnResolutionOn();
    void OnQualityChange();
    void OnSoftnessChange();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void EnableShadowControls();
    // Both edits from the stored values.
    void ShowValues();
    // The typed whole number within the range, or a beep and the stored values again.
    bool ReadTyped(int editId, int lowest, int highest, int& value);

    CSliderCtrl m_quality;
    CSliderCtrl m_softness;
    int m_bOpen = 0;

    DECLARE_MESSAGE_MAP()
};

class CDlgRenderCommand : public CDialog {
public:
    explicit CDlgRenderCommand(CWnd* pParent = nullptr);

    int m_nOutputMode = 80;
    int m_bOptionA = 0;
    int m_bCountEnabled = 0;
    int m_nCount = 2;
    int m_nPaperFormat = 1;
    int m_nOrientation = 0;
    int m_nResolution = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_bOptionB = 0;
    int m_bOptionC = 0;
    int m_bOptionBAllowed = 0;
    int m_bOptionCAllowed = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOutputMode(UINT nID);
    void OnPaperFormat(UINT nID);
    void OnOrientation(UINT nID);
    void OnResolution(UINT nID);
    void OnCountEnabled();
    void OnCountChange();
    void OnOptionB();
    void OnOptionC();
    // The picture's size from the format, resolution and orientation.
    void LookUpSize();
    void EnableByOutputMode();

    DECLARE_MESSAGE_MAP()
};

class CDlgTreeName : public CDialog {
public:
    explicit CDlgTreeName(CWnd* pParent = nullptr);

    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void OnNameChange();

    DECLARE_MESSAGE_MAP()
};
