// Registers the edit and transform commands with the factory.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterEditCommands(std::map<int, CommandCreator>& classes);
