// The panels of the environment editor's background and foreground pages: one per shader type, each a
// child dialog made inside its page's control 6002 that edits the background or foreground the owning
// command holds, every accepted change at once, and then asks the page to mark its previews out of date.
//
// Their building blocks: an RGB block (three sliders 0 to 255, three boxes of three characters and a
// colour button showing the packed colour; a box outside 0 to 255 beeps and shows its channel again),
// and number boxes ("%.3f", no range). A box takes what it holds only while that is one number; checking the
// panel's data refuses a box that holds none, naming it. A panel ignores edits until it has loaded
// (Exchange FALSE), except where the panel takes every change (snow, ground fog): their boxes store the
// value read back from their own "%.3f" text, so a loaded value keeps three decimals.
#pragma once

#include "widgets/ColorButton.h"
#include "Lib/Color.h"
#include "RangeControls.h"
#include "LwRender/settings/RenderBaseCategory.h"
#include "Lib/Vector3f.h"

#include <memory>
#include <vector>

class CRenderEnvironment_Background;
class CRenderEnvironment_Foreground;
class IRenderSettingsTarget;

class CRenderEnvironmentCategory : public CRenderBaseCategory {
public:
    explicit CRenderEnvironmentCategory(UINT nIDTemplate) : CRenderBaseCategory(nIDTemplate) {}

    // TRUE: the controls into the property; FALSE: the property into the controls (loaded after).
    void Exchange(BOOL save) override;

    IRenderSettingsTarget* m_pOwner = nullptr;
    int m_bLoaded = 0;

protected:
    struct RgbBlock {
        int sliders[3];   // red, green, blue
        int boxes[3];
        int button;
        CColor* colour;
        int channels[3] = {};
        CSliderCtrl controls[3];
        CColorButton swatch;
    };
    struct NumberBox {
        int id;
        float* value;
        int* whole = nullptr;   // instead of value for an integer box
    };

    // The property's parts the panel edits, named by the panel before the base's initialisation.
    void AddRgbBlock(const int sliders[3], const int boxes[3], int button, CColor* colour);
    void AddNumberBox(int id, float* value);
    // A box of a whole number ("%d").
    void AddIntegerBox(int id, int* value);
    // Whether the boxes take the changes their own load makes.
    virtual bool TakesEveryChange() const { return false; }
    // The panel's blocks and boxes, taken from the property the owning command edits.
    virtual void Describe() = 0;
    // Loaded right at the end of the initialisation (plain, depth cue).
    virtual bool LoadsAtOpening() const { return false; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The box's number into its value; FALSE, the value kept, while the box holds none.
    BOOL TakeNumber(const NumberBox& box);
    void OnBoxChange(UINT nID);
    void OnColourButton(UINT nID);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnKillFocus(CWnd* pNewWnd);

    void RefreshBlock(RgbBlock& block);
    void StoreBlock(RgbBlock& block);
    void ShowNumbers();

    std::vector<std::unique_ptr<RgbBlock>> m_blocks;
    std::vector<NumberBox> m_numbers;

    DECLARE_MESSAGE_MAP()
};

class CRenderEnvironmentCategory_Background_Plain : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Background_Plain() : CRenderEnvironmentCategory(1470) {}

protected:
    void Describe() override;
    bool LoadsAtOpening() const override { return true; }
};

class CRenderEnvironmentCategory_Background_Graduated : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Background_Graduated() : CRenderEnvironmentCategory(1472) {}

protected:
    void Describe() override;
};

class CRenderEnvironmentCategory_Background_Clouds : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Background_Clouds() : CRenderEnvironmentCategory(1473) {}

protected:
    void Describe() override;
};

// The image background: the picture's path (box 4101, taken when the file exists; button 5309 chooses
// it, starting in the typed path's folder or the image folder of the settings), unscaled or scaled
// (radios 4401, 4402) and, when scaled, whether it keeps its aspect (check box 4301).
class CRenderEnvironmentCategory_Background_Image : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Background_Image() : CRenderEnvironmentCategory(1474) {}
    void Exchange(BOOL save) override;

protected:
    void Describe() override {}
    BOOL OnInitDialog() override;
    void OnPathChange();
    void OnUnscaled();
    void OnScaled();
    void OnKeepAspect();
    void OnChooseFile();
    void ShowImage();

    DECLARE_MESSAGE_MAP()
};

class CRenderEnvironmentCategory_Foreground_DepthCue : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Foreground_DepthCue() : CRenderEnvironmentCategory(1477) {}

protected:
    void Describe() override;
    bool LoadsAtOpening() const override { return true; }
};

class CRenderEnvironmentCategory_Foreground_Fog : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Foreground_Fog() : CRenderEnvironmentCategory(1478) {}

protected:
    void Describe() override;
};

class CRenderEnvironmentCategory_Foreground_FogLight : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Foreground_FogLight() : CRenderEnvironmentCategory(1480) {}

protected:
    void Describe() override;
};

class CRenderEnvironmentCategory_Foreground_Snow : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Foreground_Snow() : CRenderEnvironmentCategory(1479) {}

protected:
    void Describe() override;
    bool TakesEveryChange() const override { return true; }
};

class CRenderEnvironmentCategory_Foreground_GroundFog : public CRenderEnvironmentCategory {
public:
    CRenderEnvironmentCategory_Foreground_GroundFog() : CRenderEnvironmentCategory(1481) {}

protected:
    void Describe() override;
    bool TakesEveryChange() const override { return true; }
};
