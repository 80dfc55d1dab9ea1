// CDlgCatalogItemName: the name (edit 4101, empty at first) and kind (radios 4401, 4402, 4403 for 3, 5
// and 4) under which a light sheet stores its light set in the catalogue. It runs on the new light's
// template under a title of its own. OK has no rule; the owner sets the members, runs it and reads them
// on IDOK.
#pragma once

#include "Dialog.h"

class CDlgCatalogItemName : public CDialog {
public:
    explicit CDlgCatalogItemName(CWnd* pParent = nullptr);

    CString m_strName;
    int m_nKind = 4;

protected:
    BOOL OnInitDialog() override;
    void OnChangeName();
    void OnKind(UINT nID);

    DECLARE_MESSAGE_MAP()
};
