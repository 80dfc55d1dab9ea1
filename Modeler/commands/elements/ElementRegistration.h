// Registers the element commands with the factory.
#pragma once

#include "CommandFactory.h"

#include <map>

void RegisterElementCommands(std::map<int, CommandCreator>& classes);
