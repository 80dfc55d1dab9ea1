// CScreenEnvironment: the mapping between world coordinates (the drawing's units, y up), sheet
// millimetres (world / drawing scale), device pixels (y down; whole in the Screen conversions,
// doubles in the DScreen ones) and user coordinates, and the state a drawing pass hands from
// entity to entity.
//
// With s the drawing scale, RX and RY the ratios, (ox, oy) the world origin and h the screen
// height: screen x = (wx - ox) / (RX s), screen y = h - (wy - oy) / (RY s), rounded halves away
// from zero in the whole-pixel forms; lengths use RX alone. User coordinates of the plain forms
// are world coordinates; those of the forms ending in 2 are (world - user origin) * user scale.
// Angles pass unchanged, but for the Screen forms, which correct them (CDAngle).
#pragma once

#include "AfxTypes.h"
#include "DAngle.h"
#include "DOffset.h"
#include "DPoint.h"
#include "DRect.h"
#include "Object.h"
#include "Ratio.h"

class CDC;

class CScreenEnvironment : public CObject {
public:
    CScreenEnvironment();
    // Copy every field but the angle and the current pen and fill colours, so that restoring a
    // saved environment keeps the colours a drawing pass set.
    CScreenEnvironment(const CScreenEnvironment& other);
    CScreenEnvironment& operator=(const CScreenEnvironment& other);

    // The screen height from the screen rectangle, and the world rectangle the screen shows.
    void MakeupClipRegion();

    CRatio& Ratio() { return m_Ratio; }
    const CRatio& cRatio() const { return m_Ratio; }
    double& RatioX() { return m_Ratio.X; }
    double cRatioX() const { return m_Ratio.X; }
    double& RatioY() { return m_Ratio.Y; }
    double cRatioY() const { return m_Ratio.Y; }

    // ---- points
    CDPoint WorldToDScreen(const CDPoint& p) const;
    CDPoint WorldToDScreen(double x, double y) const;
    CPoint WorldToScreen(const CDPoint& p) const;
    CPoint WorldToScreen(double x, double y) const;
    CDPoint DScreenToWorld(const CDPoint& q) const;
    CDPoint DScreenToWorld(double x, double y) const;
    CDPoint ScreenToWorld(const CPoint& q) const;
    CDPoint ScreenToWorld(int x, int y) const;
    CDPoint WorldToUser(const CDPoint& p) const { return p; }
    CDPoint UserToWorld(const CDPoint& p) const { return p; }
    CPoint UserToScreen(const CDPoint& p) const { return WorldToScreen(p); }
    CDPoint ScreenToUser(const CPoint& q) const { return ScreenToWorld(q); }
    CDPoint WorldToUser2(const CDPoint& p) const;
    CDPoint UserToWorld2(const CDPoint& p) const;
    CPoint UserToScreen2(const CDPoint& p) const { return WorldToScreen(UserToWorld2(p)); }
    CDPoint ScreenToUser2(const CPoint& q) const { return WorldToUser2(ScreenToWorld(q)); }

    // ---- lengths
    // A whole number of pixels held as a double.
    double WorldToDScreen(double d) const;
    double DScreenToWorld(double d) const;
    int WorldToScreen(double d) const;
    double ScreenToWorld(int n) const;
    double WorldToUser(double d) const { return d; }
    double UserToWorld(double d) const { return d; }
    int UserToScreen(double d) const { return WorldToScreen(d); }
    double ScreenToUser(int n) const { return ScreenToWorld(n); }
    double WorldToUser2(double d) const { return d * m_dUserScale; }
    double UserToWorld2(double d) const { return d / m_dUserScale; }
    int UserToScreen2(double d) const;
    double ScreenToUser2(int n) const;

    // ---- angles
    CDAngle WorldToScreen(const CDAngle& a) const { return CDAngle(a.value); }
    CDAngle ScreenToWorld(const CDAngle& a) const { return CDAngle(a.value); }
    CDAngle WorldToUser(const CDAngle& a) const { return a; }
    CDAngle UserToWorld(const CDAngle& a) const { return a; }
    CDAngle ScreenToUser(const CDAngle& a) const { return a; }
    CDAngle UserToScreen(const CDAngle& a) const { return a; }
    CDAngle WorldToUser2(const CDAngle& a) const { return a; }
    CDAngle UserToWorld2(const CDAngle& a) const { return a; }
    CDAngle ScreenToUser2(const CDAngle& a) const { return a; }
    CDAngle UserToScreen2(const CDAngle& a) const { return a; }

    // ---- rectangles: corner by corner, not reordered
    CRect WorldToScreen(const CDRect& r) const;
    CDRect ScreenToWorld(const CRect& r) const;
    CDRect WorldToDScreen(const CDRect& r) const;
    CDRect DScreenToWorld(const CDRect& r) const;

    // Where drawing code would flush output it batched, and start batching again after an entity:
    // nothing is batched here.
    void FlushPolyPoly(CDC& dc) {}
    void InitPolyPoly() {}

    double m_dScale;            // world units per sheet millimetre
    CRatio m_Ratio;             // sheet millimetres per pixel, in x and in y
    CDOffset m_ptOrigin;        // the world point at screen x 0 on the screen height line
    CDAngle m_Angle;            // kept; not used by the conversions and not copied
    CDRect m_rcView;            // the world rectangle the screen shows
    CRect m_rcScreen;           // the device's rectangle in pixels
    int m_iHeight;              // the y base of the mapping
    double m_dUserScale;        // user units per world unit
    COLORREF m_crKept[3];       // kept for the application
    COLORREF m_crPen;           // the current pen colour of a drawing pass; not copied
    COLORREF m_crBrush;         // the current fill colour of a drawing pass; not copied
    CDOffset m_ptUserOrigin;    // the world point of the user origin
    int m_nTextBatch;           // nonzero: text characters go out in batches
    int m_nSegmentBatch;        // nonzero: continuous lines go to the options' segment batch
    int m_nDrawFlags;           // bit value 8: circles and arcs may be drawn as device ellipses
    int m_nKept[6];             // kept for the application

private:
    void CopyFrom(const CScreenEnvironment& other);
};

// A length on the sheet in world units: times the drawing scale.
double dSheetToWorld(const double& d, const CScreenEnvironment& env);
