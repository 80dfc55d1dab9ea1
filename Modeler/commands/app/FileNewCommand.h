// File New: asks how the new work starts (unless the start-up command line is being processed or the
// program runs for a client), then makes the new 3D document with or without its project information,
// or from a stone template, or runs the open dialog. 30000 ends at once.
//
// A stone template is a text (".STR") beside a template model (".WJL") and a site part (".WJP") of the same
// name. A deformed part's model is fitted in the deformation panel and its bodies are brought into the new
// document centred on the origin; a site part is turned and centred in the site panel and gives the new
// document's site its size and outline. Either way the project record takes the site's size and the steps
// become one step of the history; a step the kernel refuses takes the new document back to where it was.
#pragma once

#include "AfxString.h"
#include "panels/DlgPartPreview.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <array>
#include <vector>

class CModelerDoc;
class CModelerView;

// The kind a stone template's text names after "@TYPE@": 0 blank sheet ("白紙"), 1 site ("敷地"),
// 2 deformed part ("変形部材"); -1 for an unreadable file, no type or another text.
int ReadStoneTemplateKind(const CString& path);

// The site outline from the corners of its loop: each corner followed by the mid-point to the next one, the
// last closing back to the first; plan points (x, y) in order.
std::vector<double> SiteOutlineOf(const std::vector<std::array<double, 3>>& corners);

// The project record's first record with its fifth and sixth fields (the site's frontage and depth) replaced by
// the width and depth, the other fields kept in the shared field form; a record of fewer than six fields as it is.
CString ProjectLineWithSiteSize(const CString& line, double width, double depth);

class CFileNewCommand : public CModelCommand, public IPartPreviewOwner {
public:
    explicit CFileNewCommand(int id);
    int OnCommand() override;
    CPickArgument* GetArgument(int index) override;
    // While a template panel runs: step 0 waits for the panel, step 1 for the base point picked in its view.
    // Leaving step 1 with a point moves the template body so that the point becomes its origin.
    void NextStep(unsigned code) override;
    void RestartPicks() override;
    void StartPointPick() override;

private:
    // The project information dialog for the new document, again after each failed template flow;
    // false when the user cancelled it.
    bool RunProjectInformation(CModelerDoc& document, bool fromTemplate);
    // The template chosen and its kind read; true when the new document may stay as it is.
    bool RunTemplateFlow();
    bool RunDeformedPartFlow();
    bool RunSiteFlow();
    // The panel run modally over the template document, shown for the run; true for OK.
    bool RunPanel(CDlgPartPreview& panel);
    // The template document closed without a question; the new document's model current again.
    void ClosePanelDocument(CModelerDoc* document);
    // The site size and outline (none for an empty one), the project record and the history of the new document
    // made one step; false when the kernel refused a text, the new document then back where it was.
    bool FinishTemplate(const CString& firstText, double width, double depth, const std::vector<double>& outline);
    void WriteProjectSiteSize(double width, double depth);
    void StartStep(int step);

    CPickArgument m_args[2];
    CDlgPartPreview* m_pPanel = nullptr;

    CString m_strTemplatePath;
    CString m_strModelPath;
    CString m_strPartPath;
    int m_bViewModeExt = 0;
};
