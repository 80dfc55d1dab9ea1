// CFixedPartSaveCommand (32811): picked bodies saved as a fixed part (".wjf", a kernel model) with a picked
// base point, and its thumbnail (".BMP") beside it. The bodies are copied into a new model, moved so that the
// base point lies on the frame origin, written to a working file that then replaces the chosen one; the
// command asks for the next bodies afterwards.
#pragma once

#include "PartCommandBase.h"

class CFixedPartSaveCommand : public CPartSaveBase {
public:
    explicit CFixedPartSaveCommand(int id = 32811);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // 1 when the part and its thumbnail were written, else 0.
    int Execute() override;
    int GetContextMenuRow() override;

protected:
    CPickArgument m_bodies;
    CPickArgument m_basePoint;
};
