// CDlgFramesizeSetup: the facade of the frame-size dialog: the frame-size record, the size unit and
// resolution, whether the by-mouse choice is offered, and pixel-only. DoModal runs the dialog: 1
// after OK, with the record and the unit copied back; 2 otherwise, nothing changed.
#pragma once

#include "SetupRecords.h"

class CDlgFramesizeSetup {
public:
    CDlgFramesizeSetup() = default;
    CDlgFramesizeSetup(const CDlgFramesizeSetup&) = default;
    CDlgFramesizeSetup& operator=(const CDlgFramesizeSetup&) = default;
    virtual ~CDlgFramesizeSetup();

    int DoModal();

    void SetData(const tagFramesizeSetup* setup);
    void GetData(tagFramesizeSetup* setup) const;
    int GetUnit() const { return m_nUnit; }
    void SetUnit(int unit) { m_nUnit = unit; }
    int GetQuality() const { return m_nQuality; }
    void SetQuality(int quality) { m_nQuality = quality; }
    void EnableMouseUI(int enable) { m_bMouseUI = enable; }
    int GetPixelOnly() const { return m_bPixelOnly; }
    void SetPixelOnly(int pixelOnly) { m_bPixelOnly = pixelOnly; }

    tagFramesizeSetup m_setup = {320, 240, 0, 0};
    int m_nUnit = 1;           // millimetres
    int m_nQuality = 0;        // 180 pixels per inch
    int m_bMouseUI = 0;        // 1: the dialog offers the by-mouse choice
    int m_bPixelOnly = 0;
};
