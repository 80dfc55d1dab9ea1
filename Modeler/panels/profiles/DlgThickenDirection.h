// CDlgThickenDirection: the thicken panel's typed direction. Edits 5437, 5438, 5439 hold its parts; radios
// 4401, 4402, 4403 set it to an axis (the edits off), 4404 frees the edits; button 4201 reverses it. OK
// needs a part farther than the kit's tolerance from 0. RunWith hands back the vector only on OK:
// Cancel keeps the one it was given.
#pragma once

#include "Lib/Coord.h"
#include "Dialog.h"

class CDlgThickenDirection : public CDialog {
public:
    explicit CDlgThickenDirection(CWnd* pParent = nullptr);

    INT_PTR RunWith(CCoord& vector);

    double m_vector[3] = {0.0, 0.0, 1.0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAxis(UINT nID);
    void OnFree();
    void OnReverse();
    void OnChangePart(UINT nID);
    void Refill();
    void EnableParts(BOOL enable);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
