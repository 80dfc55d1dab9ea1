// An NC program for a machine working in the XY plane, written move by move from curve records: lines become single
// moves, arcs (a full circle too) arc moves of at most a quarter turn each, so that every reader finds their centres
// from the "R" word, other curves straight moves at unit steps of their parameter, or at the fewer steps that keep
// their chords within 0.001 of the curve (a million at most).
// The text is ASCII with CR LF line ends and numbers in "%.3f", whatever the user's locale; an incremental step is
// the difference of the rounded positions, so the steps add up to them.
#pragma once

#include <string>
#include <utility>

#include "FileReplace.h"
#include "KitGeometry.h"

// Replaces the curve by its simplest form: a straight line when it is one, else a curve of degree 1 raised to
// degree 2, and a curve of degree 2 that lies on one circle an arc. False when a conversion fails (the kit's error
// is left); a level-1 warning is cleared.
bool SimplifyCurve(dbCurve* curve);

class NcProgram {
public:
    // Absolute coordinates ("G90") or the differences from the tool position ("G91"). With an output the text goes
    // out through it in pieces as it grows; without one it is all kept for Text().
    explicit NcProgram(bool incremental, AfxFileWriter output = {})
        : m_incremental(incremental), m_output(std::move(output))
    {
    }

    // Appends the moves of an edge's curve, projected onto the XY plane (origin 0, normal +z) and traversed from
    // parameter 1 to 0 when backwards. A curve that projects to a point is skipped; the first curve that does not
    // writes the header. False with the kit's error when the curve cannot be projected or simplified (nothing is
    // written for it).
    bool Add(const dbCurve& curve, bool backwards);

    // The program so far, or what the output has not yet taken: empty while no curve has been written.
    const std::string& Text() const { return m_text; }

    // Sends what the output has not yet taken; false when a write to it failed, now or before.
    bool Flush();

private:
    void WriteHeader(const dbCurve& curve, bool backwards);
    void WriteLine(const dbCurve& curve, bool backwards);
    void WriteArc(const dbCurve& curve, bool backwards);
    // A G02 or G03 move to the point with the radius's "R" word.
    void WriteArcMove(const std::string& word, const double to[3], double radius);
    void WriteSampled(const dbCurve& curve, bool backwards);
    // "X" and "Y" words of a move to the point, those of a coordinate that moves; empty when neither moves.
    std::string MoveWords(const double to[3]) const;
    void MoveTo(const double to[3]);
    // Appends a line, sending the text to the output once it has grown large.
    void Emit(const std::string& line);

    bool m_incremental;
    bool m_started = false;
    double m_tool[3] = {0, 0, 0};
    // The tool's x and y as the program last wrote them, in thousandths.
    double m_written[2] = {0, 0};
    std::string m_text;
    AfxFileWriter m_output;
    bool m_outputFailed = false;
};
