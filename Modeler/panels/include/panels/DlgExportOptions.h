// The export option panels: how the DXF export divides faces and curves into entities (CDlgDxfExportOptions),
// the STL file format and tessellation (CDlgStlOptions), and the SCS export's target folder, interval and
// tolerance (CDlgSelectFolderPath). Each edits its own copies; the export command copies them in and back.
#pragma once

#include "Dialog.h"

class CDlgDxfExportOptions : public CDialog {
public:
    explicit CDlgDxfExportOptions(CWnd* pParent = nullptr);

    // The caption is the string's first line; the segment length is shown in the display unit.
    INT_PTR DoModalWith(UINT captionId);

    int m_nExportMode = 0;        // 0 by shell type; 1 faces, 2 curves, 3 both
    int m_nSurfaceMode = 1;
    int m_nSurfaceDivide = 8;
    int m_nCurveMode = 1;
    int m_nCurveDivideMethod = 1;   // 1 by number, 0 by length
    int m_nCurveDivide = 8;
    double m_dSegmentLength = 5.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnControl(UINT id);
    void OnEdit(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void StoreChoices();
    void Apply();

    UINT m_nCaptionId = 0;
    bool m_bFilling = false;
};

class CDlgStlOptions : public CDialog {
public:
    explicit CDlgStlOptions(CWnd* pParent = nullptr);

    int m_nFormat = 0;
    int m_nDivideMode = 0;   // 0 by tolerance, 1 by segment count
    double m_dTolerance = 0.1;   // millimetres, not converted
    int m_nSegments = 2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnControl(UINT id);
    void OnEdit(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void Apply();
    bool m_bFilling = false;
};

class CDlgSelectFolderPath : public CDialog {
public:
    explicit CDlgSelectFolderPath(CWnd* pParent = nullptr);

    // Copies the three in, the tolerance shown in the display unit; on OK they come back.
    INT_PTR DoModalWith(CString& folder, double& interval, double& tolerance);

    CString m_strFolder;
    double m_dInterval = 10.0;
    double m_dTolerance = 0.01;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnEdit(UINT id);
    void OnBrowse();
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void UpdateOk();
};

// The folder exists and the program could make it its current folder; the current folder stays as it is.
bool CanEnterFolder(const CString& folder);
