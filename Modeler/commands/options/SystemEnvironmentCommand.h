// The system environment (36009): the folders and system options of the settings, the OpenGL switches and the
// parts catalogue's view in the system environment sheet; OK copies them back and puts them in force where
// they are used: a new unit rebuilds every open 3D document's display, a new customisation file reloads the
// bars, the OpenGL switches are written at once for the next start.
#pragma once

#include "framework/ModelCommand.h"

class CSheetSystemEnvironment;

class CSystemEnvironmentCommand : public CModelCommand {
public:
    explicit CSystemEnvironmentCommand(int id = 36009) : CModelCommand(id) {}
    int OnCommand() override;

    // The settings' empty data, parts and autosave folders become their folders under the user data folder,
    // made when missing (the user data folder when that fails); an empty temporary folder the system's.
    static void PrepareFolders();
    static void CopyIn(CSheetSystemEnvironment& sheet);
    static void CopyBack(const CSheetSystemEnvironment& sheet);
};
