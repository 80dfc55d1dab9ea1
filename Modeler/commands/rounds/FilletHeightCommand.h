// CFilletHeightCommand (32728): rounds the edges along a face, or along a strip of faces, so that the round reaches
// a typed height: the faces are picked (a strip continues across the faces' opposite edges and may end in a
// triangle), for a single face also its side edge; the two edges beside each face's side edge get round data of
// two laws (the height down the side, half the side edge across the face), and the model is rounded at once.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <vector>

class CFilletHeightCommand : public CModelCommand {
public:
    explicit CFilletHeightCommand(int id);
    ~CFilletHeightCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;

    // The data texts of the picked faces and the rounding run; empty when no face gives a side edge.
    std::vector<CString> RoundTexts() const;

    double m_dHeight = 0.0;

private:
    struct Pair {
        int edge;
        int vertex;
    };
    static std::vector<Pair> LoopPairs(int body, int loop);
    // The two data texts of the face's edges beside its side edge k.
    void AddFaceTexts(int body, const std::vector<Pair>& loop, int k, std::vector<CString>& texts) const;
    // Whether the last face continues the strip across the face before it.
    bool ContinuesStrip() const;
    void TakeBackLastFace();
    void TakeBackEdge();
    bool EdgeOnFace() const;

    CPickArgument m_faces;
    CPickArgument m_edge;
};
