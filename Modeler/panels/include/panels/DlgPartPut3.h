// CDlgPartPut3 (1549): a part chosen in the catalogue, held by a document of its own, finished before it is
// placed: 4601 a variable part's named dimensions, 4101 the turn step, 4202 and 4203 turn about the vertical axis
// by minus and plus the step, 4301 and 4302 add mirror copies about the site frame's two vertical planes, 4303 (a
// variable part only) has the part placed by its program, so that it keeps its construction and guides. 31103
// (measure) and 5128 (reference angle) close the panel for the owning command to measure in the user's view;
// 5145, 4501, 7088, 4502 to 4505 and the layer button 4205 are the part's name, stone attributes and layer, put on
// its shells by 4206, or taken from a stone picked in the user's view after 4207. 4201 picks a base point in the
// panel's view, which becomes the part's origin; 4204 picks loops there, which take the joint width typed into
// 4102 (4208 chooses it); 4304 shows the part's bounding block, 4004 its volume count before and after the joint
// cut; a fixed part's sizes change by size, by the ratio of one axis or by one ratio for all (4401-4403). OK
// ("配  置", "修  正" when modifying a placed part) copies the finished body into a new model of the panel's
// document for the owning command to place, and with 4303 on also saves the part's program into a temporary file;
// a second OK deletes the model and the file the first one made; 4209 (modifying
// only) does the same and has the part placed at a picked point. m_nAction tells the owning command what a closing
// run asks of it.
#pragma once

#include "widgets/ColorButton.h"
#include "Lib/Coord.h"
#include "panels/DlgPartPreview.h"
#include "KitGeometry.h"
#include "panels/ShownNumbers.h"

class CDisplayList;

// What a run of the placement panel that ended with OK asks of its command.
enum PartPlaceAction {
    kPlaceIdle = 0,
    kPlaceBasePoint = 1,
    kPlaceAttributeSource = 2,
    kPlaceMeasure = 3,
    kPlaceJointLoops = 4,
    kPlacePart = 5,
    kPlaceReferenceAngle = 6,
    kPlaceAlign = 7,
    kPlaceAtPoint = 8,
};

class CDlgPartPut3 : public CDlgPartPreview {
public:
    explicit CDlgPartPut3(CWnd* parent = nullptr);

    // Deletes the model the last OK made when it is still there.
    void DeletePlacedModel();
    // Removes the program the last OK saved, when there is one.
    void RemoveTempFile();

    double m_dAngle = 90.0;     // the turn step, degrees
    double m_dTotalAngle = 0;   // the sum of the turns made
    int m_bMirror1 = 0;
    int m_bMirror2 = 0;
    int m_bKeepTempFile = 1;    // a variable part is placed by its program
    CString m_strTempFile;      // the program OK saved, empty when none
    dbMatrix m_programFrame{};  // where the frame the program was saved from stood in the panel's model
    int m_nPlacedModel = 0;     // the model OK made, holding the finished part
    int m_nPlacedBody = 0;
    const std::vector<CString>& History() const { return m_list.m_arrRecords; }
    // Turns the part about the vertical axis by the angle in degrees, as the turn buttons do.
    void TurnBy(double angle);
    // The measurement asked for gives an angle: the turn step takes it, or the row measured is an angle's.
    bool MeasuresAngle() { return m_bMeasureToAngle || m_list.IsAngleRow(m_nMeasureRow); }
    // The stone attributes and layer the panel shows, taken from a picked stone.
    void TakeAttributes(const CString& name, int number, const CString& material, const CString& finish,
                        const CString& user1, const CString& user2, int layer);

    // The part moved so that the point (picked in the panel's view) becomes its origin.
    void MoveOrigin(const CCoord& point);
    // The joint width typed into 4102 goes onto the loops picked, when any; they stay pending otherwise.
    void BeginJointEntry();
    void OnJointEntry();
    // The volume count before and after the joint cut in 4004.
    void ShowVolumeLine();
    // The bounding block shown while none is, taken away while one is.
    void ToggleBoundingBlock();
    void RemoveBoundingBlock();
    CPartResizePanel& ResizeList() { return m_list; }

    int m_nCommandId = 32721;    // 32723 when a placed part is modified
    int m_nAction = kPlaceIdle;
    CString m_strJointLoops;     // the loops picked for a joint, as kernel text; empty when none
    int m_nBlockShell = 0;       // the bounding block's shell, 0 when none is shown
    int m_nBlockLayer = 7;
    int m_bTwoPointAngle = 1;    // an angle is measured by two points against the X axis, not by three
    int m_bMeasureToAngle = 0;   // the measured value goes to the turn step, not to a row of the list
    int m_nMeasureRow = -1;      // the row the measured value goes to
    CString m_strMeasured;       // the measured value the next opening puts in place; empty when none
    CString m_strName;
    CString m_strStoneName;
    int m_nPartNumber = 0;
    CString m_strMaterial;
    CString m_strFinish;
    CString m_strUser1;
    CString m_strUser2;
    int m_nLayer = 0;
    CDisplayList* m_pLayerOwner = nullptr;   // the part document's display list, whose layers 4205 offers
    CModelerDoc* m_pUserDocument = nullptr;  // the document the part is placed in

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    CEditableListCtrl* EditList() override { return &m_list; }
    void BeforeDestroy() override
    {
        m_list.EndEdit(FALSE);
        m_list.RemoveDimensions();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnRotateMinus() { Rotate(-1.0); }
    void OnRotatePlus() { Rotate(1.0); }
    void OnMeasure();
    void OnReferenceAngle() { CloseFor(kPlaceReferenceAngle); }
    void OnAttributeSource() { CloseFor(kPlaceAttributeSource); }
    void OnLayer();
    void OnApplyAttributes();
    void OnPickBasePoint();
    void OnPickJointLoops();
    void OnJointWidth();
    void OnBoundingBlock() { ToggleBoundingBlock(); }
    void OnResizeMode(UINT id);
    void OnPlaceAtPoint();
    void OnResetPick() { ResetPick(); }
    BOOL SwallowKey(const MSG* pMsg) override;
    void OpenViewMenu(CPoint point) override;
    // Over the cell being typed in, or over the turn step while no cell is: the measurement's menu (165), but for
    // a fixed part's sizes by ratio.
    BOOL OpenControlMenu(const MSG* pMsg) override;

    DECLARE_MESSAGE_MAP()

private:
    void Rotate(double sign);
    // Ends the run without placing, asking the command for the action.
    void CloseFor(int action);
    // The measured value put where the measurement was asked for.
    void PutMeasuredValue();
    void ShowLayerColor();
    void ShowJointWidth();
    // The OK sequence: true when the finished copy's model was made.
    bool MakePlacedModel();
    // Saves the part frame's program into a new temporary file; m_strTempFile stays empty when the kit refuses.
    void SavePartProgram();
    bool IsModifying() const { return m_nCommandId == 32723; }

    CPartResizePanel m_list;
    CColorButton m_btnLayer;
    int m_bAskingWidth = 0;   // the bad width's message is up
    CShownNumbers m_shown;
};
