// The joint commands: joint widths on picked faces (37308), the system's joint width (37310), widths back to
// 0 on faces or whole bodies (37317), a shell divided into joint-separated stones (37309) and every joint of
// the model cut (37313). While they wait for picks the faces that carry a joint are highlighted.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <memory>
#include <vector>

class CModelerDoc;

// Highlights every outer face of the document's active bodies whose joint width exceeds the kit's tolerance.
void HighlightJointLoops(CModelerDoc& document);
void RemoveJointHighlight(CModelerDoc& document);

class CJointCommand : public CModelCommand {
public:
    explicit CJointCommand(int id = 37308);
    ~CJointCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    // The selection mode: shell mode hands over to the shell joint command.
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnCancel() override;
    void ResetArguments() override;

    double m_dWidth = 0.0;   // millimetres

private:
    // One marker per picked face pointing into it; false, with a message, for a face of no solid shell.
    bool MakePreview();
    void RemovePreview();

    CPickArgument m_faces;
    int m_nPreviewMarkers = 0;
};

class CJointResetCommand : public CModelCommand {
public:
    explicit CJointResetCommand(int id = 37317);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override { return 4; }
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnCancel() override;

private:
    CPickArgument m_target;
};

class CShellJointCommand : public CModelCommand {
public:
    explicit CShellJointCommand(int id = 37309);
    ~CShellJointCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    // The selection mode: face mode hands over to the face joint command.
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override { return m_nStep == 0 ? 4 : 11; }
    // The coordinate page's vector (259) is the direction, unless it is zero.
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnCancel() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void ResetArguments() override;
    CString CommandText();

    int m_nDivMode = 0;
    int m_nDivNum = 2;
    double m_dDist = 0.0;
    int m_nEdge = 1;
    int m_nCenter = 1;
    double m_dJoint = 0.0;
    double m_vTyped[3] = {0, 0, 0};
    bool m_bTyped = false;

protected:
    CPickArgument m_shell;
    CPickArgument m_direction;

private:
    // Whether the direction has an extent on the work plane, along which the stone is divided.
    bool HasPlaneDirection() const;
    // The direction asked again.
    void ForgetDirection();
    // The wizard after the direction; false when the direction lies across the work plane or the wizard
    // was not finished.
    bool AskDivision();
};

class CModelJointCommand : public CModelCommand {
public:
    explicit CModelJointCommand(int id = 37313);
    ~CModelJointCommand() override;
    int OnCommand() override;

    // The path with "(目地切断).WJL" in place of its extension, unless it ends so already; the byte rules
    // apply to the path's CP932 form.
    static CString JointCutPath(const CString& path);

    int m_bMeji = 0;
};

class CJointWidthCommand : public CModelCommand {
public:
    explicit CJointWidthCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
