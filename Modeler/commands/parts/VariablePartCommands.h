// The variable part commands. CPartSaveVariableCommand (32801) saves the current model as a variable part
// (".wjp", the kit's part program of the current frame's bodies) with the frame moved to a picked base point,
// and its thumbnail beside it. CPartInsertCommand (32800) runs a chosen variable part by the kit's restricted
// part call on a frame through each picked point and gathers what it made into one history step "部品配置";
// a part call that fails leaves the work frame as it found it.
#pragma once

#include "CommandFactory.h"
#include "ModelCommand.h"
#include "PickArgument.h"

class CPartSaveVariableCommand : public CModelCommand {
public:
    explicit CPartSaveVariableCommand(int id = 32801);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // 1 when the part and its thumbnail were written, else 0.
    int Execute() override;
    int GetContextMenuRow() override;

protected:
    // The target chosen in the save dialog; empty when cancelled.
    virtual CString AskTarget();

    CPickArgument m_basePoint;
};

class CPartInsertCommand : public CModelCommand {
public:
    explicit CPartInsertCommand(int id = 32800);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // Runs the part at the picked point; 1 when it was placed.
    int Execute() override;
    int GetContextMenuRow() override;
    // Context item 39301 toggles the keep-body switch; the menu checks it while the part will be merged (the
    // check value 0).
    int OnExecute() override;
    int GetExecuteCheck() override;
    int GetExecuteCaption() override;

    const CString& GetPartPath() const { return m_strPath; }
    int m_bKeepBody;

protected:
    // The part file chosen in the open dialog; empty when cancelled.
    virtual CString AskPartFile();

    CPickArgument m_point;
    CString m_strPath;
};
