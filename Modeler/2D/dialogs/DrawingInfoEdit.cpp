#include "DrawingInfoEdit.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDlg2DDrawingInfo.h"
#include "2D/CDr2dDoc.h"

#include <cmath>
#include <ctime>
#include <strings.h>

namespace {

bool SameText(const CString& a, const CString& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool SameTexts(const CStringArray& a, const CStringArray& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameText(a[i], b[i])) return false;
    return true;
}

void ValidDateOrToday(int date[3])
{
    if (date[0] >= 1900 && IsCalendarDate(UINT(date[0]), UINT(date[1]), UINT(date[2]))) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    date[0] = local.tm_year + 1900;
    date[1] = local.tm_mon + 1;
    date[2] = local.tm_mday;
}

}  // namespace

BOOL EditDrawingInfo(CDr2dDoc& document)
{
    CDR2D_Kernel& store = document.GetKernel();
    const int numerator = store.GetScaleNumerator();
    const int denominator = store.GetScaleDenominator();
    int first[3];
    int second[3];
    store.GetFirstDate(first);
    store.GetSecondDate(second);
    ValidDateOrToday(first);
    ValidDateOrToday(second);
    AttributePairArray attributes;
    const CStringArray& keys = store.GetAttributeKeys();
    const CStringArray& values = store.GetAttributeValues();
    for (std::size_t i = 0; i < keys.size(); ++i) attributes.push_back({keys[i], i < values.size() ? values[i] : CString()});

    CDlg2DDrawingInfo dialog;
    dialog.SetData(37501, store.GetPathName(), UINT(numerator >= 1 && numerator <= 100 ? numerator : 1),
                   UINT(denominator >= 1 && denominator <= 100000 ? denominator : 1),
                   store.GetPaperCode() >= 0 && store.GetPaperCode() <= 12 ? store.GetPaperCode() : 0,
                   store.GetOrientation() == 1 ? 1 : 0, store.GetPaperWidth(), store.GetPaperHeight(), first, second,
                   store.GetRevisions(), attributes);
    if (dialog.DoModal() != IDOK) return FALSE;

    CString path;
    UINT newNumerator = 0;
    UINT newDenominator = 0;
    int form = 0;
    int direction = 0;
    double width = 0.0;
    double height = 0.0;
    int newFirst[3];
    int newSecond[3];
    CStringArray revisions;
    dialog.GetData(path, newNumerator, newDenominator, form, direction, width, height, newFirst, newSecond, revisions);

    bool changed = false;
    if (!SameText(path, store.GetPathName())) {
        store.SetPathName(path);
        document.SetPathName(path.c_str(), FALSE);
        changed = true;
    }
    if (int(newNumerator) != numerator || int(newDenominator) != denominator) {
        store.SetScale(int(newNumerator), int(newDenominator));
        changed = true;
    }
    if (form != store.GetPaperCode()) store.SetPaperCode(form), changed = true;
    if (direction != store.GetOrientation()) store.SetOrientation(direction), changed = true;
    if (std::fabs(width - store.GetPaperWidth()) > 1e-6) store.SetPaperWidth(width), changed = true;
    if (std::fabs(height - store.GetPaperHeight()) > 1e-6) store.SetPaperHeight(height), changed = true;
    int storedFirst[3];
    int storedSecond[3];
    store.GetFirstDate(storedFirst);
    store.GetSecondDate(storedSecond);
    if (!std::equal(newFirst, newFirst + 3, storedFirst)) store.SetFirstDate(newFirst), changed = true;
    if (!std::equal(newSecond, newSecond + 3, storedSecond)) store.SetSecondDate(newSecond), changed = true;
    if (!SameTexts(revisions, store.GetRevisions())) {
        store.GetRevisions().assign(revisions.begin(), revisions.end());
        changed = true;
    }
    CStringArray newKeys;
    CStringArray newValues;
    for (const AttributePair& pair : attributes) {
        newKeys.push_back(pair.name);
        newValues.push_back(pair.value);
    }
    if (!SameTexts(newKeys, keys) || !SameTexts(newValues, values)) {
        store.GetAttributeKeys().assign(newKeys.begin(), newKeys.end());
        store.GetAttributeValues().assign(newValues.begin(), newValues.end());
        changed = true;
    }
    if (changed) document.SetModifiedFlag(TRUE);
    document.UpdateAllViews(nullptr);
    return TRUE;
}
