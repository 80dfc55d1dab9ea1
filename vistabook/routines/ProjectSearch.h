// The project search: folders one to three levels below the search root, each kept when the first
// line of its project CSV matches every criterion of the search panel.
#pragma once

#include "AfxString.h"
#include "ProjectRecord.h"

#include <array>
#include <vector>

struct SearchCriteria {
    CString widthFrom, widthTo;
    CString heightFrom, heightTo;
    int unitIndex = 0;   // 尺, 寸, 分, ｍ, cm, mm
    CString donor, cemetery, address, type, material;
    CString costFrom, costTo;
    std::array<CString, 3> created;   // year, month, day
    std::array<CString, 3> updated;
};

struct ProjectHit {
    int index = 0;      // position among all folders visited
    CString folder;     // relative to the search root
};

// Millimetres of one unit of the list.
float UnitFactor(int unitIndex);

// Appends every visible, writable sub-folder (relative to root) in pre-order, down to level 3.
void CollectProjectFolders(int level, const CString& folder, const CString& root, std::vector<CString>& list);

bool MatchRange(const ProjectRow& row, const char* column, const CString& low, const CString& high, float factor);
bool MatchText(const CString& criterion, const std::string& value);
bool MatchYear(const CString& criterion, const std::string& value);
bool MatchNumber(const CString& criterion, const std::string& value);
bool MatchProjectRecord(const SearchCriteria& criteria, const ProjectRow& row);

// The matching folders under AppState().SearchRoot, in enumeration order.
std::vector<ProjectHit> SearchProjectFolders(const SearchCriteria& criteria);
