// The command classes of the creation commands by their ids.
#pragma once

void RegisterCreationCommands();
