// CDlg2DChangeProperties: the layer, line type and width class given to the selected entities; a pick button
// hands the choice back to the command to take the values from an entity.
#pragma once

#include "2D/CDR2D_Kernel.h"
#include "Dialog.h"

class CDlg2DChangeProperties : public CDialog {
public:
    explicit CDlg2DChangeProperties(CWnd* pParent = nullptr);

    // The values are written back whatever the result (through the entry tables); the property flags, which
    // the dialog does not show, come back as they went in.
    int DoModalWith(UINT commandId, int& flags, int& layerNumber, int& lineType, int& lineWidth,
                    const CDR2D_LayerList& layers, int& pickRequested);

    UINT m_nCommandId = 0;
    int m_nLayerNumber = 0;
    int m_nLineType = 0;
    int m_nLineWidth = 1;
    int m_bPickRequested = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPick();
    void TakeSelections();
    DECLARE_MESSAGE_MAP()

    const CDR2D_LayerList* m_pLayers = nullptr;
};

// The line-type code of an entry of the list and the entry of a code (codes outside 1-7 are entry 0).
int LineTypeOfEntry(int entry);
int EntryOfLineType(int code);
