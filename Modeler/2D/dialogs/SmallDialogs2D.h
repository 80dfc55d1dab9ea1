// The small dialogs of the 2D side: a pen type of the hatch lines as the index of its radio, a layer's name, a layer's own scale as two whole numbers, and the
// modeless progress of a long document operation, which keeps its owner disabled while it is open.
#pragma once

#include "Dialog.h"

class CDlg2DPenType : public CDialog {
public:
    explicit CDlg2DPenType(CWnd* pParent = nullptr);

    int m_nPenType = 0;   // 0 ... 7, the radio group at 4401

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDlg2DLayerName : public CDialog {
public:
    explicit CDlg2DLayerName(CWnd* pParent = nullptr);

    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDlg2DLayerScale : public CDialog {
public:
    explicit CDlg2DLayerScale(CWnd* pParent = nullptr);

    int m_nNumerator = 1;
    int m_nDenominator = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Both parts above 0, else "1以上の整数を入力してください!" and the focus on the first offending box.
    void OnOK() override;
};

class CDlg2DProgress : public CDialog {
public:
    explicit CDlg2DProgress(UINT nIDCaption);
    ~CDlg2DProgress() override;

    // Disables the parent's owner while the dialog is open; 0 when the dialog cannot be made.
    int Open(CWnd* pParent);
    void SetMessage(const char* text);
    // Lets the dialog's own input and paints run (messages for other windows wait until it closes) and
    // answers, once, whether Cancel was pressed since the last check.
    int CheckCancel();
    BOOL DestroyWindow() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { m_bCancel = 1; }

private:
    UINT m_nIDCaption;
    int m_bCancel = 0;
    CWnd* m_pDisabledOwner = nullptr;
};
