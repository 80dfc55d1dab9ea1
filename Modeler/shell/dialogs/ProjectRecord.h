// The project folder and its record: the folder name test and the one-record CSV (CP932, fifteen comma-ended
// fields in the shared field form, no line end) that lists the project for the presentation tool.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <string>

class CInfModel;

// The twelve items of the project information, in record order.
extern const char* const kProjectItemNames[12];

// No character of / : , ; * ? < > | " \ in the name, and not "." or "..", nor a name ending in a dot or a blank,
// which would name the folder above or a folder the name does not show.
bool IsAllowedProjectName(const CString& name);
// "model,donor,cemetery,item1,...,item12," with an empty field for a missing item; each field in the shared form.
CString ProjectRecordLine(const CInfModel& information, const CString& modelName);
// <folder>/<folder name>.csv
std::string ProjectRecordFile(const CString& projectFolder);
// The record file replaced whole; FALSE when it cannot be written.
BOOL WriteProjectRecord(const CString& projectFolder, const CString& line);
