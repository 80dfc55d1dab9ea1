// Display highlight words: a list of edges, loops, seams, vertices, points or work frames is drawn highlighted in
// the views, or drawn normally again, through the kit's drawing hook dr_Draw. The model does not change.
#include <vector>

#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitLanguage.h"
#include "KitModel.h"

namespace {

// The drawing hook's entity types.
constexpr int kFrameDrawing = 2;
constexpr int kLoopDrawing = 4;
constexpr int kEdgeDrawing = 5;
constexpr int kVertexDrawing = 6;
constexpr int kSeamDrawing = 8;
constexpr int kPointDrawing = 9;

// Colour index 12 of the display's colour table; line style and width as the element has them.
constexpr int kHighlight[3] = {12, -1, -1};

using ListConversion = int* (*)(void** items, int count, int* body, int* n);
using Existence = int (*)(int body, int entity);
using FrameExistence = int (*)(int frame);

void Highlight(int drawing, int number, int entity)
{
    if (dr_Draw)
        dr_Draw(drawing, number, entity, kHighlight);
}

// A failure of the normal redraw is no failure of the word.
void Redraw(int drawing, int number, int entity)
{
    if (dr_Draw && dr_Draw(drawing, number, entity, nullptr) != 0)
        dbErrCode = 0;
}

// The words run in coordinate mode 1 and give the kit its mode back.
class CoordinateModeOne {
public:
    CoordinateModeOne() : m_previous(rbSetMcMode(1)) {}
    ~CoordinateModeOne() { rbSetMcMode(m_previous); }
    CoordinateModeOne(const CoordinateModeOne&) = delete;
    CoordinateModeOne& operator=(const CoordinateModeOne&) = delete;

private:
    int m_previous;
};

// Without an existence test the word highlights every listed element; with one it redraws those still there.
template <ListConversion convert, int drawing, Existence exists>
int DrawElements(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const CoordinateModeOne mode;
    const auto items = args.Items(0);
    int body = 0, count = 0;
    int* entities = convert(const_cast<void**>(items.data()), static_cast<int>(items.size()), &body, &count);
    if (body && entities && count) {
        for (int i = 0; i < count; ++i) {
            if (exists == nullptr)
                Highlight(drawing, body, entities[i]);
            else if (exists(body, entities[i]) == 1)
                Redraw(drawing, body, entities[i]);
        }
    }
    db_Free(entities);
    return 0;
}

// Frames are drawn by their number, with entity 0. The conversion refuses a frame that is gone, so the redraw
// leaves those out before it.
template <FrameExistence exists>
int DrawFrames(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const CoordinateModeOne mode;
    std::vector<void*> listed;
    for (void* item : args.Items(0))
        if (exists == nullptr || exists(static_cast<const dbElemId*>(item)->body) == 1)
            listed.push_back(item);
    int* owners = nullptr;
    int* frames = nullptr;
    int count = 0;
    agIDtab2Frtab(listed.data(), static_cast<int>(listed.size()), &owners, &frames, &count);
    if (owners && frames && count) {
        for (int i = 0; i < count; ++i) {
            if (exists == nullptr)
                Highlight(kFrameDrawing, frames[i], 0);
            else
                Redraw(kFrameDrawing, frames[i], 0);
        }
    }
    db_Free(owners);
    db_Free(frames);
    return 0;
}

constexpr Existence kHighlighting = nullptr;

constexpr WordCallback kCallbacks[] = {
    {"$DispEdge+", DrawElements<agIDtab2Edtab, kEdgeDrawing, kHighlighting>},
    {"$EdDspDel+", DrawElements<agIDtab2Edtab, kEdgeDrawing, rbEStatus>},
    {"$DispLoop+", DrawElements<agIDtab2Lptab, kLoopDrawing, kHighlighting>},
    {"$LpDspDel+", DrawElements<agIDtab2Lptab, kLoopDrawing, rbLStatus>},
    {"$DispSeam+", DrawElements<agIDtab2Smtab, kSeamDrawing, kHighlighting>},
    {"$SmDspDel+", DrawElements<agIDtab2Smtab, kSeamDrawing, rbSStatus>},
    {"$DispVtx+", DrawElements<agIDtab2Vttab, kVertexDrawing, kHighlighting>},
    {"$VtxDspDel+", DrawElements<agIDtab2Vttab, kVertexDrawing, rbVStatus>},
    {"$DispPnt+", DrawElements<agIDtab2Pttab, kPointDrawing, kHighlighting>},
    {"$PntDspDel+", DrawElements<agIDtab2Pttab, kPointDrawing, rbPStatus>},
    {"$DispFrm+", DrawFrames<nullptr>},
    {"$FrmDspDel+", DrawFrames<rbFInStatus>},
};

}  // namespace

std::span<const WordCallback> HighlightWordCallbacks()
{
    return kCallbacks;
}
