// CPartPlaceFileCommand (32810): a fixed part file (".wjf", older ".q3f") chosen in the open dialog is read
// into a kernel model of its own, and its body is copied into the current model at every picked point, its
// placement frame through the point with the axes of the work frame; the work frame stays current. Older parts come 30.3 times larger
// with "Q3d scale"; parts of a folder named with "外柵" get group 1 on every shell; with the keep-body
// switch off the part's shells are merged into the current body and the part's body deleted. The read model is deleted when the command
// ends.
#pragma once

#include "CommandFactory.h"
#include "ModelCommand.h"
#include "PartPlacement.h"
#include "PickArgument.h"

class CPartPlaceFileCommand : public CModelCommand {
public:
    explicit CPartPlaceFileCommand(int id = 32810);
    ~CPartPlaceFileCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // Places the part at the picked point; the send's result.
    int Execute() override;
    void OnCancel() override;
    int GetContextMenuRow() override;
    // Context item 39301 toggles the keep-body switch; the menu checks it while the part will be merged (the
    // check value 0).
    int OnExecute() override;
    int GetExecuteCheck() override;
    int GetExecuteCaption() override;

    // Reads the part into a model of its own; false, after telling the user, when it holds no body.
    bool ReadPart(const CString& path);
    const CString& GetPartPath() const { return m_strPath; }
    int GetPartModel() const { return m_part.model; }
    int m_bKeepBody;

protected:
    // The part file chosen in the open dialog; empty when cancelled.
    virtual CString AskPartFile();

    CPickArgument m_point;
    CString m_strPath;
    ReadPartModel m_part;
};

// The kernel text that places the read part (from the file at path) at the point's text in the current model
// and frame.
CString FixedPartPlacementText(const ReadPartModel& part, const CString& path, const CString& point, int keepBody);
