// The camera matched to the site photo (37050): five points picked on the model, the same five marked
// on the image background's photo (CDlgReferencePoints), the camera fitted to them becomes the render
// bridge's matched camera and the view's camera; the user decides whether it is kept for renders.
#pragma once

#include "AfxString.h"
#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "LwRender/perspective/PhotoCameraFit.h"
#include "framework/PickArgument.h"

#include <map>

class CPhotoMatchCommand : public CModelCommand {
public:
    explicit CPhotoMatchCommand(int id = 37050);

    CPickArgument* GetArgument(int index) override { return index == 0 ? &m_points : nullptr; }
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // 1 after a fit; 0 when the window was cancelled or no camera fits (the picks stay).
    int Execute() override;

    CPickArgument m_points;
    CString m_strPhotoPath;
    CamfitCalls* m_pCamfit = &CamfitLibrary();

private:
    void Prompt();
};

void RegisterPhotoMatchCommand(std::map<int, CommandCreator>& classes);
