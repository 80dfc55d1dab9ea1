// The registration of the stone workflow commands: stone attributes and numbering, parts lists, projects,
// estimates, soil, paving, guides and joints.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterStoneCommands(std::map<int, CommandCreator>& classes);
