// The option commands on the settings panels: the pick options (36001: the live pick options, handed to the main
// command on OK), the grid (36005: the view's grid, set into the view and redrawn on OK) and the 3D dimension style
// (36008: the "3D Dimension" values, copied back on OK). Each ends itself when its panel closes.
#pragma once

#include "framework/ModelCommand.h"

class CCommand36001 : public CModelCommand {
public:
    explicit CCommand36001(int id = 36001) : CModelCommand(id) {}
    int OnCommand() override;
};

class CCommand36005 : public CModelCommand {
public:
    explicit CCommand36005(int id = 36005) : CModelCommand(id) {}
    int OnCommand() override;
};

class CCommand36008 : public CModelCommand {
public:
    explicit CCommand36008(int id = 36008) : CModelCommand(id) {}
    int OnCommand() override;
};
