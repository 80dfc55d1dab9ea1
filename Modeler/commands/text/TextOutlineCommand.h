// CTextOutlineCommand (32122): a line of text turned into the closed wires of its glyph outlines on a plane the
// user picks, placed by one of nine anchors, turned to a direction and, with "Solid", thickened into plates. The
// outlines come from the glyph path of a memory device context; the kernel builds everything from one text per
// step, all folded into one history step.
#pragma once

#include "Lib/C2DAngle.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <array>

struct POINT;

class CTextOutlineCommand : public CModelCommand {
public:
    explicit CTextOutlineCommand(int id);
    ~CTextOutlineCommand() override;

    int GetKind() override;
    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int AcceptPick(int x, int y, int action) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnParamInput(int code) override;

    // The byte length of the character at pos of the CP932 text: 1 or 2, 0 outside it or at a broken character.
    static int CharByteLength(const std::string& text, int pos);
    // Adds to sum the turn at b from the direction c -> b to b -> a.
    static void AddTurningAngle(const POINT& a, const POINT& b, const POINT& c, double& sum);

    CString m_strText;
    CString m_strFace;
    double m_dHeight = 15.0;
    double m_dWidth = 7.5;
    double m_dThick = 15.15;
    int m_nBold = 0;
    int m_nItalic = 0;
    int m_nSolid = 1;
    int m_nPosition = 4;

protected:
    void ShowTextDialog();
    void BeginDirectionStep();
    void DefineTextPlane();
    void CancelTextPlane();
    bool IsVerticalFace() const;
    // The record's last point, the cursor point while it has none.
    CCoord PickedPoint(const CPickArgument& record) const;
    // The start point less the anchor's fractions of the text's run W and height H along the direction P1 -> P2.
    CCoord AnchoredCorner(const CCoord& p2, CCoord& run, CCoord& up) const;
    // The glyph text of every character; 0 with nothing built for a path point it cannot read.
    int BuildGlyphText(CString& glyphs, double scale);
    int SendTexts(const CString& glyphs, int frame);
    int SolidTexts(CString& text);

    std::array<CPickArgument, 2> m_args;
    int m_nWeight = 400;
    C2DAngle m_angle;
    CCoord m_p1, m_p2, m_origin;
    int m_bTempPlane = 0;
    std::array<double, 9> m_plane{};
};
