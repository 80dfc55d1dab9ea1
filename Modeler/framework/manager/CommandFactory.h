// The binding of the 3D command ids to their command classes. A class is registered with a creator that
// makes its object for the id; an id without a class creates nothing. The command families register
// their classes as they come; this framework's view and export commands are registered from the start.
#pragma once

class CModelCommand;

using CommandCreator = CModelCommand* (*)(int id);

// Registers the creator of the id, returning the one it replaces (null when none).
CommandCreator RegisterCommandClass(int id, CommandCreator creator);
// The creator of the id; null when the id has no class.
CommandCreator FindCommandClass(int id);

template <typename Command> CModelCommand* CreateCommandOf(int id)
{
    return new Command(id);
}
