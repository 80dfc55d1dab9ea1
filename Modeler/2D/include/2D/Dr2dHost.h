// The 2D window side as the entity model sees it: the drawing-mode bar, the active 2D view and the 2D
// settings file. The 2D document code installs its own host; until it does, and in headless runs, the
// defaults below answer and notifications go nowhere.
#pragma once

#include "2D/AnnotationAttributes.h"

#include <memory>
#include <vector>

class CDR2D_Kernel;
class CDR2D_Layer;

// Drawing defaults of the 2D settings ("ZumenInfo"), already checked by the reader.
struct Dr2dDrawingDefaults {
    int scaleNumerator = 1;
    int scaleDenominator = 50;
    int paperCode = 4;
    int orientation = 0;
    double paperWidth = 297.0;
    double paperHeight = 210.0;
};

// What the display side draws with, from the 2D settings: the line-type display mode (0 the device's own
// styles, 1 dashes of fixed pixel lengths, 2 the settings' dash lists in drawing lengths), the dash lists
// of the seven broken pen types (six entries each, in the settings' order: dot, short dash, long dash,
// short one-dot chain, long one-dot chain, short two-dot chain, long two-dot chain), the printed widths
// of the five pen widths in millimetres, the selection, background and rubber-band colours, the
// monochrome print switch, and the tolerance in drawing units within which ellipses and free curves are
// drawn (the settings' curve tessellation, not the 3D display's).
struct Dr2dDisplayStyle {
    int lineTypeMode = 1;
    double linePatterns[42] = {0.6, 1.4, 0, 0, 0, 0,           1.4, 0.6, 0, 0, 0, 0,
                               2.0, 1.0, 0, 0, 0, 0,           17.4, 0.8, 1.0, 0.8, 0, 0,
                               36.8, 1.0, 1.2, 1.0, 0, 0,      15.6, 0.8, 1.0, 0.8, 1.0, 0.8,
                               34.6, 1.0, 1.2, 1.0, 1.2, 1.0};
    double printWidths[5] = {0.1, 0.3, 0.5, 0.75, 1.0};
    COLORREF select = 0x0000FF;
    COLORREF back = 0xFFFFFF;
    COLORREF rubber1 = 0x808080;
    int monochrome = 0;
    double curveTolerance = 0.1;
};

// What the object snap works with, from the 2D settings: the pick aperture in pixels, the snap-target word
// (0x400 the origin, 0x800 the lines through the grid origin, 0x1000 the sheet edges), the grid pitch, and
// whether the scale and the sheet are shown.
struct Dr2dSnapSettings {
    int aperture = 8;
    int targets = 0x1C00;
    double gridPitch = 10.0;
    int scaleDisp = 1;
    int sheetDisp = 1;
};

class Dr2dHost {
public:
    virtual ~Dr2dHost() = default;

    // The pen width (1 to 5) chosen in the drawing-mode bar; every new entity takes it.
    virtual int GetCurrentPenWidth() const { return 1; }
    // The character spacing of the current text settings, which a new text takes.
    virtual double GetCurrentTextSpacing() const { return 0.0; }
    // The simplified text display of the display settings: texts drawn as cell boxes, never with a font.
    virtual int IsSimpleTextDisplay() const { return 0; }
    virtual Dr2dDrawingDefaults ReadDrawingDefaults() const { return {}; }
    virtual Dr2dDisplayStyle GetDisplayStyle() const { return {}; }
    virtual Dr2dSnapSettings GetSnapSettings() const { return {}; }
    // The drawing scale (CDR2D_Kernel::GetScale) of the active 2D document's store; annotations hold their
    // attribute lengths multiplied by it. 1 without an active document.
    virtual double GetActiveScale() const { return 1.0; }
    // The current dimension settings (the record of the dimension settings sheet), which a new dimension takes.
    virtual tagDimAttr GetDimensionSettings() const { return {}; }
    // The current leader settings, which a new leader takes.
    virtual tagLeaderAttr GetLeaderSettings() const { return {}; }
    // The current balloon attributes and the "Balloon" section settings, which a new balloon takes.
    virtual tagBalloonAttr GetBalloonAttributes() const { return {}; }
    virtual Dr2dBalloonSettings GetBalloonSettings() const { return {}; }
    // New layers made from the guide-layer list of the 2D settings, for a drawing read without guide
    // layers; none here, and the reader then makes the default ones.
    virtual std::vector<std::unique_ptr<CDR2D_Layer>> CreateSettingsGuideLayers() const;
    // The store's current draw layer changed: the bar shows the store's layers and the document of the
    // active 2D view redraws its views.
    virtual void OnCurrentLayerChanged(CDR2D_Kernel* pKernel) {}
    // The store is going away: a bar that shows its layers shows none.
    virtual void OnKernelDestroyed(CDR2D_Kernel* pKernel) {}

    static Dr2dHost& Current();
    // Makes pHost the current host (null restores the defaults); returns the one it replaces, null for
    // the defaults.
    static Dr2dHost* Install(Dr2dHost* pHost);
};

// Nonzero while drawings are generated from the 3D model (set by the drawing generation); a balloon made
// meanwhile takes its text size from the balloon settings' radius and its pen width from their line width.
extern int g_bDrawingFromModel;
