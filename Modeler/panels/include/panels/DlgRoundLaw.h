// CDlgRoundLaw (1137): the law of an edge-chain round or chamfer, as rows of a position along the chain (0 its
// start, 1 its end, by length) and the size there. The list 5802 shows the rows sorted by position, the sizes in the
// display unit; edits 5803 and 5804 take a position and a size, added (5363), put in place of the selected row
// (5364) or the selected row deleted (5090); the rows at 0 and 1 stay, their sizes may change. Radios 4401-4403 the
// mode (2, 3, 4). While the panel runs each row is marked on the chain with its size.
#pragma once

#include "Collections.h"
#include "Controls.h"
#include "Lib/Coord.h"
#include "Dialog.h"

#include <vector>

struct CurveSeq;

class CDlgRoundLaw : public CDialog {
public:
    explicit CDlgRoundLaw(CWnd* pParent = nullptr);
    ~CDlgRoundLaw() override;

    // Measures the chain and runs the panel for the command (32705 rounds, 32706 chamfers): its result, or 2
    // without the panel when a curve of the chain cannot be measured.
    INT_PTR DoModalWith(int commandId, const CurveSeq* chain);
    // The point of the chain at the position: at a joint its curves' end, inside a curve the same share of its
    // parameter.
    bool PointAt(double position, double point[3]) const;

    int m_nCommand = 0;
    int m_nMode = 2;
    // The rows: x the position, y the size in millimetres; kept as numbers, the list shows them rounded.
    CArray<CCoord, const CCoord&> m_rows;
    // The position and the size (display unit) being edited.
    double m_dPosition = 0.0;
    double m_dValue = 0.0;
    // The chain's joints: 0, the running length of its curves over the whole, 1.
    std::vector<double> m_joints;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangePosition();
    void OnChangeValue();
    void OnClickList(NMHDR* header, LRESULT* result);
    void OnMode(UINT nID);
    void OnAdd();
    void OnChange();
    void OnDelete();

    bool IsChamfer() const { return m_nCommand == 32706; }
    int Selected() const;
    // Whether a row other than the one skipped lies at the position.
    bool HasRowAt(double position, int skipped) const;
    static bool IsEndRow(const CCoord& row);
    // The row in place by its position; false with the message when one lies there already.
    bool InsertRow(double position, double value);
    // The list again from the rows, the row given selected.
    void ShowRows(int selected = -1);
    void UpdateButtons();
    void DrawMarkers();

    CListCtrl m_list;
    const CurveSeq* m_pChain = nullptr;

    DECLARE_MESSAGE_MAP()
};

// The variable round panel's other name.
using CDlgVariableRound = CDlgRoundLaw;
