// CDR2D_Layer: one layer of a 2D drawing. Draw layers are numbered from 0 and carry the drawing's
// entities; guide layers carry construction geometry and have the top bit of their number set
// (0x80000001 upwards), so they compare as negative numbers and never match a draw-layer number.
//
// A layer is owned by the store that holds it, in its layer lists or, out of the drawing, while an undo
// step refers to it. Its two stored forms are the body of the layer sub-record (17) of the
// drawing and parts files and the native archive form.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Object.h"

#include <memory>
#include <vector>

class CArchive;
class CDR2D_Kernel;

class CDR2D_Layer : public CObject {
    DECLARE_SERIAL(CDR2D_Layer)

public:
    // Number 0, the empty name and colour 0.
    CDR2D_Layer();
    CDR2D_Layer(int nNumber, const CString& name, COLORREF color);
    ~CDR2D_Layer() override = default;

    int GetNumber() const { return m_nNumber; }
    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    CString GetName() const { return m_strName; }
    // Trailing blanks are removed; leading ones stay.
    void SetName(const CString& name);
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    int IsVisible() const { return m_bVisible; }
    void SetVisible(int bVisible) { m_bVisible = bVisible; }
    // Offered by the drawing-mode bar's layer box (m_nFlag).
    int IsUsable() const { return m_nFlag; }
    void SetUsable(int bUsable) { m_nFlag = bUsable; }
    int IsInUse() const { return m_bInUse; }
    void SetInUse(int bInUse) { m_bInUse = bInUse; }
    // Nonzero for a guide layer (top bit of the number set).
    int IsGuideLayer() const { return m_nNumber < 0; }

    // Copies every field of the other layer, name and number included.
    void CopyFrom(const CDR2D_Layer& layer);

    // Native archive form: number, name, colour, in-use flag, visible flag.
    void Serialize(CArchive& ar) override;
    // Body of the layer sub-record: number, name, visible, colour, own-scale flag, scale
    // denominator and numerator (the store's when the layer has no scale of its own, or when there
    // is no store), two reserved doubles (written 0, ignored when read), flag word.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel);

    // Plain fields, read and written by the store and the layer dialogs.
    int m_nFlag = 1;               // a second on/off word, stored and copied with the layer
    int m_bOwnScale = 0;           // the layer has a scale of its own instead of the drawing scale
    int m_nScaleDenominator = 1;   // layer scale numerator : denominator (1 : 50)
    int m_nScaleNumerator = 1;
    int m_nEntityCount = 0;        // filled on demand by the store

private:
    int m_nNumber = 0;
    CString m_strName;
    COLORREF m_color = 0;
    int m_bVisible = 1;
    int m_bInUse = 1;
};

// Top bit of a guide layer's number.
constexpr int DR2D_GUIDE_LAYER_BIT = int(0x80000000u);

// The eight guide layers a drawing gets when neither its file nor the 2D settings supply any:
// "補助線1" to "補助線8", numbered 0x80000001 to 0x80000008.
std::vector<std::unique_ptr<CDR2D_Layer>> CreateDefaultGuideLayers();
