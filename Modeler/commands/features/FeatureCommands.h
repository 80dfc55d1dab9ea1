// The feature commands' classes for the factory: holes and shelling.
#pragma once

#include "CommandFactory.h"

#include <map>

void RegisterFeatureCommands(std::map<int, CommandCreator>& classes);
