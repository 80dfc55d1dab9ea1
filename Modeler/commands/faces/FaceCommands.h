// The face and surface commands on stones, registered with the command factory.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterFaceCommands(std::map<int, CommandCreator>& classes);
