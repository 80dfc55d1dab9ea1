// The face and surface commands on stones, registered with the command factory.
#pragma once

#include "CommandFactory.h"

#include <map>

void RegisterFaceCommands(std::map<int, CommandCreator>& classes);
