// The stone numbering panels: the attributes of one body (CDlgStoneNumberStart), of several bodies with an
// apply check box per value (CDlgStoneNumberList) and of one or several parts (CDlgStoneNumbering, the
// stone attribute panel with apply check boxes, an all-on button and the part's size). The panels change
// nothing in the model; their owner applies the values.
#pragma once

#include "panels/ApplyChecks.h"
#include "panels/DlgStoneAttributeEdit.h"

class CDlgStoneNumberStart : public CDialog {
public:
    explicit CDlgStoneNumberStart(CWnd* pParent = nullptr);

    CComboBox m_comboName;
    CComboBox m_comboMaterial;
    CComboBox m_comboUser1;
    CComboBox m_comboUser2;
    CStatic m_staticUser1;
    CStatic m_staticUser2;
    CColorButton m_btnLayer;

    CString m_strName;
    CString m_strMaterial;
    CString m_strUser1;
    CString m_strUser2;

    CDisplayList* m_pDisplayList = nullptr;
    int m_nLayer = 0;

protected:
    CDlgStoneNumberStart(UINT nIDTemplate, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnLayer();
    void OnSource();

    DECLARE_MESSAGE_MAP()
};

class CDlgStoneNumberList : public CDlgStoneNumberStart {
public:
    explicit CDlgStoneNumberList(CWnd* pParent = nullptr);

    int m_bName = 1;
    int m_bMaterial = 1;
    int m_bUser1 = 1;
    int m_bUser2 = 1;
    int m_bLayer = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnApply(UINT id);
    void OnAllOn();

    DECLARE_MESSAGE_MAP()

private:
    CApplyChecks m_checks;
};

class CDlgStoneNumbering : public CDlgStoneAttributeEdit {
public:
    explicit CDlgStoneNumbering(CWnd* pParent = nullptr);

    CString m_strSize;
    int m_bName = 1;
    int m_bNumber = 1;
    int m_bMaterial = 1;
    int m_bFinish = 1;
    int m_bUser1 = 1;
    int m_bUser2 = 1;
    int m_bLayer = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnApply(UINT id);
    void OnAllOn();

    DECLARE_MESSAGE_MAP()

private:
    CApplyChecks m_checks;
};

// The names the stone attribute command knows the panels by.
using CDlgBodyAttributeEdit = CDlgStoneNumberStart;
using CDlgBodiesAttributeEdit = CDlgStoneNumberList;
using CDlgShellsAttributeEdit = CDlgStoneNumbering;
