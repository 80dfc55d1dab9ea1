// The print options (36007): the "Print" settings in their panel; OK keeps and saves them. The print and
// print preview commands give them to the view.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"

#include <map>

class CCommand36007 : public CModelCommand {
public:
    explicit CCommand36007(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

void RegisterOptionCommands(std::map<int, CommandCreator>& classes);
