/*
 * Pushes values one way, from CSystemSettings into the globals that drawing reads and into a
 * single viewport. Nothing here flows back, so after a change to the settings both functions must
 * run again before display and viewport show it. The viewport function is separate because it
 * needs a target object.
 */
#include "shell/SettingsToDisplay.h"

#include "Lib/Dimension3D.h"
#include "Lib/DisplaySettings.h"
#include "Lib/GLViewport.h"
#include "renderdata/RenderDataSettings.h"
#include "shell/SystemSettings.h"

// The copy loops below run to the display's counts and index the settings with them, so unequal
// counts would read past an end or leave entries out.
static_assert(kAttributeCount == DA_COUNT, "the settings keep one attribute per state attribute");
static_assert(kIndexColorCount == kColorTableSize, "the settings keep the whole colour table");

void ApplySettingsToDisplay(const CSystemSettings& settings)
{
    CDisplaySettings& display = g_displaySettings;
    for (int i = 0; i < DA_COUNT; ++i) display.stateAttributes[i] = settings.GetAttribute(i);
    for (int i = 0; i < kColorTableSize; ++i) display.colorTable[i] = settings.GetIndexColor(i);
    display.divisionMethod = settings.m_nPolyMode;
    display.divisionCount = settings.m_nPolyNumber;
    display.divisionTolerance = settings.m_dPolyTolerance;
    display.dragPreviewStyle = settings.m_bSimulation;
    display.axisIndicatorSize = settings.m_nCompassSize;
    display.dimensionDecimals = settings.m_nLengthPrecision;
    // Type 0 is millimetres, which needs no conversion; the other types turn the factor on.
    display.unitDisplay = settings.m_nUnitType != 0;
    display.unitFactor = settings.m_dUnitFactor;

    g_strDataFolder = settings.m_strUserFolder;
    g_renderDataSettings.materialFolder = settings.m_strMaterialFolder;
    g_renderDataSettings.textureFolder = settings.m_strTextureFolder;
    g_renderDataSettings.antialias = settings.m_bLWAntialias;
    g_renderDataSettings.antialiasSamples = settings.m_nAASampling;

    CDimension3D::Style& style = CDimension3D::newStyle;
    style.stringHeight = settings.m_dDimStringHeight;
    style.stringWidth = settings.m_dDimStringWidth;
    style.arrowSize = settings.m_dDimArrowSize;
    style.legOffset = settings.m_dDimLegOffset;
    style.headOffset = settings.m_dDimHeadOffset;
    style.arrowStart = settings.m_nDimArrowStart;
    style.arrowEnd = settings.m_nDimArrowEnd;
    style.displayMode = settings.m_nDimDisplayMode;
}

void ApplySettingsToViewport(const CSystemSettings& settings, CGLViewport& viewport)
{
    viewport.SetOption(1, settings.GetWireExtension(1));
    viewport.SetOption(2, settings.GetWireExtension(2));
    viewport.m_bBlend = settings.m_bAlphaBlend;
    // Switches from kStoredDisplaySwitchCount upwards are not in the settings and keep the
    // viewport's own state.
    for (int i = 0; i < kStoredDisplaySwitchCount; ++i) viewport.m_displaySwitches[i] = settings.GetDisplaySwitch(i);
    viewport.SetGrid(settings.m_grid);
    // ResetView works on a copy, because the settings are const and their camera must stay as
    // stored.
    CCamera camera = settings.m_camera;
    camera.ResetView();
    viewport.SetCamera(camera);
}
