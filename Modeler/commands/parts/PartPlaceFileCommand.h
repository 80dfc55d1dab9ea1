// CPartPlaceFileCommand (32810): a fixed part file (".wjf", older ".q3f") chosen in the open dialog is read
// into a kernel model of its own, and its body is copied into the current model at every picked point, its
// placement frame through the point with the axes of the work frame; the work frame stays current. Older
// parts come 30.3 times larger with "Q3d scale"; parts of a folder named with "外柵" get group 1 on every
// shell; with the keep-body switch off the part's shells are merged into the current body and the part's
// body deleted. The read model is deleted when the command ends.
#pragma once

#include "PartCommandBase.h"
#include "shell/PartPlacement.h"

class CPartPlaceFileCommand : public CPartInsertBase {
public:
    explicit CPartPlaceFileCommand(int id = 32810);
    ~CPartPlaceFileCommand() override;

    // Places the part at the picked point; the send's result.
    int Execute() override;
    void OnCancel() override;

    int GetPartModel() const { return m_part.model; }

protected:
    // Reads the part into a model of its own; false, after telling the user, when it holds no body.
    bool TakePart(const CString& path) override;

    ReadPartModel m_part;
};

// The kernel text that places the read part (from the file at path) at the point's text in the current model
// and frame.
CString FixedPartPlacementText(const ReadPartModel& part, const CString& path, const CString& point, int keepBody);
