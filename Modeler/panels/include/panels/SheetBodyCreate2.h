// CSheetBodyCreate2: the body-creation sheet the body definition shows before it starts. Its first page
// (CPageBodyCreate1) takes the new body's name, material and two user attributes, each typed or chosen
// from the attribute format's body lists, and its layer (a colour button that opens the layer selection);
// its second page (CPageBodyCreate2) the plane the body is laid on (positions 0-3) with the reverse and
// origin checks. On OK the chosen values move to the front of their lists.
#pragma once

#include "widgets/ColorButton.h"
#include "Controls.h"
#include "PropertySheet.h"

class CDisplayList;

class CPageBodyCreate1 : public CPropertyPage {
    DECLARE_DYNCREATE(CPageBodyCreate1)
public:
    CPageBodyCreate1();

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
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnLayer();

    DECLARE_MESSAGE_MAP()
};

class CPageBodyCreate2 : public CPropertyPage {
    DECLARE_DYNCREATE(CPageBodyCreate2)
public:
    CPageBodyCreate2();

    CButton m_checkReverse;
    CButton m_checkOrigin;
    int m_nPosition = 0;
    int m_bReverse = 0;
    int m_bOrigin = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPosition(UINT nID);
    void OnReverse();
    void OnOrigin();

    DECLARE_MESSAGE_MAP()
};

class CSheetBodyCreate2 : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetBodyCreate2)
public:
    explicit CSheetBodyCreate2(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Runs the sheet on the values; 1 on OK with the values written back, 2 otherwise with nothing changed.
    int DoModalWith(CString& name, CString& material, CString& user1, CString& user2, int& layer, int& position,
                    int& reverse, int& origin, CDisplayList* displayList);

    BOOL OnInitDialog() override;

    CPageBodyCreate1 m_page1;
    CPageBodyCreate2 m_page2;

private:
    UINT m_nCaptionID;
};
