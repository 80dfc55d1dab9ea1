// The command classes of the 3D curve room, registered by id.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterCurves3DCommands(std::map<int, CommandCreator>& classes);
