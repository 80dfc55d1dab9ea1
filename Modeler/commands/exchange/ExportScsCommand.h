// CExportScsCommand (30056): section files of the picked bodies, one per plane normal to the frame's Z axis every
// interval, written by the kit into a fresh scratch folder inside the target folder and moved over the target
// folder's files of the same names. The scratch folder is removed whatever happens.
#pragma once

#include "ExchangeCommands.h"

class CExportScsCommand : public CBodyExportCommand {
public:
    explicit CExportScsCommand(int id = 30056);
    ~CExportScsCommand() override;

    // 1 when the section files are in the target folder, else 0.
    int Execute() override;

    const CString& GetTargetFolder() const { return m_strFolder; }

protected:
    // The folder panel with the folder, interval and tolerance; OK stores the folder as the "SCS" path.
    bool AskTarget() override;
    // Sends the section text; the send's result.
    virtual int SendSections(const CString& text);

private:
    CString m_strFolder;
    double m_dInterval;
    double m_dTolerance;
    double m_ptOrigin[3] = {0, 0, 0};
};
