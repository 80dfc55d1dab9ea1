// Printing the active 3D view, its print preview and the printer setup.
#pragma once

#include "framework/ModelCommand.h"

// The command's view prints with the print options of the settings (background, its colour, grid).
class CPrintCommand : public CModelCommand {
public:
    explicit CPrintCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// The command's view shows its print preview with the same print options.
class CPrintPreviewCommand : public CModelCommand {
public:
    explicit CPrintPreviewCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// The application's printer setup.
class CPrintSetupCommand : public CModelCommand {
public:
    explicit CPrintSetupCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
