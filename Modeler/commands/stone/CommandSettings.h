// A command's settings under its key, named integers, doubles and strings read and written as one table.
#pragma once

#include "AfxString.h"

#include <initializer_list>
#include <variant>

struct CommandSetting {
    const char* name;
    std::variant<int*, double*, CString*> value;
};

// A missing setting keeps its value.
void ReadCommandSettings(const CString& key, std::initializer_list<CommandSetting> settings);
void WriteCommandSettings(const CString& key, std::initializer_list<CommandSetting> settings);
