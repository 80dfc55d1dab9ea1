// CDlgStoneAttributeEdit: the stone attributes of one stone -- name, material, finish, two user
// fields (combo boxes offering the attribute format's lists), the number and the layer (a colour
// button that opens the layer selection). OK refuses a "," in any text; the source button ends the
// panel with 4, asking the caller to let the user pick the element to take attributes from. Beside it the
// helpers the attribute panels share: the attribute lists, the user attributes and the layer button.
#pragma once

#include "widgets/ColorButton.h"
#include "Controls.h"
#include "Dialog.h"

#include <initializer_list>
#include <vector>

class CDisplayList;

constexpr int IDSTONESOURCE = 4;

class CDlgStoneAttributeEdit : public CDialog {
public:
    explicit CDlgStoneAttributeEdit(CWnd* pParent = nullptr);

    CComboBox m_comboName;
    CComboBox m_comboMaterial;
    CComboBox m_comboFinish;
    CComboBox m_comboUser1;
    CComboBox m_comboUser2;
    CStatic m_staticUser1;
    CStatic m_staticUser2;
    CColorButton m_btnLayer;
    CButton m_btnSource;

    CString m_strName;
    CString m_strMaterial;
    CString m_strFinish;
    CString m_strUser1;
    CString m_strUser2;
    int m_nNumber = 0;

    CDisplayList* m_pDisplayList = nullptr;
    int m_nLayer = 0;
    int m_bShowSource = 1;

protected:
    CDlgStoneAttributeEdit(UINT nIDTemplate, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnLayer();
    void OnSource();

    DECLARE_MESSAGE_MAP()

private:
    void ShowLayerColor();
};

// The layer's colour, packed for a button; black when the manager has no such layer.
COLORREF LayerColor(CDisplayList* displayList, int layer);
// Runs the layer selection on the display list; TRUE, with the layer changed, when its current layer moved.
BOOL ChooseLayer(CWnd* parent, CDisplayList* displayList, int& layer);
// The texts in their order; the first holding "," is reported with ",は使用できません。" and its control takes
// the focus. TRUE when one was reported.
struct AttributeText {
    const CString& text;
    CWnd& control;
};
BOOL RefuseComma(std::initializer_list<AttributeText> texts);
// Offers the attribute values in the combo box, in their order.
void FillAttributeList(CComboBox& combo, const std::vector<CString>& values);
// A user attribute with a caption shows it with "：" and offers its values; without one its combo box is disabled.
void ShowUserAttribute(CStatic& caption, CComboBox& combo, const CString& text, const std::vector<CString>& values);
