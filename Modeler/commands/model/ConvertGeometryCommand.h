// The conversions of picked bodies, shells or elements to simpler geometry: CConvertLineArcCommand (31038) adds
// or converts the lines and arcs of edges, CConvertPlaneQuadCommand (31039) the planes and quadric surfaces of
// faces; the kinds, modes and geometry codes from their panel at the start, kept in the settings. While 31038
// runs the lines and arcs of the model are marked.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CConvertGeometryCommand : public CModelCommand {
public:
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int ToggleParamSheet() override;

    CString CommandText();

    int m_bFirst = 1;
    int m_bSecond = 1;
    int m_nFirstMode = 1;
    int m_nSecondMode = 1;
    int m_nFirstGeometry = 2;
    int m_nSecondGeometry = 2;

    struct Kinds {
        const char* first;        // "Line" or "Plane"
        const char* second;       // "Arc" or "Quad"
        int modes;                // the allowed pick modes
        int fallback;
        int elementMode;          // the pick mode of single elements
        int elementKind;
        int elementFilter;
        int elementPrompt;
        const char* bodyPiece;    // the conversion from a body and a shell to the elements
        const char* shellPiece;
    };

protected:
    CConvertGeometryCommand(int id, const Kinds& kinds);
    ~CConvertGeometryCommand() override;

    // The panel on the six values; 1 on OK.
    virtual int RunPanel() = 0;

    const Kinds& m_kinds;

private:
    void AskElements();

    CPickArgument m_elements;
};

class CConvertLineArcCommand : public CConvertGeometryCommand {
public:
    explicit CConvertLineArcCommand(int id = 31038);

    void ResetArguments() override;
    void OnCancel() override;

protected:
    int RunPanel() override;

private:
    void MarkEdges(bool convertible);
};

class CConvertPlaneQuadCommand : public CConvertGeometryCommand {
public:
    explicit CConvertPlaneQuadCommand(int id = 31039);

protected:
    int RunPanel() override;
};
