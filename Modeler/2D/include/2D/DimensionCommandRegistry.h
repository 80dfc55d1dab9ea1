// The dimension command classes by their ids in the drafting registry.
#pragma once

void RegisterDimensionCommands();
