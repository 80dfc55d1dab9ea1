// Sections "System", "View", "CameraEx", "GridEx" and "Pick".
#include "Registry.h"
#include "SystemSettings.h"
#include "SystemSettingsInternal.h"

#include <cstdio>

namespace {

constexpr const char* kSystem = "System";
constexpr const char* kView = "View";
constexpr const char* kCamera = "CameraEx";
constexpr const char* kGrid = "GridEx";
constexpr const char* kPick = "Pick";

// Moves a rectangle with a negative left or top edge onto the screen, keeping its size.
void KeepOnScreen(RECT& rect)
{
    if (rect.left < 0) {
        rect.right -= rect.left;
        rect.left = 0;
    }
    if (rect.top < 0) {
        rect.bottom -= rect.top;
        rect.top = 0;
    }
}

} // namespace

BOOL CSystemSettings::LoadSystem()
{
    CRegistry registry;
    registry.ReadRect(kSystem, "Window Rect", &m_rcWindow);
    KeepOnScreen(m_rcWindow);
    registry.ReadInt(kSystem, "Window Maximize", &m_bWindowMaximize);
    registry.ReadInt(kSystem, "Length Precision", &m_nLengthPrecision);
    registry.ReadInt(kSystem, "Angle Precision", &m_nAnglePrecision);
    registry.ReadString(kSystem, "Autosave path", &m_strAutosaveFolder);
    registry.ReadInt(kSystem, "Autosave Request", &m_nAutosaveRequest);
    registry.ReadInt(kSystem, "Autosave valid", &m_nAutosaveValid);
    registry.ReadInt(kSystem, "Autosave command", &m_nAutosaveCommand);
    registry.ReadInt(kSystem, "Autosave time", &m_nAutosaveTime);
    if (m_strAutosaveFolder.IsEmpty())
        m_strAutosaveFolder = m_strUserFolder + "ASAVE/";
    MakeFolderSure(m_strAutosaveFolder, m_strUserFolder);
    registry.ReadInt(kSystem, "Create backup", &m_bCreateBackup);
    registry.ReadInt(kSystem, "Save History", &m_bSaveHistory);
    registry.ReadInt(kSystem, "Save Wjb", &m_bSaveWjb);
    registry.ReadInt(kSystem, "Coordinate", &m_nCoordinate);
    int unitType = 1;
    registry.ReadInt(kSystem, "UnitType", &unitType);
    SetUnit(unitType);
    int partsBrowser = 0;
    registry.ReadInt(kSystem, "PartsBrowser", &partsBrowser);
    m_bPartsBrowser = partsBrowser;
    registry.ReadInt(kSystem, "Shell OrgGroup", &m_bShellOrgGroup);
    registry.ReadInt(kSystem, "Q3d scale", &m_bQ3dScale);
    registry.ReadInt(kSystem, "Simulation", &m_bSimulation);
    registry.ReadInt(kSystem, "PartNumInc", &m_nPartNumInc);
    registry.ReadInt(kSystem, "Thing Compatibility", &m_bThingCompatibility);
    registry.ReadInt(kSystem, "Ignore Foreground", &m_bIgnoreForeground);
    registry.ReadInt(kSystem, "Back Color", &m_crBackColor);
    registry.ReadInt(kSystem, "LW Antialias", &m_bLWAntialias);
    registry.ReadInt(kSystem, "AA Sampling", &m_nAASampling);
    registry.ReadInt(kSystem, "Key state 2D", &m_nKeyState);
    registry.ReadInt(kSystem, "nWheelFactor", &m_nWheelFactor);
    registry.ReadInt(kSystem, "bSyncModelView", &m_bSyncModelView);
    registry.ReadInt(kSystem, "CamController X", &m_nCamControllerX);
    registry.ReadInt(kSystem, "CamController Y", &m_nCamControllerY);
    registry.ReadInt(kSystem, "CamController Visible", &m_bCamControllerVisible);
    return TRUE;
}

BOOL CSystemSettings::SaveSystem()
{
    CRegistry registry;
    registry.WriteRect(kSystem, "Window Rect", &m_rcWindow);
    registry.WriteInt(kSystem, "Window Maximize", m_bWindowMaximize);
    registry.WriteInt(kSystem, "Length Precision", m_nLengthPrecision);
    registry.WriteInt(kSystem, "Angle Precision", m_nAnglePrecision);
    registry.WriteString(kSystem, "Autosave path", m_strAutosaveFolder.c_str());
    registry.WriteInt(kSystem, "Autosave Request", m_nAutosaveRequest);
    registry.WriteInt(kSystem, "Autosave valid", m_nAutosaveValid);
    registry.WriteInt(kSystem, "Autosave command", m_nAutosaveCommand);
    registry.WriteInt(kSystem, "Autosave time", m_nAutosaveTime);
    registry.WriteInt(kSystem, "Create backup", m_bCreateBackup);
    registry.WriteInt(kSystem, "Save History", m_bSaveHistory);
    registry.WriteInt(kSystem, "Save Wjb", m_bSaveWjb);
    registry.WriteInt(kSystem, "Coordinate", m_nCoordinate);
    registry.WriteInt(kSystem, "UnitType", m_nUnitType);
    registry.WriteInt(kSystem, "PartsBrowser", m_bPartsBrowser);
    registry.WriteInt(kSystem, "Shell OrgGroup", m_bShellOrgGroup);
    registry.WriteInt(kSystem, "Q3d scale", m_bQ3dScale);
    registry.WriteInt(kSystem, "Simulation", m_bSimulation);
    registry.WriteInt(kSystem, "PartNumInc", m_nPartNumInc);
    registry.WriteInt(kSystem, "Thing Compatibility", m_bThingCompatibility);
    registry.WriteInt(kSystem, "Ignore Foreground", m_bIgnoreForeground);
    registry.WriteInt(kSystem, "Back Color", m_crBackColor);
    registry.WriteInt(kSystem, "LW Antialias", m_bLWAntialias);
    registry.WriteInt(kSystem, "AA Sampling", m_nAASampling);
    registry.WriteInt(kSystem, "Key state 2D", m_nKeyState);
    registry.WriteInt(kSystem, "nWheelFactor", m_nWheelFactor);
    registry.WriteInt(kSystem, "bSyncModelView", m_bSyncModelView);
    registry.WriteInt(kSystem, "CamController X", m_nCamControllerX);
    registry.WriteInt(kSystem, "CamController Y", m_nCamControllerY);
    registry.WriteInt(kSystem, "CamController Visible", m_bCamControllerVisible);
    return TRUE;
}

BOOL CSystemSettings::LoadStoneJoint()
{
    CRegistry registry;
    ReadDoubleSetting(registry, kSystem, "StoneJoint", &m_dStoneJoint);
    return TRUE;
}

BOOL CSystemSettings::SaveStoneJoint()
{
    CRegistry().WriteDouble(kSystem, "StoneJoint", m_dStoneJoint);
    return TRUE;
}

BOOL CSystemSettings::LoadView()
{
    CRegistry registry;
    registry.ReadInt(kView, "View mode", &m_nViewMode);
    registry.ReadInt(kView, "3DWIRE Extention", &m_n3DWireExtension);
    registry.ReadInt(kView, "2DWIRE Extention", &m_n2DWireExtension);
    registry.ReadInt(kView, "Alpha Blend", &m_bAlphaBlend);
    registry.ReadInt(kView, "Poly Mode", &m_nPolyMode);
    registry.ReadInt(kView, "Poly Number", &m_nPolyNumber);
    ReadDoubleSetting(registry, kView, "Poly Tolerance", &m_dPolyTolerance);
    return TRUE;
}

BOOL CSystemSettings::SaveView()
{
    CRegistry registry;
    registry.WriteInt(kView, "View mode", m_nViewMode);
    registry.WriteInt(kView, "3DWIRE Extention", m_n3DWireExtension);
    registry.WriteInt(kView, "2DWIRE Extention", m_n2DWireExtension);
    registry.WriteInt(kView, "Alpha Blend", m_bAlphaBlend);
    registry.WriteInt(kView, "Poly Mode", m_nPolyMode);
    registry.WriteInt(kView, "Poly Number", m_nPolyNumber);
    registry.WriteDouble(kView, "Poly Tolerance", m_dPolyTolerance);
    return TRUE;
}

BOOL CSystemSettings::LoadCameraEx()
{
    CRegistry().ReadInt(kCamera, "Body size", &m_nBodySize);
    LoadCameraAngles();
    LoadProjection();
    return TRUE;
}

BOOL CSystemSettings::SaveBodySize()
{
    CRegistry().WriteInt(kCamera, "Body size", m_nBodySize);
    return TRUE;
}

// "Eyepoint" holds the two view angles and the view width. Numbers a short text lacks keep the
// camera's values.
BOOL CSystemSettings::LoadCameraAngles()
{
    CRegistry registry;
    CString text;
    registry.ReadString(kCamera, "Eyepoint", &text);
    if (!text.IsEmpty()) {
        double horizontal = 0.0;
        double vertical = 0.0;
        double width = 0.0;
        m_camera.GetViewAngles(horizontal, vertical, width);
        std::sscanf(text.c_str(), "%lf %lf %lf", &horizontal, &vertical, &width);
        m_camera.SetViewAngles(horizontal, vertical, width);
    }
    int polar = 1;
    registry.ReadInt(kCamera, "Polar", &polar);
    m_camera.orbitMode = polar;
    return TRUE;
}

BOOL CSystemSettings::SaveCameraAngles()
{
    double horizontal = 0.0;
    double vertical = 0.0;
    double width = 0.0;
    m_camera.GetViewAngles(horizontal, vertical, width);
    CRegistry registry;
    registry.WriteString(kCamera, "Eyepoint", FormatString("%f %f %f", horizontal, vertical, width).c_str());
    registry.WriteInt(kCamera, "Polar", m_camera.orbitMode);
    return TRUE;
}

BOOL CSystemSettings::LoadProjection()
{
    int projection = m_camera.projection;
    double viewPlane = m_camera.nearClip;
    double backPlane = m_camera.farClip;
    CRegistry registry;
    registry.ReadInt(kCamera, "Projection mode", &projection);
    ReadDoubleSetting(registry, kCamera, "View plane dist", &viewPlane);
    ReadDoubleSetting(registry, kCamera, "Back plane dist", &backPlane);
    m_camera.projection = projection;
    m_camera.nearClip = viewPlane;
    m_camera.farClip = backPlane;
    return TRUE;
}

BOOL CSystemSettings::SaveProjection()
{
    CRegistry registry;
    registry.WriteInt(kCamera, "Projection mode", m_camera.projection);
    registry.WriteDouble(kCamera, "View plane dist", m_camera.nearClip);
    registry.WriteDouble(kCamera, "Back plane dist", m_camera.farClip);
    return TRUE;
}

BOOL CSystemSettings::LoadGridEx()
{
    CGrid grid = m_grid;
    CRegistry registry;
    registry.ReadInt(kGrid, "Type", &grid.m_nFlags);
    ReadDoubleSetting(registry, kGrid, "X Width", &grid.m_dSpacingX);
    ReadDoubleSetting(registry, kGrid, "Y Width", &grid.m_dSpacingY);
    registry.ReadInt(kGrid, "X Number", &grid.m_nCountX);
    registry.ReadInt(kGrid, "Y Number", &grid.m_nCountY);
    m_grid = grid;
    return TRUE;
}

BOOL CSystemSettings::SaveGridEx()
{
    CRegistry registry;
    registry.WriteInt(kGrid, "Type", m_grid.m_nFlags);
    registry.WriteDouble(kGrid, "X Width", m_grid.m_dSpacingX);
    registry.WriteDouble(kGrid, "Y Width", m_grid.m_dSpacingY);
    registry.WriteInt(kGrid, "X Number", m_grid.m_nCountX);
    registry.WriteInt(kGrid, "Y Number", m_grid.m_nCountY);
    return TRUE;
}

BOOL CSystemSettings::LoadPick()
{
    LoadSearchModes();
    LoadPickPixel();
    LoadPickOptions();
    CRegistry().ReadInt(kPick, "Multi selection", &m_bMultiSelection);
    return TRUE;
}

BOOL CSystemSettings::SaveMultiSelection()
{
    CRegistry().WriteInt(kPick, "Multi selection", m_bMultiSelection);
    return TRUE;
}

BOOL CSystemSettings::LoadSearchModes()
{
    CRegistry registry;
    registry.ReadInt(kPick, "Search mode 3D", &m_nSearchMode3D);
    registry.ReadInt(kPick, "Search mode 2D", &m_nSearchMode2D);
    return TRUE;
}

BOOL CSystemSettings::SaveSearchModes()
{
    CRegistry registry;
    registry.WriteInt(kPick, "Search mode 3D", m_nSearchMode3D);
    registry.WriteInt(kPick, "Search mode 2D", m_nSearchMode2D);
    return TRUE;
}

BOOL CSystemSettings::LoadPickPixel()
{
    CRegistry().ReadInt(kPick, "Pixel", &m_nPickPixel);
    return TRUE;
}

BOOL CSystemSettings::SavePickPixel()
{
    CRegistry().WriteInt(kPick, "Pixel", m_nPickPixel);
    return TRUE;
}

BOOL CSystemSettings::LoadPickOptions()
{
    CRegistry registry;
    registry.ReadInt(kPick, "Navigator", &m_bNavigator);
    registry.ReadInt(kPick, "LoopAuto", &m_bLoopAuto);
    registry.ReadInt(kPick, "EdgeAuto", &m_bEdgeAuto);
    registry.ReadInt(kPick, "Faceset", &m_bFaceset);
    registry.ReadInt(kPick, "Edgeseq", &m_bEdgeseq);
    registry.ReadInt(kPick, "Display Select Dialog", &m_bDisplaySelectDialog);
    return TRUE;
}

BOOL CSystemSettings::SavePickOptions()
{
    CRegistry registry;
    registry.WriteInt(kPick, "Navigator", m_bNavigator);
    registry.WriteInt(kPick, "LoopAuto", m_bLoopAuto);
    registry.WriteInt(kPick, "EdgeAuto", m_bEdgeAuto);
    registry.WriteInt(kPick, "Faceset", m_bFaceset);
    registry.WriteInt(kPick, "Edgeseq", m_bEdgeseq);
    registry.WriteInt(kPick, "Display Select Dialog", m_bDisplaySelectDialog);
    return TRUE;
}
