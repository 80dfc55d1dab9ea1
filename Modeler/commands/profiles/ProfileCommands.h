// The commands that make solids of profiles, registered with the command factory.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterProfileCommands(std::map<int, CommandCreator>& classes);
