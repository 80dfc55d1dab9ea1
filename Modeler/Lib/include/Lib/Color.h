// CColor: the floating RGBA colour of the 3D side. Channels run nominally from 0 to 1 and are not
// clamped when set.
#pragma once

#include "AfxTypes.h"
#include "Object.h"

class CColor : public CObject {
    DECLARE_SERIAL(CColor)
public:
    CColor() = default;
    CColor(float red, float green, float blue, float alpha);
    // Four byte values 0 to 255, each scaled to 0..1.
    CColor(int red, int green, int blue, int alpha);
    CColor(const CColor& other) : CObject() { Assign(other); }
    CColor& operator=(const CColor& other)
    {
        Assign(other);
        return *this;
    }

    void Assign(const CColor& other);
    void FromDoubles(double red, double green, double blue, double alpha);
    // Four byte values 0 to 255, each scaled to 0..1.
    void FromBytes(int red, int green, int blue, int alpha);
    // Red, green and blue from the low three bytes of a packed colour; alpha 1.
    void FromColorRef(COLORREF color);
    // Each channel clamped to 0..1, times 255, truncated toward zero; alpha is dropped.
    COLORREF ToColorRef() const;

    // Channel 0 red, 1 green, 2 blue; any other index alpha.
    float GetChannel(int index) const;
    float* Channel(int index);
    // Red, green and blue times the factor; alpha unchanged.
    CColor Scaled(float factor) const;

    // 1 when every channel lies within the kernel's length tolerance of the other's.
    int IsEqual(const CColor& other) const;
    int IsDifferent(const CColor& other) const { return !IsEqual(other); }

    // The current OpenGL colour; alpha is not sent.
    void ApplyGL() const;
    void Serialize(CArchive& ar) override;

    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};
