// CPartsList: the stone project of the current model, one per program (g_cPartsList). It holds the
// numbered rows of the parts list, the stone settings and the attribute format lists; the rows are
// built from the model, sorted, numbered, checked and written as the parts-list and estimate files.
#pragma once

#include "stone/StoneAttr.h"
#include "stone/StoneSettings.h"

#include <memory>
#include <vector>

class IStoneDocument;

class CPartsList : public CStoneSettings {
public:
    CString m_strAttrFile;      // the attribute format file
    CString m_strEstFileName;   // the estimate program
    CString m_strEstCsvPath;    // the estimate hand-over file
    CStoneAttrFormat m_attrFormat;
    CString m_strProject;
    double m_dSiteWidth = 0.0;  // in the display unit
    double m_dSiteDepth = 0.0;
    CString m_strUnit;
    std::vector<std::unique_ptr<CStoneAttr>> m_aRows;
    const IStoneDocument* m_pBuiltFor = nullptr;   // only compared

    // The rows of the model's stones. Without force, a rebuild for the same document keeps the rows
    // whose numbers remain (with their drawing values); command 37312 discards every number. Returns 1.
    int Build(IStoneDocument& document, int commandId, int force);
    void ClearRows();
    void Clear() { ClearRows(); }
    void SortByNumber();
    // By body name, then part name, then cut volume descending; rows of bodies no longer in use go.
    void SortRows(IStoneDocument& document);
    // Numbers every row from 1; equal rows of one body and name share a number: by size text, or with
    // byVolume by cut volume, height and width and depth in either order.
    void AutoNumber(int byVolume);
    // 1 when no number is shared by parts of other names or volumes, else 0; first (and second) are the
    // first numbers concerned. At most one message while show is set. With merge, unnumbered rows go,
    // rows of one number fold into one and the rows are ordered by body and number.
    int Check(int show, int merge, int& first, int& second, int commandId);

    // The estimate hand-over file at m_strEstCsvPath: form 0 the parts form, 1 the bodies form.
    int WriteEstimateCsv(int bodiesForm, IStoneDocument& document);
    int WriteHandOverFile(int bodiesForm, IStoneDocument& document) { return WriteEstimateCsv(bodiesForm, document); }
    int WriteFile(int bodiesForm, IStoneDocument& document) { return WriteEstimateCsv(bodiesForm, document); }
    int WritePartsListCsv(const CString& path, IStoneDocument& document);

    // The settings section "Gravset" through the program's settings store.
    void LoadStoneSettings();
    void SaveStoneSettings() const;
};

extern CPartsList g_cPartsList;

// Part numbers 900 to 999 stay out of the checks and the estimate totals.
inline bool IsReservedPartNumber(int number)
{
    return number >= 900 && number <= 999;
}

// Bodies named 土 (soil) or 敷地 (site) hold no stones.
inline bool IsSoilOrSiteName(const std::string& name)
{
    return name == "土" || name == "敷地";
}

// The body number of the row's first shell; 0 for a row without shells.
int GetRowBodyNumber(const CStoneAttr& row);

// Lengths (kind 0), volumes (kind 1) and drawing dimension values (kind 2) as text, by the precision,
// rounding and zero omission of the kind in g_cPartsList.
CString FormatStoneLength(double value, int kind);
// The same with the format given: rounding 0 half up, 1 truncated, 2 up; a precision outside 0..15
// formats as fallbackPrecision.
CString FormatStoneLength(double value, int precision, int rounding, int omitZeros, int fallbackPrecision);
