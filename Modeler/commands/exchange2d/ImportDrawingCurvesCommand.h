// The drawing curves import (30080): a drawing file's lines, circles, arcs, ellipses, elliptic arcs, polylines and
// free curves become wire curves of the current body on the current work plane, glued in, all in one history
// node named for the file. The 3D document's overlay holds the drawing while it is converted.
#pragma once

#include "AfxString.h"
#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"

#include <map>
#include <vector>

class C2DArc;
class C2DCircle;
class C2DDataBase;
class C2DEllipse;
class C2DEllipseArc;
class C2DLayerDataBase;
class C2DLine;
class C2DPolyline;
class CObList;

// Reads the drawing file's layers and elements into the overlay through the bounded record readers: the stream
// "Contents" of a compound file, or a plain file. FALSE with the message that names the file when it cannot be
// opened, is no drawing file or is damaged; the overlay then keeps what it held.
BOOL ReadDrawingIntoOverlay(const char* path, C2DDataBase& elements, C2DLayerDataBase& layers, CString& error);
BOOL ReadPlainDrawingIntoOverlay(const char* path, C2DDataBase& elements, C2DLayerDataBase& layers, CString& error);

// The kernel texts of the overlay's curves: decimals for coordinates and radii, lengths not above the tolerance
// count as none.
class CDrawingCurveTexts {
public:
    CDrawingCurveTexts(int decimals, double tolerance) : m_nDecimals(decimals), m_dTolerance(tolerance) {}

    // One text per curve in list order, groups walked in place, each list closed by "$getbd2 $glucv1".
    int ConvertOverlayToKernelText(CObList& list, std::vector<CString>& texts) const;
    // 1 with the text, 0 for a shape that is skipped.
    int ConvertLine(const C2DLine& line, CString& text) const;
    int ConvertCircle(const C2DCircle& circle, CString& text) const;
    int ConvertArc(const C2DArc& arc, CString& text) const;
    int ConvertEllipse(const C2DEllipse& ellipse, CString& text) const;
    int ConvertEllipseArc(const C2DEllipseArc& arc, CString& text) const;
    int ConvertPolyline(const C2DPolyline& polyline, CString& text) const;

private:
    CString Number(double value) const;
    CString Point(double x, double y) const;

    int m_nDecimals;
    double m_dTolerance;
};

class CImportDrawingCurvesCommand : public CModelCommand {
public:
    explicit CImportDrawingCurvesCommand(int id = 30080);
    ~CImportDrawingCurvesCommand() override;

    int GetContextMenuRow() override { return 5; }
    int LoadSettings() override;
    void OnKernelError() override;
    int OnCommand() override;

    int GetDecimals() const { return m_nDecimals; }
    double GetTolerance() const { return m_dTolerance; }

    // The import of the file into the current body; the file is known.
    void ImportFile(const CString& path);

private:
    int m_nDecimals = 2;
    double m_dTolerance = 0.0;
};

void RegisterDrawingExchangeCommands(std::map<int, CommandCreator>& classes);
