// The part file commands: the fixed part's save (32811) and its insertion from a file (32810).
#pragma once

#include "CommandFactory.h"

#include <map>

void RegisterPartCommands(std::map<int, CommandCreator>& classes);
