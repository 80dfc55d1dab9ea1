// CPartResizePanel: the list of a variable part's named dimensions ("変数", "値") in a preview document. A value
// typed in place alters the role and rebuilds the part there; every text the preview document accepted is kept,
// in order, so that the owning command can repeat the change on the real part.
#pragma once

#include "EditableListCtrl.h"

#include <vector>

class CDialog;
class CModelerDoc;
class CModelerView;

class CPartResizePanel : public CEditableListCtrl {
public:
    CPartResizePanel() { m_nEditColumn = 1; m_bRowOpensEdit = TRUE; }

    // One row per role of the body with status 1, an "RTNAME" and a seed: the name and the value (angles in
    // degrees with the angle precision, lengths and radii in the display unit with the length precision); the role
    // number is the row's data.
    void Fill();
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
    int m_bAngleRole = 0;
    std::vector<CString> m_arrRecords;
    // The host whose centring (check box 4301) follows a changed variable; may be null.
    CDialog* m_pOwner = nullptr;

protected:
    void OnEditOpened(int row) override;
    void OnEditClosing(int row) override;
    void CommitEdit(int row, const CString& text) override;

private:
    void Highlight(int role, bool on);
    void RefreshOwner();
};
