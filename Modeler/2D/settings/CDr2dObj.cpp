/*
 * Keeps the 2D settings in memory and hands them out as converted values or as snapshot records.
 * The constructor fills the records with built-in values through LoadSettings(0);
 * RefreshProfilePath with a reload then lays the settings file over them through the Read methods.
 * Lengths convert through the current input unit, whose factor SetInputUnit keeps in step with the
 * grid and scale pitches. The active view supplies the drawing scale and decides which document is
 * redrawn after a layer change; without one the scale is 1.0 and nothing is redrawn.
 */
#include "2D/CDr2dObj.h"

#include "2D/C2dDrawModeBar.h"
#include "2D/CComKernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "View.h"
#include "Helper.h"
#include "IniFile.h"
#include "KernelTolerance.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>

CDr2dObj g_cDr2dObj;

namespace {

// Millimetres in one input unit, indexed by unit number: with unit 2, UnitToMillimetre turns 5
// into 50.
constexpr double kUnitFactors[] = {1.0, 30.3, 10.0, 1000.0, 3.03, 303.0};

double FactorOf(int unit)
{
    // A number outside 0 to 5 gets factor 1.0, so the conversions still run for it but change
    // nothing.
    return unit >= 0 && unit <= 5 ? kUnitFactors[unit] : 1.0;
}

constexpr int kMostDecimals = 15;

}  // namespace

CDr2dObj::CDr2dObj()
    : m_pIdleCommand(new CRegCommand(this)), m_pIdleExtCommand(new CExtCommand(this))
{
    m_pCurrent = m_pIdleCommand;
    // Mode 0 leaves the file and g_cSystemSettings alone. That matters here, because g_cDr2dObj is
    // a global and globals of other source files may not be constructed yet.
    LoadSettings(0);
}

CDr2dObj::~CDr2dObj()
{
    // m_pCurrent is not deleted: the constructor points it at the idle command, so deleting it as
    // well would free that object twice.
    delete m_pIdleCommand;
    delete m_pIdleExtCommand;
}

void CDr2dObj::RefreshProfilePath(BOOL bReload)
{
    m_strProfilePath = g_cSystemSettings.m_strTemplateFile;
    if (bReload) LoadSettings(1);
}

void CDr2dObj::LoadSettings(int mode)
{
    if (mode == 0) {
        m_snap = SnapSettings();
        const Dr2dDisplayStyle builtIn;
        std::copy_n(builtIn.linePatterns, kLinePatternCount * kLinePatternEntries, m_dLinePatterns);
        std::copy_n(builtIn.printWidths, kPrintWidthCount, m_dPrintWidths);
        m_dimension = tagDimAttr();
        m_pickup = tagLeaderAttr();
        m_display = DisplaySettings();
        m_text = TextSettings();
        m_balloon = Dr2dBalloonSettings();
        m_polyMark = PolyMarkSettings();
        m_hatch = HatchSettings();
        m_tessellation = TessellationSettings();
        m_exchange = ExchangeSettings();
        return;
    }
    // Several readers leave a field as it is when its key is missing, so the built-in values of
    // mode 0 must already be in place.
    ReadSearchSettings(m_snap);
    ReadLineStyles(m_dLinePatterns);
    ReadPrintWidths(m_dPrintWidths);
    ReadDimensionSettings(m_dimension);
    ReadPickupSettings(m_pickup);
    ReadDisplaySettings(m_display);
    ReadColorSettings(m_display);
    ReadTextSettings(m_text);
    ReadBalloonSettings(m_balloon);
    ReadPolyMarkSettings(m_polyMark);
    ReadPolylineSettings(m_tessellation);
    ReadExchangeSettings(m_exchange);
    m_exchange.layDx = ReadProfileDouble("Exchange", "dExcLayDx", m_exchange.layDx);
    m_exchange.layDy = ReadProfileDouble("Exchange", "dExcLayDy", m_exchange.layDy);
}

void CDr2dObj::SaveOnExit()
{
    WriteSearchSettings(m_snap);
    WriteProfileDouble("Exchange", "dExcLayDx", m_exchange.layDx);
    WriteProfileDouble("Exchange", "dExcLayDy", m_exchange.layDy);
}

// ---- units

void CDr2dObj::SetInputUnit(int unit)
{
    // The old factor has to be divided out before the unit and factor are replaced. A pitch of 10
    // becomes 100 in unit 2; going on to unit 3 it returns to 10 and then becomes 10000.
    if (m_nInputUnit != 0) {
        m_display.gridPitch /= m_dUnitFactor;
        m_display.scalePitch /= m_dUnitFactor;
    }
    m_nInputUnit = unit;
    m_dUnitFactor = FactorOf(unit);
    if (m_nInputUnit != 0) {
        m_display.gridPitch *= m_dUnitFactor;
        m_display.scalePitch *= m_dUnitFactor;
    }
}

void CDr2dObj::UnitToMillimetre(double& value) const
{
    if (m_nInputUnit != 0) value *= m_dUnitFactor;
}

void CDr2dObj::MillimetreToUnit(double& value) const
{
    // A value within dbEps of zero is left undivided.
    if (m_nInputUnit != 0 && std::fabs(value) > dbEps) value /= m_dUnitFactor;
}

void CDr2dObj::LayerValueToUnit(double& value, int layerNumerator, int layerDenominator, double drawingScale) const
{
    // A scale word a file holds as 0 or negative counts as the drawing's own scale.
    if (layerNumerator > 0 && layerDenominator > 0 && drawingScale > 0.0)
        value = double(layerDenominator) / double(layerNumerator) / drawingScale * value;
    // With layer scale 1/100, drawing scale 50 and value 10, the value is 100 / 1 / 50 * 10 = 20
    // before the unit conversion.
    MillimetreToUnit(value);
}

// ---- dialogs and decimals

int CDr2dObj::PlacementFlagsOf(int dialogPos)
{
    // The values are single bits, so an edge pair can be combined: position 3 gives 2 | 16 = 18.
    // Negative positions and those above 4 are centred.
    constexpr int kCursor = 1, kTop = 2, kBottom = 4, kLeft = 8, kRight = 16, kCentred = 32;
    switch (dialogPos) {
    case 0: return kCursor;
    case 1: return kTop | kLeft;
    case 2: return kBottom | kLeft;
    case 3: return kTop | kRight;
    case 4: return kBottom | kRight;
    default: return kCentred;
    }
}

void CDr2dObj::PlaceDialog(CWnd* window, int mode) const
{
    // The placement mode is shared state, so the previous one is put back once this window has
    // been placed.
    const int previous = SetPlacementMode(PlacementFlagsOf(m_display.dialogPos));
    PlaceWindowNearCursor(window, mode);
    SetPlacementMode(previous);
}

int CDr2dObj::GetDisplayDecimals() const
{
    return std::min(m_display.decimal, kMostDecimals);
}

int CDr2dObj::GetPickupDecimals() const
{
    return std::min(m_pickup.PickUpDecimal, kMostDecimals);
}

// ---- host

double CDr2dObj::GetActiveScale() const
{
    const auto* pDoc = m_pActiveView ? dynamic_cast<CDr2dDoc*>(m_pActiveView->GetDocument()) : nullptr;
    if (!pDoc) return 1.0;
    const double scale = const_cast<CDr2dDoc*>(pDoc)->GetKernel().GetScale();
    // A zero, negative or non-finite scale becomes 1.0, so the result can be used as a divisor.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

Dr2dDrawingDefaults CDr2dObj::ReadDrawingDefaults() const
{
    Dr2dDrawingDefaults drawing;
    ReadDrawingInfoSettings(drawing);
    return drawing;
}

Dr2dDisplayStyle CDr2dObj::GetDisplayStyle() const
{
    Dr2dDisplayStyle style;
    style.lineTypeMode = m_display.lineTypeMode;
    std::copy_n(m_dLinePatterns, kLinePatternCount * kLinePatternEntries, style.linePatterns);
    std::copy_n(m_dPrintWidths, kPrintWidthCount, style.printWidths);
    style.select = m_display.select;
    style.back = m_display.back;
    style.rubber1 = m_display.rubber1;
    style.monochrome = m_bMonochromePrint;
    style.curveTolerance = m_tessellation.tolerance;
    return style;
}

Dr2dSnapSettings CDr2dObj::GetSnapSettings() const
{
    // The values are matched by position, so their order must follow the field order of
    // Dr2dSnapSettings.
    return Dr2dSnapSettings {m_snap.aperture, m_snap.targets, m_display.gridPitch, m_display.scaleDisp,
                             m_display.sheetDisp};
}

void CDr2dObj::RefreshDrawModeBar(CDR2D_Kernel* pKernel)
{
    if (C2dDrawModeBar* bar = C2dDrawModeBar::Find()) bar->Refresh(pKernel);
}

void CDr2dObj::OnCurrentLayerChanged(CDR2D_Kernel* pKernel)
{
    RefreshDrawModeBar(pKernel);
    auto* pDoc = m_pActiveView ? dynamic_cast<CDr2dDoc*>(m_pActiveView->GetDocument()) : nullptr;
    // A change in a kernel that the active document does not own refreshes the bar but redraws no
    // view.
    if (pDoc && &pDoc->GetKernel() == pKernel) pDoc->UpdateAllViews(nullptr);
}

void CDr2dObj::OnKernelDestroyed(CDR2D_Kernel* pKernel)
{
    if (C2dDrawModeBar* bar = C2dDrawModeBar::Find()) bar->OnKernelDestroyed(pKernel);
}

std::vector<std::unique_ptr<CDR2D_Layer>> CDr2dObj::CreateSettingsGuideLayers() const
{
    CObList list;
    GetGuideLayerList(list);
    std::vector<std::unique_ptr<CDR2D_Layer>> layers;
    // ReadLayerLines allocated these layers and the list holds bare pointers; from here the
    // unique_ptrs own them.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        layers.emplace_back(static_cast<CDR2D_Layer*>(list.GetNext(pos)));
    return layers;
}
