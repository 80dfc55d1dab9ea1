// Registers the element commands with the factory.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterElementCommands(std::map<int, CommandCreator>& classes);
