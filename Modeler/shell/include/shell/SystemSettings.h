// CSystemSettings: the program-wide settings of the main program, held in one object and kept in
// one configuration file (profile format) whose path the per-version registry store names. The
// constructor gives every value its default; LoadAll reads every section at start-up; each
// section's save operation writes it when the dialog that edits it is confirmed, and SaveAll
// writes the shut-down subset.
//
// While the program runs the application's profile name points at m_szConfigurationFile, so every
// profile access of the program goes to the file that buffer names; SetConfigurationFile
// retargets all of them until it is called again.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Lib/Attribute.h"
#include "Lib/Camera.h"
#include "framework/CommandHost.h"
#include "Lib/Grid.h"
#include "Object.h"
#include "SetupRecords.h"

constexpr int kConfigurationPathSize = 260;
constexpr int kAttributeCount = 19;
constexpr int kIndexColorCount = 25;
constexpr int kStoredDisplaySwitchCount = 19;
constexpr int kCompanyTextLines = 5;
constexpr int kQdwDrawTypes = 7;

class CSystemSettings : public CObject, public ICommandSettings {
public:
    CSystemSettings();

    // Loading and saving; each returns 1.
    BOOL LoadAll();
    BOOL SaveAll();
    BOOL LoadPath();
    BOOL SavePath();
    BOOL LoadSystem();
    BOOL SaveSystem();
    BOOL LoadView();
    BOOL SaveView();
    BOOL LoadCameraEx();
    BOOL SaveBodySize();
    BOOL LoadCameraAngles();
    BOOL SaveCameraAngles();
    BOOL LoadProjection();
    BOOL SaveProjection();
    BOOL LoadGridEx();
    BOOL SaveGridEx();
    BOOL LoadPick();
    BOOL SaveMultiSelection();
    BOOL LoadSearchModes();
    BOOL SaveSearchModes();
    BOOL LoadPickPixel();
    BOOL SavePickPixel();
    BOOL LoadPickOptions();
    BOOL SavePickOptions();
    BOOL LoadAttributes();
    BOOL SaveAttributes();
    BOOL LoadColors();
    BOOL SaveColors();
    BOOL LoadDisplaySwitches();
    BOOL SaveDisplaySwitches();
    BOOL LoadDisplayOption();
    BOOL SaveDisplayOption();
    BOOL LoadInterface();
    BOOL SaveInterface();
    BOOL LoadPrint();
    BOOL SavePrint();
    BOOL Load3DDimension();
    BOOL Save3DDimension();
    BOOL LoadStoneJoint();
    BOOL SaveStoneJoint();
    BOOL LoadCompanyInfo();
    BOOL SaveCompanyInfo();
    BOOL LoadCompanyText();
    BOOL SaveCompanyText();
    BOOL LoadTextFrame();
    BOOL SaveTextFrame();
    BOOL LoadRenderCommand();
    BOOL SaveRenderCommand();
    BOOL LoadCompassInfo();
    BOOL SaveCompassInfo();

    // The configuration file's path in the per-version store (section "Settings"), read and
    // written with the saved registry key and profile name in force. A stored path that does not
    // fit the buffer is refused and the default path kept.
    BOOL LoadConfigurationFileName();
    BOOL SaveConfigurationFileName();
    // Points the buffer at another file; FALSE, with the buffer unchanged, when the path does not
    // fit it.
    BOOL SetConfigurationFile(CString path);
    // Whether the start-up reached the per-version store, so that shut-down saves the settings.
    BOOL HasStore() const;

    // Length units: lengths inside the system are millimetres.
    CString SetUnit(int type);   // returns the unit name
    // The short mark of the current unit that stands beside a length ("mm", "寸", "cm", "ｍ", "分", "尺").
    CString UnitSymbol() const;
    void FromDisplayUnit(double& value) const override;
    void ToDisplayUnit(double& value) const override;
    // The settings as the command framework reads them.
    int GetPickAperture() const override { return m_nPickPixel; }
    int GetWindowSelection() const override { return m_bMultiSelection; }
    int GetDisplayPrecision() const override { return m_nDisplayPrecision; }

    // Accessors by index; the caller keeps the index in range.
    CAttribute GetAttribute(int index) const { return m_attribute[index]; }
    void SetAttribute(int index, CAttribute value) { m_attribute[index] = value; }
    COLORREF GetIndexColor(int index) const { return m_crIndexColor[index]; }
    int GetDisplaySwitch(int index) const { return m_nDisplaySwitch[index]; }
    void SetDisplaySwitch(int index, int value) { m_nDisplaySwitch[index] = value; }
    int GetViewMode() const { return m_nViewMode; }
    void SetViewMode(int mode) { m_nViewMode = mode; }
    // Kind 1 the 3D wire extension, kind 2 the 2D one; other kinds read 0 and are not set.
    int GetWireExtension(int kind) const;
    void SetWireExtension(int kind, int value);
    // Stores the parts browser flag; 0 also hides the parts catalogue pane.
    void SetPartsBrowserVisible(int show);
    // The value-entry mode the keyboard value input takes when typing starts with ch.
    int GetEntryModeForKey(int ch) const;

    // One attribute as "(%d, %d, %d) %d %d": red, green, blue 0..255, line style, line width.
    // Reading leaves the attribute alone for an empty text; otherwise the colour becomes opaque,
    // a style or width of -1 keeps that code, and numbers the text lacks keep their values.
    // Returns whether a text was found.
    static BOOL ReadAttributeSetting(CString section, CString key, CAttribute* attribute);
    static BOOL WriteAttributeSetting(CString section, CString key, const CAttribute* attribute);
    // One colour as "%d %d %d"; components the text lacks are taken from current.
    static COLORREF ReadColorSetting(CString section, CString key, COLORREF current);
    static BOOL WriteColorSetting(CString section, CString key, COLORREF color);

    // Folders end with "/"; the user data folder is set at start-up before any section loads.
    CString m_strUserFolder;
    CString m_strDataFolder;
    CString m_strPartsFolder;
    CString m_strCurrentPartsFolder;     // the file dialogs' working copy of the parts folder
    CString m_strDrawingFolder;          // 2D drawings ("QDW")
    CString m_strImageFolder;
    CString m_strVrmlFolder;
    CString m_strXvlFolder;
    CString m_strDxfFolder;
    CString m_strIgesFolder;
    CString m_strStlFolder;
    CString m_strWavefrontFolder;
    CString m_strScsFolder;
    CString m_strStudioFolder;
    CString m_strSceneryFolder;          // "Tenkei"
    CString m_strStoneTemplateFolder;
    CString m_str2DPartsFolder;          // "QDP"
    CString m_strRendererLibraryFolder;
    CString m_strMaterialFolder;
    CString m_strTextureFolder;
    CString m_strVectorFontFile;
    CString m_strTemplateFile;
    CString m_strEstimateProgram;

    // The application's registry key and per-version profile name before it switched over to
    // the configuration file.
    const char* m_pszSavedRegistryKey = nullptr;
    const char* m_pszSavedProfileName = nullptr;
    char m_szConfigurationFile[kConfigurationPathSize] = {};

    CString m_strDesignSketchFolder;
    CString m_strCustomizeFile;
    CString m_strUserIconsFile;

    int m_nEntryMode = 0;                // current value-entry mode, not stored
    int m_nKeyState = 0;                 // "Key state 2D"

    // "System"
    RECT m_rcWindow = {0, 0, 0, 0};
    int m_bWindowMaximize = 0;
    CString m_strAutosaveFolder;
    int m_nAutosaveRequest = 1;
    int m_nAutosaveValid = 1;            // bit 1 command trigger, bit 2 time trigger
    int m_nAutosaveCommand = 100;
    int m_nAutosaveTime = 0;
    int m_bCreateBackup = 1;
    int m_bSaveHistory = 1;
    int m_bSaveWjb = 1;                  // preview bitmap beside saved project documents
    int m_nCoordinate = 0;
    int m_nUnitType = 0;
    CString m_strUnitName;
    double m_dUnitFactor = 1.0;          // millimetres per display unit
    int m_bPartsBrowser = 0;
    int m_nWheelFactor = 1;
    int m_bShellOrgGroup = 1;
    int m_bQ3dScale = 1;
    int m_bSimulation = 1;
    double m_dStoneJoint = 0.0;
    int m_nPartNumInc = 0;
    int m_bThingCompatibility = 1;
    int m_bIgnoreForeground = 1;
    COLORREF m_crBackColor = RGB(255, 255, 255);
    int m_bLWAntialias = 0;
    int m_nAASampling = 3;

    // Kept without a key; the second selects the form of the work-frame argument text.
    int m_nUnstoredOption1 = 1;
    int m_bFrameTextForm = 1;
    int m_nUnstoredOption3 = 1;

    int m_nLengthPrecision = 2;
    int m_nAnglePrecision = 2;
    int m_nDisplayPrecision = 2;
    int m_nViewWork = 0;                 // a working value of the 3D view

    // "Interface\DXF\OUT"
    int m_nDxfSurfaceMode = 1;
    int m_nDxfSurfaceDivide = 8;
    int m_nDxfExportMode = 0;
    int m_nDxfCurveMode = 1;
    int m_nDxfCurveDivideMethod = 1;
    int m_nDxfCurveDivide = 8;
    double m_dDxfSegmentLength = 5.0;
    int m_bDxfExport2D = 0;
    // "Interface\STL\OUT"
    int m_nStlFileFormat = 0;
    int m_nStlSegments = 2;
    int m_nStlDivideMode = 0;
    double m_dStlTolerance = 0.1;
    // "Interface\SCS\OUT"
    double m_dScsInterval = 10.0;
    double m_dScsTolerance = 0.01;
    // "Interface\QDW\OUT"
    int m_nQdwPlaneMode = 0;
    int m_nQdwPosition = 0;
    int m_bQdwReverse = 0;
    int m_nQdwSelectFrame = 0;
    int m_nQdwHiddenMode = 0;
    int m_nQdwHiddenLine = 2;
    double m_dQdwOffsetLength = 0.5;
    int m_nQdwSurfaceDivide = 8;
    int m_nQdwCurveDivide = 8;
    int m_anQdwDrawType[kQdwDrawTypes] = {1, 0, 1, 1, 0, 0, 2};
    // Working values of the exports, kept without a key.
    int m_nInterfaceWork1 = 15;
    int m_nInterfaceWork2 = 0;
    // "Interface\HiddenWire\OUT"
    int m_nHwSensitivity = 1;
    int m_bHwThinning = 0;
    int m_bHwAntialias = 1;
    int m_nHwResolution = 0;

    // "CompanyInfo"
    CString m_strCompanyName;
    CString m_strCompanyAddress;
    CString m_strCompanyTel;
    CString m_strCompanyFax;
    CString m_strCompanyNote1;
    CString m_strCompanyNote2;

    // "CompanyText"
    tagTextSetup m_companyTextSetup = {2, 2, 0};
    CString m_strCompanyText[kCompanyTextLines];
    tagFontSetup m_companyFont[kCompanyTextLines];
    int m_nCompanySide[kCompanyTextLines] = {};

    // "Letterpane": the defaults of new text frames
    tagTextSetup m_textFrameSetup;
    tagFontSetup m_textFrameFont;

    // "RenderCommand"
    CString m_strHaikeiExt = "bmp";      // background image extension
    CString m_strTenkeiExt = "bmp";      // scenery image extension
    int m_nTextFrameUnit = 1;

    // "Pick"
    int m_nSearchMode3D = 0xF90440;
    int m_nSearchMode2D = 0x338;
    int m_bMultiSelection = 1;
    int m_bNavigator = 1;
    int m_bLoopAuto = 0;
    int m_bEdgeAuto = 0;
    int m_bFaceset = 1;
    int m_bEdgeseq = 1;
    int m_bDisplaySelectDialog = 1;
    int m_nPickPixel = 14;

    // "View"
    int m_nViewMode = 1;
    int m_n3DWireExtension = 0;
    int m_n2DWireExtension = 1;
    int m_bAlphaBlend = 0;
    int m_nPolyMode = 1;
    int m_nPolyNumber = 8;
    double m_dPolyTolerance = 3.03;
    int m_anViewWork[4] = {0, 1, 2, 3};  // working values of the 3D view

    int m_nBodySize = 3030;
    CCamera m_camera;                    // the default camera ("CameraEx")
    CGrid m_grid;                        // the default grid ("GridEx")
    COLORREF m_crIndexColor[kIndexColorCount];
    int m_nDisplaySwitch[kStoredDisplaySwitchCount];
    CAttribute m_attribute[kAttributeCount];

    // "Print"
    int m_bPrintBackground = 1;
    COLORREF m_crPrintBackground = RGB(255, 255, 255);
    int m_bPrintGrid = 0;

    // "3D Dimension"
    double m_dDimStringHeight = 60.0;
    double m_dDimStringWidth = 40.0;
    double m_dDimArrowSize = 50.0;
    double m_dDimLegOffset = 20.0;
    double m_dDimHeadOffset = 20.0;
    int m_nDimArrowStart = 1;
    int m_nDimArrowEnd = 1;
    int m_nDimDisplayMode = 1;

    int m_bSyncModelView = 0;
    int m_nCompassSize = 0;              // "CompassInfo"
    int m_nCamControllerX = 128;
    int m_nCamControllerY = 128;
    int m_bCamControllerVisible = 0;

private:
    void SetDisplayDefaults();
};

extern CSystemSettings g_cSystemSettings;

// The automatic save switched off for a scope, and back as it was on every way out.
class CAutosaveOff {
public:
    CAutosaveOff() : m_nSaved(g_cSystemSettings.m_nAutosaveValid) { g_cSystemSettings.m_nAutosaveValid = 0; }
    ~CAutosaveOff() { g_cSystemSettings.m_nAutosaveValid = m_nSaved; }
    CAutosaveOff(const CAutosaveOff&) = delete;
    CAutosaveOff& operator=(const CAutosaveOff&) = delete;

private:
    int m_nSaved;
};
