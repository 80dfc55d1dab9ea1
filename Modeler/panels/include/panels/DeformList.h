// CDeformList: the deformation panel's list of a template's named dimensions ("変形", "値"). A value typed in
// place over a row moves the function's faces and shells in the panel's document; while the row is typed in, a
// temporary dimension between its two faces shows in the model.
#pragma once

#include "stone/DeformTemplate.h"
#include "panels/EditableListCtrl.h"

#include <functional>
#include <memory>
#include <vector>

class CDimension3D;
class CModelerDoc;
class CModelerView;

class CDeformList : public CEditableListCtrl {
public:
    CDeformList() { m_nEditColumn = 1; m_bRowOpensEdit = TRUE; }

    // One row per function whose two dimension loops stand: its name and its value in the display unit.
    void Fill();

    // The dimension's value in millimetres (parallel faces: their distance along the first face's normal);
    // false when a loop of it does not exist.
    static bool MeasureFunction(const CDeformFunction& function, double& value);
    // The moves that change the function's dimension by delta millimetres; empty when none moves.
    static CString DeformText(const CDeformFunction& function, double delta);
    // The temporary dimension from the first face's centre along the normal (turned towards the second face) to
    // the second face's plane, its line 0.2 times the box's largest extent outside the box (minimum x, y, z,
    // maximum x, y, z), labelled with the text.
    static CDimension3D MakeDimension(const double first[3], const double second[3], const double normal[3],
                                      const double box[6], const CString& text);

    CModelerDoc* m_pDoc = nullptr;
    CModelerView* m_pView = nullptr;
    CWnd* m_pDescription = nullptr;
    int m_nModelId = 0;
    int m_nBodyId = 0;
    // Borrowed: the template's functions.
    const std::vector<std::unique_ptr<CDeformFunction>>* m_pFunctions = nullptr;
    // Runs after a deformation was applied (the panel's history buttons).
    std::function<void()> m_afterChange;

    const CDeformFunction* FunctionOfRow(int row) const;
    // The temporary dimension in the model while a row is typed in; null otherwise.
    const CDimension3D* GetDimension() const { return m_pDimension; }

protected:
    CellValue EditColumnTakes() const override { return CellValue::Number; }
    void OnEditOpened(int row) override;
    void OnEditClosing(int row) override;
    void CommitEdit(int row, const CString& text) override;

private:
    void RemoveDimension();
    // Whether the moved shells and faces and both dimension loops still stand and every shell of the body
    // keeps a volume.
    bool StillValid(const CDeformFunction& function) const;

    std::vector<int> m_rowFunctions;   // the function index of each row
    CDimension3D* m_pDimension = nullptr;
};
