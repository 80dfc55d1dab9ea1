// The application's file, print and history commands, help, the readme and the about box: each does its whole work when it
// starts (a dialog, a call of the application, the document or the view, a file opened) and ends itself.
#pragma once

#include "framework/CommandFactory.h"

#include <map>

void RegisterAppCommands(std::map<int, CommandCreator>& classes);
