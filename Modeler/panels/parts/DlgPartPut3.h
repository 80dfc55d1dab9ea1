// CDlgPartPut3 (1549): a part chosen in the catalogue, held by a document of its own, finished before it is
// placed: 4601 a variable part's named dimensions, 4101 the turn step, 4202 and 4203 turn about the vertical axis
// by minus and plus the step, 4301 and 4302 add mirror copies about the site frame's two vertical planes. OK
// ("配  置") copies the finished body into a new model of the panel's document for the owning command to place;
// a second OK deletes the model the first one made.
#pragma once

#include "DlgPartPreview.h"

class CDlgPartPut3 : public CDlgPartPreview {
public:
    explicit CDlgPartPut3(CWnd* parent = nullptr);

    // Deletes the model the last OK made when it is still there.
    void DeletePlacedModel();

    double m_dAngle = 90.0;     // the turn step, degrees
    double m_dTotalAngle = 0;   // the sum of the turns made
    int m_bMirror1 = 0;
    int m_bMirror2 = 0;
    int m_nPlacedModel = 0;     // the model OK made, holding the finished part
    int m_nPlacedBody = 0;
    const std::vector<CString>& History() const { return m_list.m_arrRecords; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    CEditableListCtrl* EditList() override { return &m_list; }
    void BeforeDestroy() override { m_list.EndEdit(FALSE); }
    void OnRotateMinus() { Rotate(-1.0); }
    void OnRotatePlus() { Rotate(1.0); }

    DECLARE_MESSAGE_MAP()

private:
    void Rotate(double sign);

    CPartResizePanel m_list;
};
