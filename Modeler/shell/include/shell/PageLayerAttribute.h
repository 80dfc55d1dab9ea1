// CPageLayerAttribute: the page of a layer's line style and line width codes (1 to 4 each), two radio groups.
// A code outside 1..4 shows the group's first button and stays as it is until a button is clicked.
#pragma once

#include "PropertySheet.h"

class CPageLayerAttribute : public CPropertyPage {
    DECLARE_DYNAMIC(CPageLayerAttribute)
public:
    static constexpr UINT IDD = 1143;

    CPageLayerAttribute();
    BOOL OnInitDialog() override;

    int m_nLineStyle = 1;
    int m_nLineWidth = 1;

protected:
    void OnStyle(UINT nID);
    void OnWidth(UINT nID);

    DECLARE_MESSAGE_MAP()
};
