// The binding of the 3D command ids to their command classes. A class is registered with a creator that
// makes its object for the id; an id without a class creates nothing. The command families live above
// the framework and register their classes as the program loads; a class may be registered or taken
// back at any time.
#pragma once

#include <map>

class CModelCommand;

using CommandCreator = CModelCommand* (*)(int id);
// A family of command classes: adds the creators of its classes under their ids.
using CommandFamily = void (*)(std::map<int, CommandCreator>& classes);

// Adds the classes of the family, each replacing what its id had.
void RegisterCommandFamily(CommandFamily family);

// Registers the creator of the id, returning the one it replaces (null when none).
CommandCreator RegisterCommandClass(int id, CommandCreator creator);
// The creator of the id; null when the id has no class.
CommandCreator FindCommandClass(int id);

template <typename Command> CModelCommand* CreateCommandOf(int id)
{
    return new Command(id);
}
