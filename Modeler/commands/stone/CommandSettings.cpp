/*
 * Moves a command's settings between the registry and the caller's variables, choosing the
 * registry call by the pointer type each table entry holds. The table holds pointers, so reading
 * fills the caller's variables directly and they must outlive the call.
 */
#include "CommandSettings.h"

#include "Registry.h"

void ReadCommandSettings(const CString& key, std::initializer_list<CommandSetting> settings)
{
    CRegistry registry;
    for (const CommandSetting& setting : settings) {
        // get_if returns a pointer to the stored pointer, so one dereference gives the variable's
        // address for reading, and writing needs two.
        if (int* const* value = std::get_if<int*>(&setting.value)) registry.ReadInt(key.c_str(), setting.name, *value);
        else if (double* const* number = std::get_if<double*>(&setting.value)) registry.ReadDouble(key.c_str(), setting.name, *number);
        else registry.ReadString(key.c_str(), setting.name, std::get<CString*>(setting.value));
    }
}

void WriteCommandSettings(const CString& key, std::initializer_list<CommandSetting> settings)
{
    CRegistry registry;
    for (const CommandSetting& setting : settings) {
        if (int* const* value = std::get_if<int*>(&setting.value)) registry.WriteInt(key.c_str(), setting.name, **value);
        else if (double* const* number = std::get_if<double*>(&setting.value)) registry.WriteDouble(key.c_str(), setting.name, **number);
        else registry.WriteString(key.c_str(), setting.name, std::get<CString*>(setting.value)->c_str());
    }
}
