// CMergeFacesCommand (31021 outside edge mode): a set of adjacent faces merged into one ($mrgfa2) when the user
// ends the face list. CDivideFacesCommand (31022 in face mode): one face or a face set divided by a plane, by
// faces, by a line between two vertices or at a length, the method chosen in the loop-division wizard.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "FaceCommand.h"

#include <optional>

class CSheetParam;

// The argument becomes the dividing plane of the wizard's plane position (the work frame's planes, a face's, an
// edge's, or three points, for which the sheet gets the coordinate page and is enabled); true when a plane of the
// work frame without a frame choice completes it at once.
bool SetDividingPlane(CPickArgument& plane, int axisPosition, int selectFrame, CSheetParam* sheet);
// The prompt that asks for the dividing plane by its kind and the points it holds.
int DividingPlanePrompt(const CPickArgument& plane);

class CMergeFacesCommand : public CModelCommand {
public:
    explicit CMergeFacesCommand(int id = 31021);

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override { return 6; }
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;

private:
    CPickArgument m_faces;
};

class CDivideFacesCommand : public CFaceCommand {
public:
    explicit CDivideFacesCommand(int id = 31022);
    ~CDivideFacesCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnParamInput(int code) override;
    int OnDocumentChanged(int mode) override;

    // The kernel text of the picks by the kinds of both arguments; none for a pair without a word or a
    // non-finite length.
    std::optional<CString> CommandText();

    int m_nDivideMode = 0;
    int m_nAxisPosition = 3;
    int m_bSelectFrame = 0;
    int m_bAxisReverse = 0;
    double m_dLength = 0.0;

protected:
    void ShowFacesPrompt() override;

private:
    // Runs the wizard; false when it was cancelled.
    bool RunWizard();
    // Argument 2 by the method; true when it is complete at once.
    bool SetTargetArgument();
    void ShowTargetPrompt();
};
