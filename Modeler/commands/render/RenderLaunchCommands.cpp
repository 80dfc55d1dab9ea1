/*
 * Carries out the render stop and the glyphforge launch, and enters the render commands in the map
 * from which a command number leads to its creator.
 */
#include "RenderLaunchCommands.h"

#include "CatalogPlacementCommand.h"
#include "ColorPerspectiveCommand.h"
#include "framework/CommandManager.h"
#include "EnvironmentCommand.h"
#include "commands/PhotoMatchCommand.h"
#include "Helper.h"
#include "LightSetupCommand.h"
#include "MessageService.h"
#include "ProcessStart.h"
#include "LwRender/RenderOutput.h"
#include "ShellAttributeCommands.h"
#include "commands/StoneMaterialCommand.h"
#include "commands/StoneSealCommand.h"
#include "TreePlacementCommand.h"

int CRenderStopCommand::OnCommand()
{
    // This only leaves a request behind; the command is over before the abort takes place.
    RequestRenderAbort();
    CCommandManager::EndCommand();
    return 0;
}

int CGlyphForgeLaunchCommand::OnCommand()
{
    CString folder;
    // The name is appended directly, so the folder has to end in a separator. A folder that cannot
    // be found skips the start and gives the same message.
    if (!GetModuleFolder(folder) || !AfxStartProcess({folder + "glyphforge", "/3DCAD"}))
        AfxMessageBox("GlyphForgeの起動に失敗しました。", MB_OK);
    CCommandManager::EndCommand();
    return 0;
}

// Assigning through operator[] means that a number entered twice keeps the later creator, so each
// number must stay unique, including those the two calls at the end enter.
void RegisterRenderCommands(std::map<int, CommandCreator>& classes)
{
    classes[37000] = &CreateCommandOf<CLightSetupCommand>;
    classes[37001] = &CreateCommandOf<CStoneMaterialCommand>;
    classes[37002] = &CreateCommandOf<CStoneSealCommand>;
    classes[37003] = &CreateCommandOf<CEnvironmentCommand>;
    classes[37005] = &CreateCommandOf<CRenderStopCommand>;
    classes[37006] = &CreateCommandOf<CCatalogPlacementCommand>;
    classes[37007] = &CreateCommandOf<CTreePlacementCommand>;
    classes[37008] = &CreateCommandOf<CStoneSealRemoveCommand>;
    classes[37033] = &CreateCommandOf<CGlyphForgeLaunchCommand>;
    classes[37051] = &CreateCommandOf<CShellAttributeCommand>;
    classes[37052] = &CreateCommandOf<CShellAttribute2Command>;
    RegisterColorPerspectiveCommands(classes);
    RegisterPhotoMatchCommand(classes);
}
