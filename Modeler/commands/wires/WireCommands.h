// The classes of the wire commands, registered under their ids.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterWireCommands(std::map<int, CommandCreator>& classes);
