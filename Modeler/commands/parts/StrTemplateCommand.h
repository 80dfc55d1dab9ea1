// CStrTemplateCommand (37327): makes or edits a deformed-part template on a model. The model opens in a window
// of its own, the template editor runs on it, and whenever an editor asks for picks the command takes them in
// that window (the two parallel reference faces, shells or faces of a move) and opens the editors again. When
// the editor is closed for good the model's window closes and the command ends.
#pragma once

#include "panels/DeformTemplateDialogs.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CDocument;

class CStrTemplateCommand : public CModelCommand, public CStrTemplateOwner {
public:
    explicit CStrTemplateCommand(int id = 37327);

    CPickArgument* GetArgument(int index) override;
    int GetContextMenuRow() override { return m_nStep == 0 ? 4 : 41; }
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnStepBack() override;
    int OnEnter() override;
    int OnFinishList() override { return OnEnter(); }
    void OnCancel() override;
    void NextStep(unsigned) override {}

    void ShowEditorPrompt(int stringId) override { ShowPrompt(stringId); }
    void TryOutTemplate(const CDeformTemplate& deformTemplate, CModelerDoc* document) override;

    // Runs the template editor on the model's document with the page; a pick request starts that pick step,
    // anything else closes the model's window and ends the command.
    void RunEditor(int page);
    // The picks of the step go to the working copies and the editor opens again on that page.
    void EndPickStep();
    void StartPickStep(int step);

private:
    // The model document chosen at the start becomes the command's, or the command ends; false then.
    bool TakeModelDocument(CDocument* opened);
    void Finish();

    CPickArgument m_arguments[4];
    int m_bCloseModel = 0;
};
