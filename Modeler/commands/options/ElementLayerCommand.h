// The element layer (36004): picked bodies, shells or faces, by the selection mode, moved to the layer chosen
// in the layer selection dialog, which opens on the first pick's layer; elements already there are left out.
#pragma once

#include "ElementCommands.h"

class CElementLayerCommand : public CElementCommand {
public:
    explicit CElementLayerCommand(int id = 36004) : CElementCommand(id, 7, 1) {}

    int GetContextMenuRow() override { return m_arg.GetMultiple() ? 24 : 22; }
    int Execute() override;

protected:
    bool TakeMode(int mode) override;
    int Prompt() const override;
};
