// The modal panels that fit a part or template model, held by a document of its own, before it is used: the
// shared base with the document, its view and the kernel numbers of the model, body and frame; the variable
// part's panel (turned about the vertical axis by a typed angle, centred on the origin in plan) and the
// deformation panel (the template's named dimensions changed by typed values, with the history's undo, redo
// and start). The model shows in its document's window beside the panel while the panel runs.
#pragma once

#include "Controls.h"
#include "DeformTemplate.h"
#include "Dialog.h"

#include <vector>

class CModelerDoc;
class CModelerView;

// The command that runs a panel and picks in its view.
class IPartPreviewOwner {
public:
    virtual ~IPartPreviewOwner() = default;
    // The owner's picks start again from their first step.
    virtual void RestartPicks() = 0;
};

class CDlgPartPreview : public CDialog {
public:
    CDlgPartPreview(UINT templateId, CWnd* parent);

    // Clears the document's selection and marks, redraws, and has the owner start its picks again.
    void ResetPick();

    CModelerDoc* m_pDocument = nullptr;
    CModelerView* m_pView = nullptr;
    int m_nModel = 0;
    int m_nBody = 0;
    int m_nFrame = 0;
    int m_bPicking = 0;
    IPartPreviewOwner* m_pOwner = nullptr;
    int m_bViewMode = 0;   // the extended view mode the owner keeps as "bViewModeExt"
    int m_bEndOnly = 0;    // only an end button: the model is looked at, not changed

protected:
    // The text run in the panel's document with the mirror brought up to date; nonzero on success.
    int Send(const CString& text);
    // The same with the autosave switch off while it runs.
    int SendWithoutAutosave(const CString& text);
    void FitView();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};

// 1606: 4101 the angle, 4202 and 4203 turn by minus and plus the angle, 4301 centres the model.
class CDlgVariablePart : public CDlgPartPreview {
public:
    explicit CDlgVariablePart(CWnd* parent = nullptr);

    double m_dAngle = 90.0;
    // The texts the panel's turns and centring applied, in order.
    std::vector<CString> m_history;

protected:
    BOOL OnInitDialog() override;
    void OnAngleChange();
    void OnRotateMinus() { Rotate(-1.0); }
    void OnRotatePlus() { Rotate(1.0); }
    void OnCentre();

    DECLARE_MESSAGE_MAP()

private:
    void Rotate(double sign);
};

// 1605: 4601 the named dimensions with their values, 4102 the value of the chosen one (Enter applies it and
// goes on to the next row, Esc restores it), 4101 its description, 4201 undo, 4202 back to the start,
// 4203 redo.
class CDlgDeformPart : public CDlgPartPreview {
public:
    explicit CDlgDeformPart(CWnd* parent = nullptr);

    // Borrowed: the template's functions, one row each where both dimension loops exist.
    const std::vector<std::unique_ptr<CDeformFunction>>* m_pFunctions = nullptr;

    // The dimension's value in millimetres (parallel faces: their distance along the first face's normal);
    // false when a loop of it does not exist.
    static bool MeasureFunction(const CDeformFunction& function, double& value);
    // The moves that change the function's dimension by delta millimetres; empty when none moves.
    static CString DeformText(const CDeformFunction& function, double delta);

    // Applies the typed value to the current row (keep) or shows the row's value again; then, with a nonzero
    // step, the row that many further becomes current.
    void EndEdit(bool keep, int step);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRowChanged(NMHDR* header, LRESULT* result);
    void OnUndo();
    void OnBackToStart();
    void OnRedo();

    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void SelectRow(int row);
    void UpdateHistoryButtons();
    // Whether the moved shells and faces and both dimension loops still stand and every shell of the body
    // keeps a volume.
    bool StillValid(const CDeformFunction& function) const;
    const CDeformFunction* FunctionOfRow(int row) const;

    CListCtrl m_list;
    std::vector<int> m_rowFunctions;   // the function index of each row
    int m_nCurrentRow = -1;
    bool m_bFilling = false;
};
