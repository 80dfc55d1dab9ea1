/*
 * Lists the deformations of a part with their present sizes and lets the user type a new one. Fill
 * measures the distance between two reference faces for each deformation and makes a row of it.
 * Opening a row's edit draws a dimension in the model, and closing it takes the dimension away.
 * Committing turns the change in size into move commands, runs them on the document, cancels them
 * if the solid no longer holds up, and otherwise measures again.
 */
#include "panels/DeformList.h"

#include "Lib/DisplayList.h"
#include "Helper.h"
#include "Lib/Id.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kDeformLabel = "部材変形";
constexpr int kModelQuery = 0;
// The extents of the box are measured this much short, as the kernel's faces lie within it.
constexpr double kExtentShrink = 2e-6;

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// Rows and functions can differ in number, since Fill leaves out what it can't measure. If
// function 0 of three fails, rows 0 and 1 stand for functions 1 and 2. Null means there is no such
// row.
const CDeformFunction* CDeformList::FunctionOfRow(int row) const
{
    if (!m_pFunctions || row < 0 || row >= int(m_rowFunctions.size())) return nullptr;
    return (*m_pFunctions)[std::size_t(m_rowFunctions[std::size_t(row)])].get();
}

// The gap between the face centres is weighted by the first face's normal: a gap of (30, 5, 200)
// with normal (0, 0, 1) gives 200. On FALSE, value is left as it was.
bool CDeformList::MeasureFunction(const CDeformFunction& function, double& value)
{
    if (function.m_aDimension.GetSize() < 2) return false;
    const CId first = function.m_aDimension.GetAt(0);
    const CId second = function.m_aDimension.GetAt(1);
    const ModelCoordinates coordinates;
    if (rbLStatus(first.body, first.entity) != 1 || rbLStatus(second.body, second.entity) != 1) return false;
    double c0[3], c1[3], n[3];
    raLCenter(first.body, first.entity, c0);
    raLCenter(second.body, second.entity, c1);
    rbLNormal(first.body, first.entity, n);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += std::pow((c1[i] - c0[i]) * n[i], 2);
    value = std::sqrt(sum);
    return true;
}

// With a delta of 100 and a magnification of 0.5, a command pointing to (1, 0, 0) moves its shells
// and faces by 50; a mirrored partner supplies the other 50. The text stays empty if no move
// command has members.
CString CDeformList::DeformText(const CDeformFunction& function, double delta)
{
    CString text;
    for (const auto& command : function.m_aCommands) {
        if (command->m_nType != 1) continue;
        const double t = delta * command->m_dMagnification;
        const double v[3] = {t * command->m_vDirection[0], t * command->m_vDirection[1], t * command->m_vDirection[2]};
        for (int i = 0; i < command->m_aShells.GetSize(); ++i) {
            const CId shell = command->m_aShells.GetAt(i);
            text += FormatString("#S{SH[%d,%d]} #v{Coord[%f,%f,%f]} $mvshl $pop ", shell.body, shell.entity, v[0], v[1], v[2]);
        }
        for (int i = 0; i < command->m_aLoops.GetSize(); ++i) {
            const CId face = command->m_aLoops.GetAt(i);
            text += FormatString("#L{LID[%d,%d]} #v{Coord[%f,%f,%f]} #m{0} $mvfa1 $pop ", face.body, face.entity, v[0], v[1],
                                 v[2]);
        }
    }
    return text;
}

CDimension3D CDeformList::MakeDimension(const double first[3], const double second[3], const double normal[3],
                                        const double box[6], const CString& text)
{
    double n[3], c0[3], c1[3];
    for (int i = 0; i < 3; ++i) {
        // Components within the tolerance become exact zeros.
        n[i] = std::fabs(normal[i]) <= dbEps ? 0.0 : normal[i];
        c0[i] = std::fabs(first[i]) <= dbEps ? 0.0 : first[i];
        c1[i] = std::fabs(second[i]) <= dbEps ? 0.0 : second[i];
    }
    const double span[3] = {c1[0] - c0[0], c1[1] - c0[1], c1[2] - c0[2]};
    double along = Dot(span, n);
    // The normal is turned to point from the first face to the second, so the value shown isn't
    // negative.
    if (along < 0.0) {
        for (double& value : n) value = -value;
        along = -along;
    }
    // Across the normal: the axis least along it, made square to it.
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(n[i]) < std::fabs(n[axis])) axis = i;
    // Subtracting the part along n leaves a vector square to it. For n = (0, 0, 1) the axis is x,
    // u is (1, 0, 0) and w below is (0, 1, 0). With a unit normal the smallest component is at
    // most 0.58, so the length can't be zero.
    double u[3] = {-n[axis] * n[0], -n[axis] * n[1], -n[axis] * n[2]};
    u[axis] += 1.0;
    const double length = std::sqrt(Dot(u, u));
    for (double& value : u) value /= length;
    double largest = 0.0;
    for (int i = 0; i < 3; ++i) largest = std::max(largest, box[i + 3] - box[i] - kExtentShrink);
    // The farthest corner of the box along u from the first face's centre.
    double reach = 0.0;
    // Bits 0, 1 and 2 of the corner number choose the high or low side in x, y and z.
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {(corner & 1 ? box[3] : box[0]) - c0[0], (corner & 2 ? box[4] : box[1]) - c0[1],
                             (corner & 4 ? box[5] : box[2]) - c0[2]};
        reach = std::max(reach, Dot(p, u));
    }
    CDimension3D dimension;
    dimension.m_nKind = 1;
    dimension.m_ptFirst = CCoord(c0[0], c0[1], c0[2]);
    // Measured from the first centre along n, not taken from the second centre, which may lie off
    // to the side.
    dimension.m_ptSecond = CCoord(c0[0] + along * n[0], c0[1] + along * n[1], c0[2] + along * n[2]);
    dimension.m_vecDirection = CVector(u[0], u[1], u[2]);
    const double w[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    dimension.m_vecNormal = CVector(w[0], w[1], w[2]);
    // Sizes follow the largest extent: at 1000 the line stands 200 beyond the box and the text is
    // 50 high.
    dimension.m_dOffset = reach + 0.2 * largest;
    dimension.m_dValue = along;
    dimension.m_dLegOffset = 0.0;
    dimension.m_dHeadOffset = 0.035 * largest;
    dimension.m_dArrowSize = 0.05 * largest;
    dimension.m_text.text = text;
    dimension.m_text.height = 0.05 * largest;
    dimension.m_text.width = 0.035 * largest;
    const double middle = dimension.m_dOffset + dimension.m_dHeadOffset;
    dimension.m_ptText = CCoord(c0[0] + along / 2.0 * n[0] + middle * u[0], c0[1] + along / 2.0 * n[1] + middle * u[1],
                                c0[2] + along / 2.0 * n[2] + middle * u[2]);
    dimension.m_vecTextDirection = CVector(u[0], u[1], u[2]);
    dimension.m_vecTextNormal = CVector(w[0], w[1], w[2]);
    return dimension;
}

void CDeformList::Fill()
{
    RemoveDimension();
    DeleteAllItems();
    // Cleared together with the rows, as FunctionOfRow looks rows up here.
    m_rowFunctions.clear();
    if (!m_pFunctions) return;
    for (std::size_t i = 0; i < m_pFunctions->size(); ++i) {
        double value = 0.0;
        if (!MeasureFunction(*(*m_pFunctions)[i], value)) continue;
        g_cSystemSettings.ToDisplayUnit(value);
        const int row = InsertItem(int(m_rowFunctions.size()), (*m_pFunctions)[i]->m_strName.c_str());
        SetItemText(row, 1, FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, value).c_str());
        m_rowFunctions.push_back(int(i));
    }
}

void CDeformList::RemoveDimension()
{
    // The pointer is dropped even when the model can't be reached, so a second call does nothing.
    if (!m_pDimension) return;
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    CModel* model = list ? list->GetModel() : nullptr;
    if (model) model->RemoveItem(list, m_pDimension);
    m_pDimension = nullptr;
    if (m_pView) m_pView->Redraw();
}

void CDeformList::OnEditOpened(int row)
{
    RemoveDimension();
    const CDeformFunction* function = FunctionOfRow(row);
    if (!function) return;
    if (m_pDescription) m_pDescription->SetWindowText(function->m_strComment.c_str());
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    CModel* model = list ? list->GetModel() : nullptr;
    double box[6] = {};
    if (!model || !m_pDoc->QueryModelGeometry(CId(kModelQuery, m_nModelId, 0, 0, 0), box, 1)) return;
    // Both entries exist, because a function with fewer than two faces gets no row.
    const CId first = function->m_aDimension.GetAt(0);
    const CId second = function->m_aDimension.GetAt(1);
    double c0[3], c1[3], n[3];
    {
        const ModelCoordinates coordinates;
        raLCenter(first.body, first.entity, c0);
        raLCenter(second.body, second.entity, c1);
        rbLNormal(first.body, first.entity, n);
    }
    const CDimension3D dimension = MakeDimension(c0, c1, n, box, GetItemText(row, 1));
    m_pDimension = model->AddDimensionFor(list, &dimension);
    if (m_pView) m_pView->Redraw();
}

void CDeformList::OnEditClosing(int)
{
    RemoveDimension();
}

// Both numbers are in display units, and their difference is converted for the model. A size that
// isn't positive, or one equal to the old within the tolerance, changes nothing.
void CDeformList::CommitEdit(int row, const CString& text)
{
    const CDeformFunction* function = FunctionOfRow(row);
    if (!function || !m_pDoc) return;
    const double before = ReadDouble(GetItemText(row, 1));
    const double typed = ReadDouble(text);
    if (typed <= dbEps || std::fabs(typed - before) <= dbEps) return;
    double delta = typed - before;
    g_cSystemSettings.FromDisplayUnit(delta);
    const CString moves = DeformText(*function, delta);
    if (moves.IsEmpty() || !m_pDoc->ExecuteCommand(moves + ";" + kDeformLabel, 1, 0)) return;
    // The test needs the moved model, so it follows the command and a failure is undone by a
    // cancel.
    if (!StillValid(*function)) {
        m_pDoc->ExecuteCommand("$cancel;", 1, 0);
        return;
    }
    // The move may alter other sizes too, so the whole list is measured again.
    Fill();
    if (m_afterChange) m_afterChange();
    if (m_pView) m_pView->Invalidate();
}

// The reference faces and the moved shells and faces must still exist, and the body's shells must
// have a volume other than zero.
bool CDeformList::StillValid(const CDeformFunction& function) const
{
    const ModelCoordinates coordinates;
    for (int i = 0; i < function.m_aDimension.GetSize(); ++i) {
        const CId loop = function.m_aDimension.GetAt(i);
        if (rbLStatus(loop.body, loop.entity) != 1) return false;
    }
    for (const auto& command : function.m_aCommands) {
        if (command->m_nType != 1) continue;
        for (int i = 0; i < command->m_aShells.GetSize(); ++i) {
            const CId shell = command->m_aShells.GetAt(i);
            if (rbSStatus(shell.body, shell.entity) != 1) return false;
        }
        for (int i = 0; i < command->m_aLoops.GetSize(); ++i) {
            const CId face = command->m_aLoops.GetAt(i);
            if (rbLStatus(face.body, face.entity) != 1) return false;
        }
    }
    int count = 0;
    int* shells = rbBShell(m_nBodyId, &count);
    bool solid = true;
    // The flag ends the loop instead of a return, so the array is still freed below.
    for (int i = 0; i < count && solid; ++i) {
        double volumeAndCentre[4] = {};
        raShVolume(m_nBodyId, shells[i], 8, nullptr, volumeAndCentre);
        solid = std::fabs(volumeAndCentre[0]) > dbEps;
    }
    db_Free(shells);
    return solid;
}
