// The string of a command id: its name (menus, context menus, history labels), the same name again as
// its tool tip and button text, then the one-line description the status bar shows while the mouse
// is over one of its buttons.
#pragma once

#define COMMAND_TEXT(name, description) name "\n" name "\n" description
