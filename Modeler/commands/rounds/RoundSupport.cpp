/*
 * Holds what the edge rounding commands have in common: storing and editing their values, writing
 * them as kernel text, reporting errors and marking the edges that carry round data. The values
 * travel in a RoundValues, filled from the registry or the panel and read by RoundValuePiece.
 * RoundMarks remembers which edges it has shown, so that a redraw can add just the new ones.
 */
#include "commands/RoundSupport.h"

#include "framework/CommandHost.h"
#include "panels/DlgEdgeRound.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Registry.h"
#include "Resources.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr int kTemporaryDrawings = 768;
constexpr const char* kSizeKeys[4] = {"Size 1", "Size 2", "Size 3", "Size 4"};

// A law over the edge parameter from the first value at 0 to the second at 1.
CString Law(double start, double end)
{
    // A size going from 2 to 5 is written as the parameters 0 and 1 followed by the values 2 and
    // 5.
    return FormatString("[ #W{0} #W{1} ] [ #W{%f} #W{%f} ] $WW2g ", start, end);
}

// Edges carrying round data, in the colour the kernel shows round information in, drawn wide over the edge itself.
constexpr int kRoundMark[3] = {3, 1, 3};
constexpr int kEdgeType = 5;

// The edges (body, edge) of the current model's live bodies that carry round data.
std::vector<std::pair<int, int>> EdgesWithRoundData()
{
    // Bodies and edges are visited in ascending number, which leaves the list sorted.
    // RoundMarks::Draw needs that order for its set operations.
    std::vector<std::pair<int, int>> edges;
    const int model = rbMCurrent();
    for (int body = 1; body <= rbMBodyNumber(model); ++body) {
        if (rbBInStatus(body) != 1) continue;
        for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
            if (rbEStatus(body, edge) == 1 && rbERound(body, edge) != 0) edges.emplace_back(body, edge);
    }
    return edges;
}

}  // namespace

void ReadRoundValues(const CString& key, RoundValues& values)
{
    CRegistry registry;
    registry.ReadInt(key.c_str(), "Type", &values.type);
    for (int i = 0; i < 4; ++i) registry.ReadDouble(key.c_str(), kSizeKeys[i], &values.size[i]);
    registry.ReadInt(key.c_str(), "Mode", &values.mode);
    registry.ReadInt(key.c_str(), "Overflow", &values.overflow);
    // The type selects a table row when the command text is built, so a stored value outside 0 to
    // 3 falls back to 0.
    if (values.type < 0 || values.type > 3) values.type = 0;
}

void WriteRoundValues(const CString& key, const RoundValues& values)
{
    CRegistry registry;
    registry.WriteInt(key.c_str(), "Type", values.type);
    for (int i = 0; i < 4; ++i) registry.WriteDouble(key.c_str(), kSizeKeys[i], values.size[i]);
    registry.WriteInt(key.c_str(), "Mode", values.mode);
    registry.WriteInt(key.c_str(), "Overflow", values.overflow);
}

int RunEdgeRoundPanel(int commandId, RoundValues& values, int* lineOptions)
{
    CDlgEdgeRound panel;
    panel.m_nType = values.type;
    panel.m_nMode = values.mode;
    panel.m_nOverflow = values.overflow;
    for (int i = 0; i < 4; ++i) panel.m_dSize[i] = values.size[i];
    // Callers without a control line pass null, and the panel then keeps its own defaults for
    // these options.
    if (lineOptions)
        for (int i = 0; i < 3; ++i) panel.m_nLineOptions[i] = lineOptions[i];
    const INT_PTR result = panel.DoModalWith(commandId);
    // Nothing is written back unless the panel returns 1, so callers may pass their live values.
    if (result != 1) return int(result);
    values.type = panel.m_nType;
    values.mode = panel.m_nMode;
    values.overflow = panel.m_nOverflow;
    for (int i = 0; i < 4; ++i) values.size[i] = panel.m_dSize[i];
    if (lineOptions)
        for (int i = 0; i < 3; ++i) lineOptions[i] = panel.m_nLineOptions[i];
    return 1;
}

CString RoundValuePiece(const RoundValues& values, const char* beforeWord)
{
    const double* s = values.size;
    // Type 0 sends one size, 1 a law between two, 2 two constant sizes and 3 two laws. Types 2 and
    // 3 always send mode 3, whatever values.mode holds: sizes 1.5 and 2 under type 2 begin with
    // #m{3}, then the two sizes.
    switch (values.type) {
    case 1: return FormatString("#m{%d} ", values.mode) + Law(s[0], s[1]) + beforeWord;
    case 2: return FormatString("#m{3} #r{%f} #r{%f} ", s[0], s[1]) + beforeWord;
    case 3: return "#m{3} " + Law(s[0], s[1]) + Law(s[2], s[3]) + beforeWord;
    default: return FormatString("#m{%d} #r{%f} ", values.mode, s[0]) + beforeWord;
    }
}

CString RoundingErrorMessage(int errorNumber, int commandId)
{
    int id = 22800;
    switch (errorNumber) {
    case 3168: id = 22241; break;
    case 3169: id = 22242; break;
    case 3547:
        // This message has a wording for rounding and one for chamfering, so it is returned
        // directly instead of going through the string resource below. It says that the faces
        // beside the edge meet at 0 or 180 degrees somewhere.
        return commandId == 32700 ? "丸めようとする稜線の両側の面のなす角度が 0 度または 180 度になる点があります。"
                                  : "面取りしようとする稜線の両側の面のなす角度が 0 度または 180 度になる点があります。";
    case 3841: id = 22500; break;
    case 3842: id = 22501; break;
    default: break;
    }
    CString text;
    AfxLoadString(UINT(id), text);
    return text;
}

void ShowRoundingError(ICommandDocument* document, int commandId)
{
    // The number is read before the stack is cleared at the end. Without a document it is 0, which
    // gives the general message.
    const int number = document ? KitErrorNumber(document->GetErrorCode()) : 0;
    MessageBeep(1);
    AfxMessageBox(RoundingErrorMessage(number, commandId).c_str(), MB_OK);
    if (document) document->ClearStack();
}

bool TellUnroundedEdges(bool round)
{
    if (EdgesWithRoundData().empty()) return false;
    MessageBeep(1);
    AfxMessageBox(round ? "丸めを実行出来なかった稜線があります。" : "面取りを実行出来なかった稜線があります。", MB_OK);
    return true;
}

void EraseRoundMarks()
{
    if (dr_Erase) dr_Erase(kTemporaryDrawings, 0, 0, 0);
}

void RoundMarks::Draw()
{
    const int model = rbMCurrent();
    const std::vector<std::pair<int, int>> edges = EdgesWithRoundData();
    // The old marks can stay only if the model is the same and every edge shown before still
    // carries round data. With (1,2) and (1,5) shown and (2,1) new, only (2,1) is drawn; if (1,5)
    // has gone, everything is erased and drawn again.
    const bool kept =
        m_drawn && model == m_model && std::includes(edges.begin(), edges.end(), m_shown.begin(), m_shown.end());
    std::vector<std::pair<int, int>> added;
    if (kept)
        std::set_difference(edges.begin(), edges.end(), m_shown.begin(), m_shown.end(), std::back_inserter(added));
    else
        EraseRoundMarks();
    m_model = model;
    m_shown = edges;
    m_drawn = true;
    if (!dr_Curve) return;
    for (const auto& [body, edge] : kept ? added : edges) {
        dbCurve curve{};
        // An edge whose curve can't be fetched is skipped, and a fetched curve is freed after
        // drawing.
        if (!rbECurve(body, edge, &curve)) continue;
        dr_Curve(kTemporaryDrawings, 1, &curve, kRoundMark, kEdgeType, body, edge);
        cv_FreeCurve(&curve);
    }
}

void RoundMarks::Forget()
{
    // This erases nothing on screen. The cleared flag makes the next Draw erase and redraw all the
    // marks.
    m_shown.clear();
    m_drawn = false;
}
