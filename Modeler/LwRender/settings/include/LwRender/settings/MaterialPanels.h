// The panels of the material window's aspect pages, one per shader type of an aspect: colour (plain,
// image), reflectance (constant, matte, plastic, mirror, conductor, dielectric), bump (none, casting,
// rough, image) and transparency (none, plain, eroded, mask image, square image, image). Each is a
// child dialog made inside its page's control 6002 that edits the owning command's working copy of
// the aspect and asks the page to mark its previews out of date after every change.
//
// A panel describes its values as a table: number boxes with their range, slider (position = value
// × 100) or spin button, colour buttons with their swatches, and the picture path box 6043 with its
// browse button 6042. Loading shows every number rounded to three decimals; a typed number in range
// is stored at once and stays shown as typed; the slider stores its position × 0.01 and shows it. A
// number outside its range, or a text that is no number, is told with the framework's message when
// its box loses the focus or when the page stores, and the box shows the aspect's value again: the
// aspect keeps the last value accepted. Panels whose values shape a guide bracket each change with
// the command's HideGuideFeedback and ShowGuideFeedback and rebuild the guide between them.
//
// Angles show on sliders in whole degrees. Coordinates and sizes (shown "%.3f") are read as their
// leading number and never refused: a lone "-" or a text without a number reads as 0. A value may
// carry what it moves with it (the reference turned to a new axis, the kept proportion of a plane),
// after which the panel's other boxes show the values again.
#pragma once

#include "Lib/Color.h"
#include "widgets/ColorButton.h"
#include "LwRender/settings/NotifySliderCtrl.h"
#include "renderdata/PathString.h"
#include "RangeControls.h"
#include "LwRender/settings/RenderBaseCategory.h"

#include <functional>
#include <memory>
#include <vector>

class CRenderProperty;
class IRenderMaterialTarget;

class CRenderMaterialCategory : public CRenderBaseCategory {
public:
    CRenderMaterialCategory(UINT nIDTemplate, int guideNotify) : CRenderBaseCategory(nIDTemplate), m_bGuideNotify(guideNotify) {}

    // TRUE: the boxes into the aspect (each box checked; the first refused one is told and the rest
    // left); FALSE: the aspect into the controls.
    void Exchange(BOOL save) override;

    IRenderMaterialTarget* m_pOwner = nullptr;
    CRenderProperty* m_pAspect = nullptr;
    int m_bLoaded = 0;
    int m_bReloading = 0;
    const int m_bGuideNotify;

protected:
    struct Number {
        int box = 0;
        float* value = nullptr;
        int* whole = nullptr;     // instead of value for a whole number
        double* exact = nullptr;  // instead of value for a double
        double minimum = 0;
        double maximum = 0;
        bool checked = true;
        bool parsed = false;      // a coordinate: "%.3f", any number
        int slider = 0;   // 0: none
        int sliderMax = 100;
        double sliderScale = 100.0;   // slider position per unit
        int spin = 0;     // 0: none
        // What the new value moves with it, given the value before; inside the guide bracket.
        std::function<void(double before)> then;
        CNotifySliderCtrl sliderControl;   // tells the panel of the mouse when it edits a guide
        CSpinButtonCtrl spinControl;
    };
    struct Swatch {
        int button;
        int swatch;
        CColor* colour;
        CColorButton control;
    };

    // The panel's values, taken from the aspect in the initialisation.
    virtual void Describe() = 0;
    void AddNumber(int box, float* value, double minimum, double maximum, int slider = 0, int sliderMax = 100);
    // A number without range check.
    void AddFreeNumber(int box, float* value, int slider = 0);
    void AddWhole(int box, int* value, int minimum, int maximum, int spin);
    // An angle of 0 to 360 with its slider in whole degrees.
    Number& AddAngle(int box, double* value, int slider);
    Number& AddCoordinate(int box, float* value, int slider = 0);
    Number& AddCoordinate(int box, double* value);
    void AddFreeNumber(int box, double* value);
    void AddSwatch(int button, int swatch, CColor* colour);
    void AddCheck(int id, int* value);
    // The guide the panel's values shape rebuilt; inside the bracket of every stored value.
    virtual void Reguide() {}
    void SetImagePath(CPathString* path) { m_pImagePath = path; }

    BOOL OnInitDialog() override;
    void OnBoxChange(UINT nID);
    void OnBoxLeft(UINT nID);
    void OnBoxEntered(UINT nID);
    void OnImagePathChange();
    void OnChooseImage();
    void OnSwatchButton(UINT nID);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

    Number* NumberOfBox(int box);
    static double ValueOf(const Number& number);
    static void SetValue(Number& number, double value);
    static CString TextOf(const Number& number, double value);
    // The box's text read as its number; FALSE when it is none or outside the range.
    BOOL ReadBox(Number& number, double& value);
    // The box checked, told when refused and shown from the aspect again; TRUE when it was accepted.
    BOOL CheckBox(Number& number);
    // The value into the aspect, bracketed by the guide calls; the slider and spin follow a typed one.
    void StoreValue(Number& number, double value, BOOL fromSlider);
    void ShowNumber(Number& number);
    void PlaceControls(Number& number);
    // Reads the box being checked, with the framework's messages.
    void DoDataExchange(CDataExchange* pDX) override;

    std::vector<std::unique_ptr<Number>> m_numbers;
    std::vector<std::unique_ptr<Swatch>> m_swatches;
    std::vector<std::pair<int, int*>> m_checks;
    CPathString* m_pImagePath = nullptr;
    Number* m_pChecking = nullptr;
    // Whether a box holding the focus tells the command that a guide value is being edited.
    bool m_bEditsGuide = false;

    DECLARE_MESSAGE_MAP()
};

// The panels without values.
class CRenderMaterialCategory_Empty : public CRenderMaterialCategory {
public:
    explicit CRenderMaterialCategory_Empty(UINT nIDTemplate) : CRenderMaterialCategory(nIDTemplate, 0) {}

protected:
    void Describe() override {}
};

#define MATERIAL_PANEL(name, templateId, guideNotify)                                   \
    class name : public CRenderMaterialCategory {                                       \
    public:                                                                             \
        name() : CRenderMaterialCategory(templateId, guideNotify) {}                    \
                                                                                        \
    protected:                                                                          \
        void Describe() override;                                                       \
    }

MATERIAL_PANEL(CRenderMaterialCategory_Color_Plain, 1413, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Color_WrappedImage, 1419, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Reflectance_Matte, 1427, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Reflectance_Plastic, 1425, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Reflectance_Mirror, 1424, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Reflectance_Dielectric, 1454, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Bump_Casting, 1420, 1);
MATERIAL_PANEL(CRenderMaterialCategory_Bump_Rough, 1422, 1);
MATERIAL_PANEL(CRenderMaterialCategory_Bump_WrappedBumpMap, 1421, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Transparency_Plain, 1436, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Transparency_Eroded, 1435, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Transparency_WrappedMask, 1434, 0);
MATERIAL_PANEL(CRenderMaterialCategory_Transparency_WrappedSquare, 1410, 0);

#undef MATERIAL_PANEL

// The conductor panel serves the conductor and the stone types; its refraction and absorption boxes
// stay hidden, loaded and stored with the rest.
class CRenderMaterialCategory_Reflectance_Conductor : public CRenderMaterialCategory {
public:
    CRenderMaterialCategory_Reflectance_Conductor() : CRenderMaterialCategory(1423, 0) {}

protected:
    void Describe() override;
    BOOL OnInitDialog() override;
};

class CRenderMaterialCategory_Reflectance_Constant : public CRenderMaterialCategory_Empty {
public:
    CRenderMaterialCategory_Reflectance_Constant() : CRenderMaterialCategory_Empty(1428) {}
};

class CRenderMaterialCategory_Bump_None : public CRenderMaterialCategory_Empty {
public:
    CRenderMaterialCategory_Bump_None() : CRenderMaterialCategory_Empty(1438) {}
};

class CRenderMaterialCategory_Transparency_None : public CRenderMaterialCategory_Empty {
public:
    CRenderMaterialCategory_Transparency_None() : CRenderMaterialCategory_Empty(1437) {}
};

class CRenderMaterialCategory_Transparency_WrappedImage : public CRenderMaterialCategory_Empty {
public:
    CRenderMaterialCategory_Transparency_WrappedImage() : CRenderMaterialCategory_Empty(1433) {}
};

// The wood grain: its axis (two angles and a point on it), ring scale, noise and the two wood colours.
// Every value but the colours reshapes the wood guide.
class CRenderMaterialCategory_Color_SimpleWood : public CRenderMaterialCategory {
public:
    CRenderMaterialCategory_Color_SimpleWood() : CRenderMaterialCategory(1418, 1) { m_bEditsGuide = true; }

protected:
    void Describe() override;
    void Reguide() override;
};
