// The variable part commands. CPartSaveVariableCommand (32801) saves the current model as a variable part
// (".wjp", the kit's part program of the current frame's bodies) with the frame moved to a picked base point,
// and its thumbnail beside it. CPartInsertCommand (32800) runs a chosen variable part by the kit's restricted
// part call on a frame through each picked point and gathers what it made into one history step "部品配置";
// a part call that fails leaves the work frame as it found it.
#pragma once

#include "PartCommandBase.h"

class CPartSaveVariableCommand : public CPartSaveBase {
public:
    explicit CPartSaveVariableCommand(int id = 32801);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // 1 when the part and its thumbnail were written, else 0.
    int Execute() override;
    int GetContextMenuRow() override;

protected:
    CPickArgument m_basePoint;
};

class CPartInsertCommand : public CPartInsertBase {
public:
    explicit CPartInsertCommand(int id = 32800);

    // Runs the part at the picked point; 1 when it was placed.
    int Execute() override;

private:
    // The texts of one insertion at the point; 0 as soon as one fails or the part program made no body.
    int InsertAt(const CString& point, int model, int frame);
};
