// CPartResizePanel: the list of a part's sizes ("変数", "値") in a preview document: a variable part's named
// dimensions, or a fixed part's extents along X, Y and Z, changed by size, by the ratio of one axis or by one
// ratio for all three, with their dimensions drawn in the model. A value typed in place alters the role or
// scales the body there; every text the preview document accepted is kept, in order, so that the owning command
// can repeat the change on the real part.
#pragma once

#include "panels/EditableListCtrl.h"

#include <functional>
#include <vector>

class CDialog;
class CDimension3D;
class CModelerDoc;
class CModelerView;

class CPartResizePanel : public CEditableListCtrl {
public:
    CPartResizePanel() { m_nEditColumn = 1; m_bRowOpensEdit = TRUE; }

    // Fixed mode: the rows "X", "Y", "Z" with the scale factors (modes 1 and 2) or the extents in the display
    // unit (mode 0). Else one row per role of the body with status 1, an "RTNAME" and a seed: the name and the
    // value (angles in degrees with the angle precision, lengths and radii in the display unit with the length
    // precision); the role number is the row's data.
    void Fill();
    // The body's extents (its box, less 0.000002 a side) and the scale factors of its placement.
    void ReadSizes();
    // With notify the host's m_afterSizeChange runs; in fixed mode the extents are read again and the three
    // dimensions of the box drawn in the model anew.
    void BuildDimensionDisplay(bool notify);
    // The three dimensions go from the model.
    void RemoveDimensions();
    // The role's word and its rebuild: "#R{RID[b,r]} #l{v} $alter1;部材修正（サイズ変更） $strdis ..."; empty for
    // a role kind that has no alteration. value is in millimetres (degrees for an angle).
    static CString AlterText(int body, int role, int kind, double value);
    // The row's role is an angle.
    bool IsAngleRow(int row);
    // The value typed into the row, as if typed in place, and the list filled again.
    void SetRowValue(int row, const CString& text);

    CModelerDoc* m_pDoc = nullptr;
    CModelerView* m_pView = nullptr;
    int m_nModelId = 0;
    int m_nBodyId = 0;
    int m_nHighlightRole = 0;
    int m_bFixed = 0;        // rows X, Y, Z of a fixed part
    int m_nResizeMode = 0;   // fixed mode: 0 by size, 1 by the ratio of one axis, 2 one ratio for all three
    double m_dSize[3] = {0, 0, 0};
    double m_dScale[3] = {0, 0, 0};
    // Runs after a size changed and the dimensions were drawn anew (the host's volume line and block).
    std::function<void()> m_afterSizeChange;
    int m_bAngleRole = 0;
    std::vector<CString> m_arrRecords;
    // The host whose centring (check box 4301) follows a changed variable; may be null.
    CDialog* m_pOwner = nullptr;

protected:
    CellValue EditColumnTakes() const override { return CellValue::Number; }
    void OnEditOpened(int row) override;
    void OnEditClosing(int row) override;
    void CommitEdit(int row, const CString& text) override;

private:
    void Highlight(int role, bool on);
    void CommitFixed(int row, double before, double typed);
    // The dimension of the row's axis in red and thick while it is typed in, else in the dimensions' attribute.
    void HighlightDimension(int row, bool on);
    CDimension3D* m_pDimensions[3] = {nullptr, nullptr, nullptr};
    void RefreshOwner();
};
