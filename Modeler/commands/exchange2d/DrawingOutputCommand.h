// The 2D drawing output of the model (30050): after its wizard, the shown shells are copied into a body of a new
// frame, projected (onto a plane, along the current view, as a section, or as a sheet of orthographic views with
// the current view in a corner) into the 3D document's overlay, the model is taken back to where it was, and the
// overlay is written as a drawing file.
#pragma once

#include "Lib/C2DLayer.h"
#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>
#include <vector>

class C2DGroup;

// The answers of the wizard, as the settings keep them.
struct tagDrawingOutputValues {
    int mode = 0;
    int plane = 0;
    int picked = 0;
    int reverse = 0;
    int hiddenMode = 0;
    int hiddenLine = 2;
    int divisions = 8;
    int views[6] = {1, 0, 1, 1, 0, 0};   // top, left, front, right, back, bottom
    int corner = 2;                      // the current view: 0 none, 1 top left ... 4 bottom right
};

// A view of a sheet: the views' index (0..5 as in the values, 6 the current view) and its group.
struct tagSheetView {
    int view = 0;
    C2DGroup* pGroup = nullptr;
};

// Moves the views' groups into the sheet's third-angle arrangement (see the wizard's layout page).
void LayOutSheetViews(const std::vector<tagSheetView>& views, int corner);

class CDrawingOutputCommand : public CModelCommand {
public:
    explicit CDrawingOutputCommand(int id = 30050);
    ~CDrawingOutputCommand() override;

    int GetContextMenuRow() override { return m_plane.HasPicks() ? 5 : 4; }
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override { return index == 0 ? &m_plane : nullptr; }
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int OnCommand() override;
    int OnParamInput(int) override { return 0; }

    // The save dialog, then the output into the file chosen; 0 when the dialog was cancelled.
    int Apply();
    // The output into the file.
    void WriteOutput(const CString& path);
    // Makes the projection frame of the view current (0 the current view, 1 top, 2 right, 3 front, 4 bottom,
    // 5 left, 6 back; modes 0 to 2 take the plane); the send's result.
    int DefineViewFrame(int view);
    void ShowPlanePrompt();

    tagDrawingOutputValues m_values;
    CDrawInfo m_info;
    C2DLayerDataBase m_layers;

private:
    // The wizard; FALSE when it was not finished.
    BOOL RunWizard();

    CPickArgument m_plane;
};

void RegisterDrawingOutputCommand(std::map<int, CommandCreator>& classes);
