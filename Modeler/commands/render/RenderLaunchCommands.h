// Two render-side commands that do their whole work as they start and end at once: the render stop
// (37005), whose request the kit's next interrupt poll answers with an abort, once; and the
// character-image editor's launch (37033): "glyphforge /3DCAD" from the program's own folder, started
// by argument vector and not waited for; a start that fails shows "GlyphForgeの起動に失敗しました。".
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"

#include <map>

class CRenderStopCommand : public CModelCommand {
public:
    explicit CRenderStopCommand(int id = 37005) : CModelCommand(id) {}
    int OnCommand() override;
};

class CGlyphForgeLaunchCommand : public CModelCommand {
public:
    explicit CGlyphForgeLaunchCommand(int id = 37033) : CModelCommand(id) {}
    int OnCommand() override;
};

void RegisterRenderCommands(std::map<int, CommandCreator>& classes);
