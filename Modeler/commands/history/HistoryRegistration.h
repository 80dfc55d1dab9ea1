// Registers the history commands with the factory.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterHistoryCommands(std::map<int, CommandCreator>& classes);
