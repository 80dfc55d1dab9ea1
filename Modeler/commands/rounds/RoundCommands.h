// The round commands' classes for the factory.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterRoundCommands(std::map<int, CommandCreator>& classes);
