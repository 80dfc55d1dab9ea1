// Sections "System", "View", "CameraEx", "GridEx" and "Pick".
#include "Registry.h"
#include "SettingsFileReport.h"
#include "shell/SystemSettings.h"
#include "shell/SystemSettingsInternal.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr const char* kSystem = "System";
constexpr const char* kView = "View";
constexpr const char* kCamera = "CameraEx";
constexpr const char* kGrid = "GridEx";
constexpr const char* kPick = "Pick";

// Moves a rectangle with a negative left or top edge onto the screen, keeping its size; false, with the
// rectangle unchanged, when the moved edges leave the int range.
bool MoveOntoScreen(RECT& rect)
{
    long long right = rect.right;
    long long bottom = rect.bottom;
    if (rect.left < 0) right -= rect.left;
    if (rect.top < 0) bottom -= rect.top;
    if (right > INT_MAX || bottom > INT_MAX) return false;
    rect = RECT{std::max(rect.left, 0), std::max(rect.top, 0), LONG(right), LONG(bottom)};
    return true;
}

// The keys of each section in file order; visit is a SettingReader or a SettingWriter.

template <class Visit>
void VisitSystemKeys(CSystemSettings& s, const Visit& visit)
{
    visit(kSystem, "Window Rect", s.m_rcWindow);
    visit(kSystem, "Window Maximize", s.m_bWindowMaximize);
    visit(kSystem, "Length Precision", s.m_nLengthPrecision);
    visit(kSystem, "Angle Precision", s.m_nAnglePrecision);
    visit(kSystem, "Autosave path", s.m_strAutosaveFolder);
    visit(kSystem, "Autosave Request", s.m_nAutosaveRequest);
    visit(kSystem, "Autosave valid", s.m_nAutosaveValid);
    visit(kSystem, "Autosave command", s.m_nAutosaveCommand);
    visit(kSystem, "Autosave time", s.m_nAutosaveTime);
    visit(kSystem, "Create backup", s.m_bCreateBackup);
    visit(kSystem, "Save History", s.m_bSaveHistory);
    visit(kSystem, "Save Wjb", s.m_bSaveWjb);
    visit(kSystem, "Coordinate", s.m_nCoordinate);
    visit(kSystem, "UnitType", s.m_nUnitType);
    visit(kSystem, "PartsBrowser", s.m_bPartsBrowser);
    visit(kSystem, "Shell OrgGroup", s.m_bShellOrgGroup);
    visit(kSystem, "Q3d scale", s.m_bQ3dScale);
    visit(kSystem, "Simulation", s.m_bSimulation);
    visit(kSystem, "PartNumInc", s.m_nPartNumInc);
    visit(kSystem, "Thing Compatibility", s.m_bThingCompatibility);
    visit(kSystem, "Ignore Foreground", s.m_bIgnoreForeground);
    visit(kSystem, "Back Color", s.m_crBackColor);
    visit(kSystem, "LW Antialias", s.m_bLWAntialias);
    visit(kSystem, "AA Sampling", s.m_nAASampling);
    visit(kSystem, "Key state 2D", s.m_nKeyState);
    visit(kSystem, "nWheelFactor", s.m_nWheelFactor);
    visit(kSystem, "bSyncModelView", s.m_bSyncModelView);
    visit(kSystem, "CamController X", s.m_nCamControllerX);
    visit(kSystem, "CamController Y", s.m_nCamControllerY);
    visit(kSystem, "CamController Visible", s.m_bCamControllerVisible);
}

template <class Visit>
void VisitViewKeys(CSystemSettings& s, const Visit& visit)
{
    visit(kView, "View mode", s.m_nViewMode);
    visit(kView, "3DWIRE Extention", s.m_n3DWireExtension);
    visit(kView, "2DWIRE Extention", s.m_n2DWireExtension);
    visit(kView, "Alpha Blend", s.m_bAlphaBlend);
    visit(kView, "Poly Mode", s.m_nPolyMode);
    visit(kView, "Poly Number", s.m_nPolyNumber);
    visit(kView, "Poly Tolerance", s.m_dPolyTolerance);
}

// The camera's projection mode, view-plane distance and back-plane distance.
template <class Visit>
void VisitProjectionKeys(CCamera& camera, const Visit& visit)
{
    visit(kCamera, "Projection mode", camera.projection);
    visit(kCamera, "View plane dist", camera.nearClip);
    visit(kCamera, "Back plane dist", camera.farClip);
}

template <class Visit>
void VisitGridKeys(CGrid& grid, const Visit& visit)
{
    visit(kGrid, "Type", grid.m_nFlags);
    visit(kGrid, "X Width", grid.m_dSpacingX);
    visit(kGrid, "Y Width", grid.m_dSpacingY);
    visit(kGrid, "X Number", grid.m_nCountX);
    visit(kGrid, "Y Number", grid.m_nCountY);
}

template <class Visit>
void VisitPickOptionKeys(CSystemSettings& s, const Visit& visit)
{
    visit(kPick, "Navigator", s.m_bNavigator);
    visit(kPick, "LoopAuto", s.m_bLoopAuto);
    visit(kPick, "EdgeAuto", s.m_bEdgeAuto);
    visit(kPick, "Faceset", s.m_bFaceset);
    visit(kPick, "Edgeseq", s.m_bEdgeseq);
    visit(kPick, "Display Select Dialog", s.m_bDisplaySelectDialog);
}

} // namespace

BOOL CSystemSettings::LoadSystem()
{
    // Unlike every other key of the section, these two are read with a fixed default.
    m_nUnitType = 1;
    m_bPartsBrowser = 0;
    const RECT defaultWindow = m_rcWindow;
    CRegistry registry;
    VisitSystemKeys(*this, SettingReader(registry));

    if (!MoveOntoScreen(m_rcWindow))
        m_rcWindow = defaultWindow;
    if (m_strAutosaveFolder.IsEmpty())
        m_strAutosaveFolder = m_strUserFolder + "ASAVE/";
    MakeFolderSure(m_strAutosaveFolder, m_strUserFolder);
    SetUnit(m_nUnitType);
    return TRUE;
}

BOOL CSystemSettings::SaveSystem()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitSystemKeys(*this, SettingWriter(registry));
    return TRUE;
}

BOOL CSystemSettings::LoadStoneJoint()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kSystem, "StoneJoint", m_dStoneJoint);
    return TRUE;
}

BOOL CSystemSettings::SaveStoneJoint()
{
    const SettingsWriteReport report;
    CRegistry().WriteDouble(kSystem, "StoneJoint", m_dStoneJoint);
    return TRUE;
}

BOOL CSystemSettings::LoadView()
{
    CRegistry registry;
    VisitViewKeys(*this, SettingReader(registry));
    return TRUE;
}

BOOL CSystemSettings::SaveView()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitViewKeys(*this, SettingWriter(registry));
    return TRUE;
}

BOOL CSystemSettings::LoadCameraEx()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kCamera, "Body size", m_nBodySize);
    m_camera.viewSize = m_nBodySize;
    LoadCameraAngles();
    LoadProjection();
    return TRUE;
}

BOOL CSystemSettings::SaveBodySize()
{
    const SettingsWriteReport report;
    CRegistry().WriteInt(kCamera, "Body size", m_nBodySize);
    return TRUE;
}

// "Eyepoint" holds the two view angles and the view width. Numbers a short text lacks keep the
// camera's values.
BOOL CSystemSettings::LoadCameraAngles()
{
    CRegistry registry;
    const SettingReader read(registry);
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
    read(kCamera, "Polar", polar);
    m_camera.orbitMode = polar;
    return TRUE;
}

BOOL CSystemSettings::SaveCameraAngles()
{
    const SettingsWriteReport report;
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
    CRegistry registry;
    VisitProjectionKeys(m_camera, SettingReader(registry));
    return TRUE;
}

BOOL CSystemSettings::SaveProjection()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitProjectionKeys(m_camera, SettingWriter(registry));
    return TRUE;
}

BOOL CSystemSettings::LoadGridEx()
{
    CRegistry registry;
    VisitGridKeys(m_grid, SettingReader(registry));
    return TRUE;
}

BOOL CSystemSettings::SaveGridEx()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitGridKeys(m_grid, SettingWriter(registry));
    return TRUE;
}

BOOL CSystemSettings::LoadPick()
{
    LoadSearchModes();
    LoadPickPixel();
    LoadPickOptions();
    CRegistry registry;
    const SettingReader read(registry);
    read(kPick, "Multi selection", m_bMultiSelection);
    return TRUE;
}

BOOL CSystemSettings::SaveMultiSelection()
{
    const SettingsWriteReport report;
    CRegistry().WriteInt(kPick, "Multi selection", m_bMultiSelection);
    return TRUE;
}

BOOL CSystemSettings::LoadSearchModes()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kPick, "Search mode 3D", m_nSearchMode3D);
    read(kPick, "Search mode 2D", m_nSearchMode2D);
    return TRUE;
}

BOOL CSystemSettings::SaveSearchModes()
{
    const SettingsWriteReport report;
    CRegistry registry;
    registry.WriteInt(kPick, "Search mode 3D", m_nSearchMode3D);
    registry.WriteInt(kPick, "Search mode 2D", m_nSearchMode2D);
    return TRUE;
}

BOOL CSystemSettings::LoadPickPixel()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kPick, "Pixel", m_nPickPixel);
    return TRUE;
}

BOOL CSystemSettings::SavePickPixel()
{
    const SettingsWriteReport report;
    CRegistry().WriteInt(kPick, "Pixel", m_nPickPixel);
    return TRUE;
}

BOOL CSystemSettings::LoadPickOptions()
{
    CRegistry registry;
    VisitPickOptionKeys(*this, SettingReader(registry));
    return TRUE;
}

BOOL CSystemSettings::SavePickOptions()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitPickOptionKeys(*this, SettingWriter(registry));
    return TRUE;
}
