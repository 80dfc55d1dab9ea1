// The estimate hand-over dialogs. CDlgEstimateOutput lists the model's stone bodies grouped by name,
// material and processing with their quantity and cut count; the user chooses and orders the rows, and OK
// writes the key-line file (the project's customer and cemetery data) and the parts file beside it.
// CDlgEstimateLaunch asks whether the program closes after the hand-over and which file form to write.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class IStoneDocument;

class CDlgEstimateOutput : public CDialog {
public:
    explicit CDlgEstimateOutput(CWnd* pParent = nullptr);

    IStoneDocument* m_pDocument = nullptr;   // set by the caller: its mirror and project information
    CListCtrl m_list;
    CString m_strKeyFile;     // <folder>/EST....csv after OK
    CString m_strPartsFile;   // <folder>/EST..._m.csv after OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnUp();
    void OnDown();

    DECLARE_MESSAGE_MAP()

private:
    void BuildRows();
    void SwapRows(int a, int b);
};

// The cut count of a body: the sum over its solid shells of width × height × depth in 寸 × 0.001, each
// length and the product rounded as the parts list formats them.
double BodyCutCount(IStoneDocument& document, int body);

class CDlgEstimateLaunch : public CDialog {
public:
    explicit CDlgEstimateLaunch(CWnd* pParent = nullptr);

    int m_nExit = 0;   // 0: the program closes after the hand-over
    int m_nForm = 0;   // the hand-over file's form: 0 parts, 1 bodies

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
