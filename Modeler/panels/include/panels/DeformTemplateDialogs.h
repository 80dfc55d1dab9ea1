// The deformed-part template's editors: the start choice (CDlg1634), the template editor (CDlgStrTemplate, 1612)
// with its deformation name and description (CDlg1613) and template comment (CDlg1635), the deformation editor
// (CDlg1614) with its move kind chooser (CDlg1632). The command that runs them owns the template and the
// working copies of the deformation being edited; an editor ends with kPickRequest when the user wants to pick
// in the model's view, the pick named by its pick kind.
#pragma once

#include "stone/DeformTemplate.h"

#include "Controls.h"
#include "Dialog.h"

#include <memory>

class CModelerDoc;
class CModelerView;

constexpr int kPickRequest = 4;
enum DeformPick { kPickNone = 0, kPickReferenceFaces = 1, kPickShells = 2, kPickFaces = 3 };

// The placeholder of an empty description.
extern const char* const kDescriptionPlaceholder;

// What the editors need of the command that runs them.
class CStrTemplateOwner {
public:
    virtual ~CStrTemplateOwner() = default;
    virtual void ShowEditorPrompt(int stringId) = 0;
    // Opens the template's model a second time and runs its deformations in the deformation panel.
    virtual void TryOutTemplate(const CDeformTemplate& deformTemplate, CModelerDoc* document) = 0;

    CDeformTemplate m_template;
    // The working copies: the deformation being edited (index m_nEditedFunction) and its current command
    // (index m_nCurrentCommand, -1 when none).
    std::unique_ptr<CDeformFunction> m_pWorkFunction;
    std::unique_ptr<CDeformCommand> m_pWorkCommand;
    int m_nEditedFunction = -1;
    int m_nCurrentCommand = -1;
};

// The label of a command from its values: "右に移動", ..., "（対称）" for magnification 0.5; another kind
// "%d:UnKnown" with its 1-based position.
CString DeformCommandLabel(const CDeformCommand& command, int position);
// A new move of the chooser's kind 0-9 (kind 0 when out of range).
std::unique_ptr<CDeformCommand> MakeMoveCommand(int kind);
// The chooser's explanation of kind 0-9; "変形を選択してください" for another.
CString MoveKindText(int kind);
// The side word of a face with the normal.
const char* FaceSideWord(const double normal[3]);

// Start choice: 0 a new template from a model, 1 an existing template, 2 end.
class CDlg1634 : public CDialog {
public:
    explicit CDlg1634(CWnd* parent = nullptr) : CDialog(1634, parent) {}
    int m_nChoice = 2;

protected:
    void OnNewTemplate() { Choose(0); }
    void OnOpenTemplate() { Choose(1); }
    void OnEnd() { Choose(2); }
    DECLARE_MESSAGE_MAP()

private:
    void Choose(int choice);
};

// The template comment.
class CDlg1635 : public CDialog {
public:
    explicit CDlg1635(CWnd* parent = nullptr) : CDialog(1635, parent) {}
    CString m_strComment;

protected:
    BOOL OnInitDialog() override;
    void OnChange();
    DECLARE_MESSAGE_MAP()
};

// A deformation's name and description: add mode ("変形の追加") or description mode ("変形の説明").
class CDlg1613 : public CDialog {
public:
    explicit CDlg1613(BOOL addMode, CWnd* parent = nullptr) : CDialog(1613, parent), m_bAddMode(addMode) {}
    CString m_strName;
    CString m_strDescription;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNameChange();
    void OnNameChosen();
    void OnDescriptionChange();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateOk();
    BOOL m_bAddMode;
    CComboBox* m_pNames = nullptr;
};

// The move kind chooser.
class CDlg1632 : public CDialog {
public:
    explicit CDlg1632(CWnd* parent = nullptr) : CDialog(1632, parent) {}
    int m_nKind = 0;

protected:
    BOOL OnInitDialog() override;
    void OnKind(UINT id);
    DECLARE_MESSAGE_MAP()
};

// One deformation: its two reference faces and its move commands, on the owner's working copies. The picked
// elements are marked in the model's view: reference faces as reference hits, the current command's shells and
// faces as selection hits, the selected rows over them.
class CDlg1614 : public CDialog {
public:
    CDlg1614(CStrTemplateOwner& owner, CModelerDoc* document, CModelerView* view, CWnd* parent = nullptr);
    int m_nPickKind = kPickNone;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnReferenceSelection() { DrawHighlights(); }
    void OnShellSelection();
    void OnFaceSelection();
    void OnCommandChosen();
    void OnPickReferences();
    void OnSwapReferences();
    void OnAddCommand();
    void OnDeleteCommand();
    void OnPickShells();
    void OnRemoveShells();
    void OnPickFaces();
    void OnRemoveFaces();
    void OnHideShells() { SetShellsVisible(0); }
    void OnShowShells() { SetShellsVisible(1); }
    void OnViewAll();
    void OnRedraw();
    DECLARE_MESSAGE_MAP()

private:
    CListBox* List(int id) const;
    // A selection change in the shell or face list: its remove button follows it.
    void OnElementSelection(int listId, int removeId);
    // The rows selected in the list leave the ids, from the last to the first.
    void RemoveSelected(int listId, CIdArray& ids);
    void FillLists();
    void FillCommands();
    void UpdateButtons();
    void UpdateOk();
    // The working command back into the deformation at the current index.
    void StoreWorkCommand();
    void MakeCurrent(int index);
    void SetShellsVisible(int visible);
    void DrawHighlights();
    void EraseHighlights();
    void EndWith(int result);
    CString ShellText(const CId& shell) const;
    CString FaceText(const CId& face) const;

    CStrTemplateOwner& m_owner;
    CModelerDoc* m_pDoc;
    CModelerView* m_pView;
};

// The template's list of deformations (the owner's template).
class CDlgStrTemplate : public CDialog {
public:
    CDlgStrTemplate(CStrTemplateOwner& owner, CModelerDoc* document, CModelerView* view, int pendingPick,
                    CWnd* parent = nullptr);
    int m_nPendingPick;
    BOOL m_bModified = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { OnClose(); }
    void OnCancel() override { OnClose(); }
    void OnSelectionChange() { UpdateButtons(); }
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnClose();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDescribe();
    void OnUp();
    void OnDown();
    void OnComment();
    void OnTryOut();
    DECLARE_MESSAGE_MAP()

private:
    CListBox* List() const;
    void FillList();
    void UpdateButtons();
    // The save question: FALSE when the user cancelled the action.
    BOOL AskSave();
    // Runs the deformation editor on the owner's working copies and takes its outcome.
    void RunEditor();
    void ResetCamera();
    std::vector<int> SelectedRows() const;

    CStrTemplateOwner& m_owner;
    CModelerDoc* m_pDoc;
    CModelerView* m_pView;
    CDeformTemplate& m_template;
};

// Writes the template's model to its ".WJL": the document saved there without taking that name, its modified
// state kept; the save's result, 0 without a path or a document.
BOOL SaveTemplateModel(const CDeformTemplate& deformTemplate, CModelerDoc* document);
