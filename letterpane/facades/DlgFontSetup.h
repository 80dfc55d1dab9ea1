// CDlgFontSetup: the facade of the font dialog. It holds the font record the dialog edits, the
// size unit and resolution the sizes are shown in, and how the sizes become the font. DoModal runs
// the dialog: 1 after OK, with the record and the unit copied back; 2 otherwise, nothing changed.
#pragma once

#include "SetupRecords.h"

class CDlgFontSetup {
public:
    // Size units of the dialogs.
    enum { unitPixel = 0, unitMillimetre = 1, unitInch = 2, unitShaku = 3 };
    // Resolutions: 180 or 300 pixels per inch.
    enum { quality180 = 0, quality300 = 1 };

    CDlgFontSetup();
    CDlgFontSetup(const CDlgFontSetup&) = default;
    CDlgFontSetup& operator=(const CDlgFontSetup&) = default;
    virtual ~CDlgFontSetup();

    int DoModal();

    void SetData(const tagFontSetup* setup);
    void GetData(tagFontSetup* setup) const;
    int GetUnit() const { return m_nUnit; }
    void SetUnit(int unit) { m_nUnit = unit; }
    int GetQuality() const { return m_nQuality; }
    void SetQuality(int quality) { m_nQuality = quality; }
    int GetVertical() const { return m_bVertical; }
    void SetVertical(int vertical) { m_bVertical = vertical; }
    int GetPixelOnly() const { return m_bPixelOnly; }
    void SetPixelOnly(int pixelOnly) { m_bPixelOnly = pixelOnly; }

    tagFontSetup m_setup;
    int m_nUnit = unitMillimetre;
    int m_nQuality = quality180;
    int m_bVertical = 0;       // 1: the text is written vertically
    int m_bPixelOnly = 0;      // 1: only pixels may be chosen
};

// The font record the facade starts with: "ＭＳ 明朝" 48 pixels high and 24 wide, weight 400, black
// text, a white edge and a dark grey shadow, both off.
tagFontSetup FontDialogDefaults();
