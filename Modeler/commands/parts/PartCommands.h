// The part file commands: the variable part's insertion (32800) and save (32801), the fixed part's insertion
// from a file (32810) and save (32811).
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterPartCommands(std::map<int, CommandCreator>& classes);
