// The view commands: transparent commands that change how the active 3D view shows the model (zoom by
// window, zoom steps and drags, zoom and centre at a point, pan, rotate steps and drags, the view width,
// fit, previous view, standard views, display modes, a view normal to a face). Each acts on the view of
// its last event through the view's camera; every camera change is saved first, so that the previous
// view can undo it.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>

class CCamera;

using CommandCreator = CModelCommand* (*)(int id);
// Adds the view commands' classes to the factory's registry.
void RegisterViewCommands(std::map<int, CommandCreator>& classes);

// What the view commands share: the view they act on and its camera.
class CViewCommand : public CModelCommand {
public:
    explicit CViewCommand(int id) : CModelCommand(id) {}

protected:
    CModelerView* TargetView() const;
    CCamera Camera() const;
    // Sets the camera, then refreshes and redraws the view.
    void ApplyCamera(const CCamera& camera);
    // Ends this command.
    static void End();
    // The smaller of the viewport's width and height in pixels; 1 at least.
    int SmallerSide() const;
};

// Zoom window (35000).
class CViewCommand35000 : public CViewCommand {
public:
    explicit CViewCommand35000(int id);
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int OnLButtonDown(int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    int OnStepBack() override;
    int Execute() override;
    int GetContextMenuRow() override { return 5; }
};

// Centre at a clicked point (35001), pan steps (35006 to 35009) and drag pan (35021).
class CViewCommand35001 : public CViewCommand {
public:
    explicit CViewCommand35001(int id) : CViewCommand(id) {}
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;

private:
    void PanTo(int x, int y);
    int m_lastX = 0;
    int m_lastY = 0;
    int m_bDrag = 0;
};

// Zoom out (35002) and in (35003) at a clicked point.
class CViewCommand35002 : public CViewCommand {
public:
    explicit CViewCommand35002(int id) : CViewCommand(id) {}
    void NextStep(unsigned code) override;
    int OnLButtonDown(int x, int y) override;
    int Execute() override;

private:
    int m_nClicks = 0;
    CCoord m_clicked;
};

// Zoom steps (35004 in, 35005 out) and drag zoom (35020).
class CViewCommand35004 : public CViewCommand {
public:
    explicit CViewCommand35004(int id) : CViewCommand(id) {}
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;

private:
    void DragTo(int x);
    int m_lastX = 0;
    double m_dZoom = 0.0;
    int m_bDrag = 0;
};

// Rotate steps (35015 to 35018) and drags of both angles (35022), the horizontal (35024, 35026) or
// the vertical one (35025); from any of them, the view's spin settings.
class CViewCommand35022 : public CViewCommand {
public:
    explicit CViewCommand35022(int id) : CViewCommand(id) {}
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    // Item 39302: the view's spin settings in the rotation panel; OK keeps them in the view and
    // starts or stops its spin.
    int ToggleParamSheet() override;
    int GetContextMenuRow() override { return 1; }

private:
    void DragTo(int x, int y);
    int m_pressX = 0;
    int m_pressY = 0;
    double m_dHorizontal = 0.0;
    double m_dVertical = 0.0;
    double m_dWidth = 0.0;
    int m_bDrag = 0;
};

// Drag the view width (35023).
class CViewCommand35023 : public CViewCommand {
public:
    explicit CViewCommand35023(int id) : CViewCommand(id) {}
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;

private:
    void DragTo(int y);
    int m_pressY = 0;
    double m_dHorizontal = 0.0;
    double m_dVertical = 0.0;
    double m_dWidth = 0.0;
    double m_dStep = 1.0;
    int m_bDrag = 0;
};

// The single actions: redraw (35010), previous view (35012), fit (35013), standard views (35040 to
// 35046) and display modes (35030 to 35034, 35070, 35071).
class CViewActionCommand : public CViewCommand {
public:
    explicit CViewActionCommand(int id) : CViewCommand(id) {}
    int OnCommand() override;
};

// The default camera of the settings (35011).
class CViewCommand35011 : public CViewCommand {
public:
    explicit CViewCommand35011(int id) : CViewCommand(id) {}
    int OnCommand() override;
};

// Fit the view to a picked element (35014).
class CViewCommand35014 : public CViewCommand {
public:
    explicit CViewCommand35014(int id);
    int OnCommand() override;
    int OnDocumentChanged(int pickMode) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    CPickArgument* GetArgument(int) override { return &m_argument; }

private:
    CPickArgument m_argument;
};

// View normal to a picked face (35027).
class CViewCommand35027 : public CViewCommand {
public:
    explicit CViewCommand35027(int id);
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    CPickArgument* GetArgument(int) override { return &m_argument; }
    // The camera's horizontal and vertical angles in degrees that look along the face normal.
    static void AnglesOfNormal(const double normal[3], double& horizontal, double& vertical);

private:
    CPickArgument m_argument;
};

// The section plane (35028): a plane normal to a work-frame axis, through a face, along an edge or
// through three points; a press and drag in the view moves it along its normal, and every view of the
// document draws the model (or the picked elements) cut by it.
class CViewCommand35028 : public CViewCommand {
public:
    explicit CViewCommand35028(int id);
    ~CViewCommand35028() override;
    int OnCommand() override;
    int OnDocumentChanged(int pickMode) override;
    void NextStep(unsigned code) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    int OnStepBack() override;
    void OnCancel() override;
    int ToggleParamSheet() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;

private:
    // Record 0 asks for the plane's reference by the position.
    void SetUpPlaneArgument();
    // The argument is closed at once, as if its list were finished.
    void FinishAtOnce(CPickArgument& argument);
    // The plane's point and unit normal from the position and record 0; FALSE when the kit fails.
    BOOL ComputePlane();
    // The offset of the cursor point from the plane, and every view of the document cut there.
    void MoveSection();
    void ShowSection();
    void RemoveSection();

    CPickArgument m_arguments[2];
    int m_nPosition = 1;
    int m_bReverse = 0;
    int m_bSelFrame = 0;
    int m_nMode = 0;
    double m_point[3] = {};
    double m_normal[3] = {0, 0, 1};
    double m_dOffset = 0.0;
    int m_bSection = 0;
    int m_bDrag = 0;
    int m_nSavedSwitch18 = 0;
    int m_bGuideSet = 0;
};
