// String resources by id. Each module compiles its string table into its binary and registers it,
// under the name of its resource set ("KORVEN" for the program, "Formcore", "Letterpane", ...),
// through a static registration object:
//
//     static const AfxStringEntry kStrings[] = {{22600, "..."}, {22700, "..."}};
//     static AfxStringTableRegistration s_strings("Formcore", kStrings);
//
// A lookup searches the current set, then the program's, then every other set in registration order.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <initializer_list>
#include <span>

struct AfxStringEntry {
    UINT id;
    const char* text;   // UTF-8
};

// Registers a table for the object's lifetime; several tables may share one set name.
class AfxStringTableRegistration {
public:
    AfxStringTableRegistration(const char* setName, std::span<const AfxStringEntry> entries);
    AfxStringTableRegistration(const char* setName, std::initializer_list<AfxStringEntry> entries);
    ~AfxStringTableRegistration();
    AfxStringTableRegistration(const AfxStringTableRegistration&) = delete;
    AfxStringTableRegistration& operator=(const AfxStringTableRegistration&) = delete;
};

// The program's resource set, current until another is chosen.
constexpr const char* kProgramResourceSet = "KORVEN";

void AfxSetResourceHandle(const char* setName);
CString AfxGetResourceHandle();

// Loads the string id into text; FALSE (text emptied) when no registered set has it.
BOOL AfxLoadString(UINT id, CString& text);
