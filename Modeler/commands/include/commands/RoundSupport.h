// What the round commands share: their sizes with the edge round panel, the value pieces of their texts, the
// rounding error messages and the erasing of the kernel's round marks.
#pragma once

#include "AfxString.h"
#include "framework/CommandHost.h"

#include <utility>
#include <vector>

class ICommandDocument;

// The sizes of a round or chamfer: "Type" 0 constant, 1 start to end, 2 left and right, 3 all four; the sizes in
// millimetres, the kernel's mode word and the overflow mode word (-1 for none).
struct RoundValues {
    int type = 0;
    double size[4] = {};
    int mode = 2;
    int overflow = -1;
};
// The values under the command's settings key; a stored type outside 0-3 reads as 0, since it would send no value
// piece.
void ReadRoundValues(const CString& key, RoundValues& values);
void WriteRoundValues(const CString& key, const RoundValues& values);
// The edge round panel for the command on the values (and the line options when given); its result, the values
// taken back on OK.
int RunEdgeRoundPanel(int commandId, RoundValues& values, int* lineOptions = nullptr);
// The value piece of the type up to the word: the mode, one or two sizes or laws, then the text between them and the
// word.
CString RoundValuePiece(const RoundValues& values, const char* beforeWord);

// The message of a rounding error number under the command (32700 rounds, any other chamfers).
CString RoundingErrorMessage(int errorNumber, int commandId);
// Beeps, shows the message of the document's kernel error and clears the kernel stack.
void ShowRoundingError(ICommandDocument* document, int commandId);
// Beeps and tells, in the wording of rounds or chamfers, when an edge of the current model still carries round data
// after a rounding run; whether one does.
bool TellUnroundedEdges(bool round);
// Erases the kernel's temporary drawings of the round marks.
void EraseRoundMarks();
// The marks, as kept temporary drawings, of every edge of the current model that carries round data: what the data
// steps stored stays in sight until a rounding run uses it or the command is cancelled.
class RoundMarks {
public:
    // Brings the marks up to date. While every edge marked before still carries data, only the edges that gained
    // data since are drawn over what is shown; otherwise the drawings are erased and every mark drawn again.
    void Draw();
    // The next Draw erases and draws every mark: what is shown may no longer be what was drawn.
    void Forget();

private:
    int m_model = 0;
    std::vector<std::pair<int, int>> m_shown;   // (body, edge), in the order the model lists them
    bool m_drawn = false;
};
