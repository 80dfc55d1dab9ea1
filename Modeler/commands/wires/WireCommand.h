// CWireCommand: the frame of the commands that draw planar wires on the current work plane. It holds the
// argument records in step order, the prompt routine of a step (active from the second step on, the record
// made current, the prompt pair shown), the entries typed into the keyboard value window (a point, a length, an
// angle, a count), the rubber band drawn through the display list, the kernel text sent with error reporting on,
// and the report of a kernel error from the family's table.
#pragma once

#include "shell/CValueInputWnd.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>
#include <vector>

class CArcPrimitive;
class CPrimitive;

// The message string of each kernel error number a family of wire commands knows.
using WireErrorTable = std::map<int, int>;

namespace WireErrors {
extern const WireErrorTable kPolyline;   // polylines, rectangles and polygons
extern const WireErrorTable kLine;
extern const WireErrorTable kCircle;
extern const WireErrorTable kSpline;
extern const WireErrorTable kArc;
extern const WireErrorTable kEllipse;
// The message of the number in the table; 22800 for a number it does not hold.
int MessageFor(const WireErrorTable& table, int number);
}  // namespace WireErrors

// The input code of an entry confirmed in the keyboard value window.
constexpr int kTypedEntry = CValueInputWnd::kEntryInputCode;

// Records of the wire commands: a point on the work plane, and a list of them.
constexpr int kWirePointKind = 9;

class CWireCommand : public CModelCommand {
public:
    int GetKind() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int OnCommand() override;
    void OnKernelError() override;
    // Points only: a typed point becomes the current record's pick; a number is ignored.
    int OnParamInput(int code) override;

protected:
    // records: point records, single unless the command sets them up otherwise.
    CWireCommand(int id, int records, const WireErrorTable& errors);

    // The prompt routine of a step: inactive at step 0, active from step 1; the record of the step current; the
    // prompt in the value window and the status prompt (by rule prompt + 100) in the main frame's prompt.
    void EnterPrompt(int step, int prompt, int statusPrompt = 0);
    // Sends the text with error reporting on; 1 when the kernel took it.
    int SendWire(const CString& text);

    // The entry typed into the value window, when the code is a typed entry of that kind: a point (millimetres),
    // a number (a length converted from the input unit, or as typed), an angle (degrees typed, radians out), a
    // whole number. An entry of another kind is left as it is: false.
    static bool ReadTypedPoint(int code, CCoord& point);
    static bool ReadTypedValue(int code, double& value, int convert = 1);
    static bool ReadTypedAngle(int code, double& radians);
    static bool ReadTypedCount(int code, int& count);
    // The point becomes the cursor point and the current record's only pick, given by typing: 1.
    int TakeTypedPoint(const CCoord& point);

    // Draws a copy of the figure as the rubber band when the view shows the command's document.
    void DrawBand(CModelerView* view, const CPrimitive& figure);

    CPickArgument& Record(int index) { return m_args[std::size_t(index)]; }
    // The kernel text of the record's picks.
    CString TextOf(int index);
    // The position of the record's last pick.
    CCoord PointOf(int index) const;

    static bool SamePoint(const CCoord& a, const CCoord& b);
    static double Distance(const CCoord& a, const CCoord& b);
    // The band as the full circle of the radius about the centre.
    static void SetCircle(CArcPrimitive& band, const CCoord& centre, double radius);
    static CString PointText(double x, double y);

    std::vector<CPickArgument> m_args;

private:
    const WireErrorTable& m_errors;
};
