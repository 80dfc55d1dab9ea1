// The feature commands' classes for the factory: holes, ribs, bosses, shelling and sash bands.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterFeatureCommands(std::map<int, CommandCreator>& classes);
