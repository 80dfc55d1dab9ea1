// The placement panel of a catalogue item: one size (edit 4104, the display unit) that the item takes
// on all three axes, and the rotation (edit 4105, degrees). It edits a working copy of the item's
// record; OK needs a size above 0.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "renderdata/RenderTreeProperty.h"

class CDlgCatalogPlacement : public CDialog {
public:
    explicit CDlgCatalogPlacement(CWnd* pParent = nullptr);

    // The record's sizes made positive and shown in the display unit, its rotation in degrees; on
    // result 1 the edited copy goes back into the record, in millimetres and radians.
    INT_PTR DoModalWith(CRenderTreeProperty& record);

    CEdit m_editSize;
    CEdit m_editAngle;
    CRenderTreeProperty m_record;
    double m_dAngle = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeSize();
    void OnChangeAngle();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
