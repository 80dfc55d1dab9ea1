// CDr2dObj: the one 2D object of the program (g_cDr2dObj), made before the application: the switchboard of
// the 2D commands (which object gets the input of the 2D views) and the 2D settings. It holds the current values of everything the 2D side draws and asks with - snaps, dash patterns,
// printed pen widths, dimension, leader, text and balloon attributes, display and colour options,
// polygon marks, hatching, curve tessellation, the drawing generation's options - with their built-in
// values, and reads and writes them in the 2D settings file, whose path the system settings name
// ("Template" of "Path"). It answers the 2D entity model as its Dr2dHost.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/Dr2dHost.h"

#include "AfxString.h"
#include "Collections.h"

#include <functional>

class CComKernel;
class CDR2D_DisplayList;
class CExtCommand;
class CIniFile;
class CRegCommand;
class CView;
class CWnd;

// Section "StringFont" with "StringAngleInfo": the attributes of new texts.
struct TextSettings {
    int bold = 0;
    int italic = 0;
    int vertical = 0;
    double height = 4.0;
    double width = 2.0;
    double pitch = 0.0;
    CString font = "ＭＳ 明朝";
    int shiftJis = 1;
    double angle = 0.0;   // radians; degrees in the file
    int angleFlag = 0;
};

// Section "Search": the object snaps.
struct SnapSettings {
    int mode = 0x304;        // 0x1 no free point, 0x2 grid, 0x4 end points, 0x10 middles, 0x100 crossings, 0x200 on line
    int targets = 0x1C00;    // 0x400 the origin, 0x800 the lines through the grid origin, 0x1000 the sheet edges
    int aperture = 8;        // pixels
    int cursorType = 0;
    int preview = 1;
    int previewDelay = 300;  // milliseconds
};

// Section "DispData" with the colours of "Color" and the view's zoom and scroll values.
struct DisplaySettings {
    int lineTypeMode = 1;
    int dialogPos = 0;
    int decimal = 2;
    int scaleDisp = 1;
    double scalePitch = 100.0;
    int sheetDisp = 1;
    int gridDisp = 1;
    double gridPitch = 10.0;
    int dispText = 0;
    COLORREF grid = 0x808000;
    COLORREF select = 0x0000FF;
    COLORREF scale = 0x808080;
    COLORREF sheet = 0x800000;
    COLORREF back = 0xFFFFFF;
    COLORREF rubber1 = 0x808080;
    COLORREF rubber2 = 0x808080;
    int zoomInTenths = 20;
    int zoomOutTenths = 40;
    int zoomAboutCursor = 0;
    int scrollDivisor = 4;
    int pageScrollDivisor = 1;
};

// Section "PoliMark".
struct PolyMarkSettings {
    int mark = 0;
    double size = 8.0;
    int leader = 0;
};

// The hatch settings of the program run, zero at start: the line page's values (section "Hatch" keys "Vspace",
// "Hspace", "Angle", "Type", "Pattern", "LineType"), the pattern page's ("Pattern2", "Size") and the page last
// confirmed (0 lines, 1 pattern), which has no key.
struct HatchSettings {
    double spacing1 = 0.0;
    double spacing2 = 0.0;
    double angle = 0.0;          // degrees
    int anglePreset = 0;         // 0 ... 3
    int lineKind = 0;            // 0 single, 1 cross, 2 brick, 3 triple
    int penTypeIndex = 0;        // index in the pen type list, 0 ... 7
    int page = 0;
    int patternIndex = 0;        // 0 ... 14
    double patternSize = 0.0;
};

// Section "Polyline": how curves are divided.
struct TessellationSettings {
    int method = 1;
    int divideNumber = 8;
    double tolerance = 0.1;
};

// Section "Exchange": the drawing generation from the 3D model.
struct ExchangeSettings {
    int layIso = 1;
    int layIsoMode = 2;
    int layFront = 1;
    int layTop = 1;
    int layUnder = 0;
    int layLeft = 0;
    int layRight = 1;
    int layBack = 0;
    int hideMode = 1;
    int hideType = 4;
    int hideEdgeDivision = 8;
    int hideEdge = 0;
    int drawDimensions = 0;
    int group = 0;
    int size = 0;
    double layDx = 1500.0;
    double layDy = 1500.0;
};

constexpr int kLinePatternCount = 7;
constexpr int kLinePatternEntries = 6;
constexpr int kPrintWidthCount = 5;

class CDr2dObj : public Dr2dHost {
public:
    CDr2dObj();
    ~CDr2dObj() override;
    CDr2dObj(const CDr2dObj&) = delete;
    CDr2dObj& operator=(const CDr2dObj&) = delete;

    // ---- the switchboard of the 2D commands

    // The main window shows the command's name (0 clears it) or the prompt string.
    static void ShowCommandName(int nId);
    static void ShowPrompt(int nId);
    // A 2D command id: the one-shot snap choices (37526-37532), the transparent ids (37501-37560), the
    // drafting ids (37561-37638, 37643-37650, 37652-37660); 37500 is not handled, any other id cancels.
    // FALSE without an active view.
    BOOL RouteCommand(UINT nId);
    // Makes the object current: 0 a command (ending what runs), 1 a transparent command over the current
    // object, 2 an argument of the current object.
    BOOL PushCommand(int nMode, CComKernel* pObject);
    // The object below becomes current again; with bResume it is resumed.
    void PopCommand(BOOL bResume);
    // Ends the current command and deletes every suspended object; the idle command becomes current.
    void CancelCommand();
    // A view that goes: every object of the chain forgets it as its view and work view, and a command that
    // worked in it ends (nothing reads the freed view afterwards).
    void ForgetView(CView* pView);
    // After a pick: the snaps before a one-shot choice come back.
    void EndSnapOverride();
    CComKernel* GetCurrent() const { return m_pCurrent; }
    int GetMode() const { return m_nMode; }
    CRegCommand* GetIdleCommand() const { return m_pIdleCommand; }

    CComKernel* m_pCurrent = nullptr;
    int m_nMode = 0;
    CRegCommand* m_pIdleCommand = nullptr;
    CExtCommand* m_pIdleExtCommand = nullptr;
    CComKernel* m_pSaved = nullptr;
    int m_nSavedKind = 0;
    CView* m_pActiveView = nullptr;
    CDR2D_DisplayList* m_pActiveList = nullptr;   // the active view's display list
    int m_bSnapOverride = 0;
    int m_nSnapCommandId = 0;

    // ---- settings

    // Mode 0 sets the built-in values; mode 1 reads every section of the file.
    void LoadSettings(int mode);
    // Takes the file's path from the system settings; with bReload the sections are read again.
    void RefreshProfilePath(BOOL bReload);
    const CString& GetProfilePath() const { return m_strProfilePath; }
    // What the program's end keeps: "Search" and the exchange offsets.
    void SaveOnExit();

    // One reader and one writer a section; readers fill the values given, writers write every key of
    // theirs. A writer that cannot write its file answers FALSE with the error number.
    void ReadSearchSettings(SnapSettings& snap) const;
    BOOL WriteSearchSettings(const SnapSettings& snap, BOOL bAll = TRUE) const;
    void ReadLineStyles(double patterns[kLinePatternCount * kLinePatternEntries]) const;
    BOOL WriteLineStyles(const double patterns[kLinePatternCount * kLinePatternEntries]) const;
    void ReadPrintWidths(double widths[kPrintWidthCount]) const;
    BOOL WritePrintWidths(const double widths[kPrintWidthCount]) const;
    void ReadDimensionSettings(tagDimAttr& dimension) const;
    BOOL WriteDimensionSettings(const tagDimAttr& dimension) const;
    void ReadPickupSettings(tagLeaderAttr& pickup) const;
    BOOL WritePickupSettings(const tagLeaderAttr& pickup) const;
    void ReadDisplaySettings(DisplaySettings& display) const;
    BOOL WriteDisplaySettings(const DisplaySettings& display) const;
    void ReadColorSettings(DisplaySettings& display) const;
    BOOL WriteColorSettings(const DisplaySettings& display) const;
    void ReadTextSettings(TextSettings& text) const;
    BOOL WriteTextSettings(const TextSettings& text) const;
    void ReadBalloonSettings(Dr2dBalloonSettings& balloon) const;
    BOOL WriteBalloonSettings(const Dr2dBalloonSettings& balloon) const;
    void ReadPolyMarkSettings(PolyMarkSettings& mark) const;
    BOOL WritePolyMarkSettings(const PolyMarkSettings& mark) const;
    // The line page's six keys; the writer warns when the file cannot be written.
    void ReadHatchSettings(HatchSettings& hatch) const;
    BOOL WriteHatchSettings(const HatchSettings& hatch) const;
    // "Pattern2" and "Size"; the writer shows nothing.
    void ReadPatternSettings(HatchSettings& hatch) const;
    BOOL WritePatternSettings(const HatchSettings& hatch) const;
    void ReadPolylineSettings(TessellationSettings& tessellation) const;
    void ReadExchangeSettings(ExchangeSettings& exchange) const;
    BOOL WriteExchangeSettings(const ExchangeSettings& exchange) const;
    void ReadDrawingInfoSettings(Dr2dDrawingDefaults& drawing) const;
    BOOL WriteDrawingInfoSettings(const Dr2dDrawingDefaults& drawing) const;
    double ReadProfileDouble(const char* section, const char* key, double value) const;
    BOOL WriteProfileDouble(const char* section, const char* key, double value) const;

    // The default layers of new drawings: new layers the caller owns, appended to the emptied list.
    void GetDrawLayerList(CObList& layers) const;
    void GetGuideLayerList(CObList& layers) const;
    BOOL WriteDrawLayerList(const CObList& layers) const;
    BOOL WriteGuideLayerList(const CObList& layers) const;

    // The input unit: 0 millimetres, 1 to 5 as the system settings' units. The grid and scale pitches
    // keep their numbers in the new unit.
    void SetInputUnit(int unit);
    int GetInputUnit() const { return m_nInputUnit; }
    void UnitToMillimetre(double& value) const;
    void MillimetreToUnit(double& value) const;
    // A layer's value in the drawing's own scale, as the input unit shows it; a scale word that is 0 or
    // negative counts as the drawing's scale.
    void LayerValueToUnit(double& value, int layerNumerator, int layerDenominator, double drawingScale) const;

    // Places a dialog by "DialogPos": negative mode by that choice, positive centred, 0 not moved.
    void PlaceDialog(CWnd* window, int mode) const;
    // The placement flags "DialogPos" stands for.
    static int PlacementFlagsOf(int dialogPos);

    // Decimals shown by "%.*f": the stored count, at most 15.
    int GetDisplayDecimals() const;
    int GetPickupDecimals() const;

    // Dr2dHost.
    int GetCurrentPenWidth() const override { return m_nPenWidth; }
    double GetCurrentTextSpacing() const override { return m_text.pitch; }
    int IsSimpleTextDisplay() const override { return m_display.dispText; }
    Dr2dDrawingDefaults ReadDrawingDefaults() const override;
    Dr2dDisplayStyle GetDisplayStyle() const override;
    Dr2dSnapSettings GetSnapSettings() const override;
    // The drawing scale of the active view's drawing; annotations are sized on paper.
    double GetActiveScale() const override;
    tagDimAttr GetDimensionSettings() const override { return m_dimension; }
    tagLeaderAttr GetLeaderSettings() const override { return m_pickup; }
    tagBalloonAttr GetBalloonAttributes() const override { return m_pickup; }
    Dr2dBalloonSettings GetBalloonSettings() const override { return m_balloon; }
    std::vector<std::unique_ptr<CDR2D_Layer>> CreateSettingsGuideLayers() const override;
    // The drawing-mode bar shows the store; the views of the active drawing redraw when it is that store's.
    void OnCurrentLayerChanged(CDR2D_Kernel* pKernel) override;
    void OnKernelDestroyed(CDR2D_Kernel* pKernel) override;
    // Shows the store (null: none) in the main frame's drawing-mode bar, when it has one.
    static void RefreshDrawModeBar(CDR2D_Kernel* pKernel);

    void SetDimensionSettings(const tagDimAttr& dimension) { m_dimension = dimension; }

    SnapSettings m_snap;
    int m_nSavedSnapMode = 7;   // the one-shot snap choice's saved mode and aperture
    int m_nSavedAperture = 8;
    double m_dLinePatterns[kLinePatternCount * kLinePatternEntries] = {};
    double m_dPrintWidths[kPrintWidthCount] = {};
    tagDimAttr m_dimension;
    int m_nDimensionSwitch = 1;
    tagLeaderAttr m_pickup;
    DisplaySettings m_display;
    TextSettings m_text;
    Dr2dBalloonSettings m_balloon;
    PolyMarkSettings m_polyMark;
    HatchSettings m_hatch;
    TessellationSettings m_tessellation;
    ExchangeSettings m_exchange;
    // 1 or 2 while the presentation drawing projects its first or second view, else 0.
    int m_nPresentationView = 0;

    int m_nPenType = 0;
    int m_nPenWidth = 1;
    int m_bMonochromePrint = 0;
    int m_nProjectionMethod = 3;
    int m_bSelectionGroups = 1;
    int m_nSelectionMethod = 2;
    int m_nGuideSelectionMethod = 2;
    double m_dViewFillRatio = 0.85;
    int m_nGuidePenType = 2;
    int m_nGuidePenWidth = 1;
    COLORREF m_newLayerColor = 0;   // the colour a layer added on the layer page starts with
    int m_bPartsDrawing = 0;   // 1 while a processing sheet's parts are drawn: outlines of the current body alone

private:
    // The file at the path the system settings name now; an existing file that cannot be read gives
    // an empty profile and its error number.
    CIniFile LoadProfile(int* osError = nullptr) const;
    // Applies the setter to the file and writes it; FALSE with the error number when it cannot.
    BOOL Rewrite(const std::function<void(CIniFile&)>& edit, int* osError = nullptr) const;
    void ReadLayerLines(const char* section, BOOL guide, CObList& layers) const;
    BOOL WriteLayerLines(const char* section, BOOL guide, const CObList& layers) const;

    mutable CString m_strProfilePath;
    int m_nInputUnit = 0;
    double m_dUnitFactor = 1.0;
};

extern CDr2dObj g_cDr2dObj;
