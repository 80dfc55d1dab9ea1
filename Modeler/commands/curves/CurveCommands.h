// The curve edit commands on existing edges, registered with the factory under their ids.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterCurveCommands(std::map<int, CommandCreator>& classes);
