// The primitive stone solid commands, registered with the factory under their ids.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterSolidCommands(std::map<int, CommandCreator>& classes);
