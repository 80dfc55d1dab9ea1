/*
 * Defines the solid commands on top of CSolidCommand, each by a shape record, the values to pick,
 * a settings list, a panel and a kernel text. The base class walks through the picks and writes
 * them through the value pointers into the shape; RunSolidPanel hands the same shape to the panel,
 * and SolidText finally reads it. Shapes with a height, apart from the spring, go through
 * HeightForm so that they can be built downwards. The constructors load the settings and the
 * destructors save them, which carries the parameters from one command to the next.
 */
#include "commands/SolidMembers.h"

#include "panels/DlgPolygonPanels.h"
#include "panels/DlgPolyhedron.h"
#include "panels/DlgSolidPanels.h"
#include "panels/DlgSpring.h"
#include "KitCore.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Runs the member's panel and reads which argument groups the user edited.
template <class Panel, class... Arguments>
CSolidCommand::PanelResult Run(Panel& panel, int groups, const char* first, Arguments&&... arguments)
{
    // The text must be in place before the modal call, which does not return until the panel is
    // closed.
    if (first) panel.m_strTypedText = first;
    CSolidCommand::PanelResult result;
    result.result = panel.DoModalWith(std::forward<Arguments>(arguments)...);
    // Group numbers match argument indexes, with the centre as group 0, because RunPanel looks up
    // its arguments by them. The count is therefore one more than the number of values.
    for (int group = 0; group < groups; ++group) result.edited.push_back(panel.IsGroupChanged(group));
    return result;
}

}  // namespace

// Expands to three entries of a braced list, without a trailing comma. Setting is unqualified, so
// the macro works inside members of classes derived from CSolidCommand. The addresses point into
// the shape, which must outlive the list.
#define KIRAVEL_CENTRE_SETTINGS(shape)                                                                          \
    Setting{"Center X", &(shape).centre.x, nullptr, 0.0}, Setting{"Center Y", &(shape).centre.y, nullptr, 0.0}, \
        Setting{"Center Z", &(shape).centre.z, nullptr, 0.0}

// ---- sphere ----------------------------------------------------------------------------------------------------

CSphereCommand::CSphereCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20735, {{ValueKind::Radius, &m_shape.radius, 20736, true}})
{
    // Loading belongs in this body: during the base constructor the Settings override cannot be
    // reached and m_shape is not yet built. The other solids here follow the same pattern.
    CSphereCommand::LoadSettings();
}

CSphereCommand::~CSphereCommand()
{
    // Saving has to happen here, while m_shape still exists and the Settings override is still in
    // force; in the base destructor both would be gone.
    CSphereCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CSphereCommand::Settings()
{
    return {KIRAVEL_CENTRE_SETTINGS(m_shape), {"Radius", &m_shape.radius, nullptr, 0.0}};
}

CSolidCommand::PanelResult CSphereCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                         int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgSphere panel;
    // Two groups: the centre and the radius.
    return Run(panel, 2, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CSphereCommand::SolidText(const CString& placement)
{
    return placement + "#r{" + Real(m_shape.radius) + "} $Sphere ";
}

// ---- cylinder --------------------------------------------------------------------------------------------------

CCylinderCommand::CCylinderCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20737,
                    {{ValueKind::Radius, &m_shape.radius, 20738, true}, {ValueKind::Height, &m_shape.height, 20739, false}})
{
    CCylinderCommand::LoadSettings();
}

CCylinderCommand::~CCylinderCommand()
{
    CCylinderCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CCylinderCommand::Settings()
{
    // The zero defaults are mere starting values. TakeValue refuses a radius or height of zero, so
    // real ones must come from picks or the panel.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape), {"Radius", &m_shape.radius, nullptr, 0.0},
            {"Height", &m_shape.height, nullptr, 0.0}};
}

CSolidCommand::PanelResult CCylinderCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                           int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgCylinder panel;
    return Run(panel, 3, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CCylinderCommand::SolidText(const CString& placement)
{
    // The height is a parameter because HeightForm needs the words once with the signed height and
    // once with its absolute value. The division is fixed at 4, and the shape has no setting for
    // it.
    const auto words = [&](double height) {
        return "#r{" + Real(m_shape.radius) + "} #l{" + Real(height) + "} #j{4} $Cylind ";
    };
    // Both texts are composed before the call, and HeightForm uses one. For a height of -40 that
    // is the second, with #l carrying 40.
    return HeightForm(placement, words(m_shape.height), words(std::fabs(m_shape.height)), m_shape.height);
}

// ---- prism -----------------------------------------------------------------------------------------------------

CPrismCommand::CPrismCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20740,
                    {{ValueKind::PolygonRadius, &m_shape.radius, 20741, true},
                     {ValueKind::Height, &m_shape.height, 20742, false}})
{
    CPrismCommand::LoadSettings();
}

CPrismCommand::~CPrismCommand()
{
    CPrismCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CPrismCommand::Settings()
{
    // The value nTangent is kept beside the shape and not in it. It is saved and handed to the
    // panel but does not appear in the kernel text, which takes the radius as stored.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius", &m_shape.radius, nullptr, 0.0},
            {"Height", &m_shape.height, nullptr, 0.0},
            {"Divide Number", nullptr, &m_shape.divideNumber, 3},
            {"nTangent", nullptr, &m_nTangent, 0}};
}

CSolidCommand::PanelResult CPrismCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                        int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgPrism panel;
    return Run(panel, 3, first, UINT(m_nID), step, m_shape, m_nTangent, m_attr, m_nLayer, picked, pickedLayer,
               reopened, attributesChanged);
}

CString CPrismCommand::SolidText(const CString& placement)
{
    // The radius written here is the one SetValueFrom has already converted, so the text needs no
    // case for an inscribed radius.
    const auto words = [&](double height) {
        return "#r{" + Real(m_shape.radius) + "} #l{" + Real(height) + "} #j{" + Int(m_shape.divideNumber) +
               "} $Prism ";
    };
    return HeightForm(placement, words(m_shape.height), " " + words(std::fabs(m_shape.height)), m_shape.height);
}

// ---- cones -----------------------------------------------------------------------------------------------------

namespace {

// Takes addresses and reads nothing, as it runs before the shape is built. The plain cone has two
// values and so four arguments, the truncated one three and five. The second radius is guided from
// the previous point but still measured from the centre, and the height must stay last.
std::vector<CSolidCommand::ValueArgument> ConeValues(bool truncated, CShape1024A& shape)
{
    using Kind = CSolidCommand::ValueArgument;
    if (!truncated)
        return {Kind{CSolidCommand::ValueKind::Radius, &shape.radius1, 20744, true},
                Kind{CSolidCommand::ValueKind::Height, &shape.height, 20746, false}};
    return {Kind{CSolidCommand::ValueKind::Radius, &shape.radius1, 20744, true},
            Kind{CSolidCommand::ValueKind::Radius, &shape.radius2, 20745, false},
            Kind{CSolidCommand::ValueKind::Height, &shape.height, 20746, false}};
}

}  // namespace

// The id is compared directly because member functions cannot be called before the base class is
// built.
CConeCommand::CConeCommand(int id) : CSolidCommand(id, m_shape, m_shape.centre, 20743, ConeValues(id == 32507, m_shape))
{
    CConeCommand::LoadSettings();
}

CConeCommand::~CConeCommand()
{
    CConeCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CConeCommand::Settings()
{
    // Both radii are stored for either form; the plain cone just leaves Radius2 out of its values
    // and its text.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius1", &m_shape.radius1, nullptr, 0.0},
            {"Radius2", &m_shape.radius2, nullptr, 0.0},
            {"Height", &m_shape.height, nullptr, 0.0},
            {"Divide Number", nullptr, &m_shape.divideNumber, 4}};
}

CSolidCommand::PanelResult CConeCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                       int pickedLayer, int reopened, int& attributesChanged)
{
    // The panel and its group count must match the list from ConeValues: four groups with the
    // second radius, three without. A wrong count would shift or drop the edited flags that
    // RunPanel reads.
    if (Truncated()) {
        CDlgCone3 panel;
        return Run(panel, 4, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
                   attributesChanged);
    }
    CDlgCone1 panel;
    return Run(panel, 3, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CConeCommand::SolidText(const CString& placement)
{
    // The second radius and the final word must change together, since the number of #r entries
    // depends on the word. Radii of 20 and 10 with $Cone3 give two entries in that order, $Cone1
    // gets the first alone.
    const auto words = [&](double height) {
        CString radii = "#r{" + Real(m_shape.radius1) + "} ";
        if (Truncated()) radii += "#r{" + Real(m_shape.radius2) + "} ";
        return radii + "#l{" + Real(height) + "} #j{" + Int(m_shape.divideNumber) + "} " +
               (Truncated() ? "$Cone3 " : "$Cone1 ");
    };
    return HeightForm(placement, words(m_shape.height), " " + words(std::fabs(m_shape.height)), m_shape.height);
}

// ---- pyramids --------------------------------------------------------------------------------------------------

namespace {

// Laid out like the cone's list, but the radii are of the polygon kind, so a pick is converted to
// the corner radius when the inscribed form is chosen. Both radii go through the same conversion
// and stay comparable.
std::vector<CSolidCommand::ValueArgument> PyramidValues(bool truncated, CShape1536& shape)
{
    using Kind = CSolidCommand::ValueArgument;
    if (!truncated)
        return {Kind{CSolidCommand::ValueKind::PolygonRadius, &shape.radius1, 20748, true},
                Kind{CSolidCommand::ValueKind::Height, &shape.height, 20750, false}};
    return {Kind{CSolidCommand::ValueKind::PolygonRadius, &shape.radius1, 20748, true},
            Kind{CSolidCommand::ValueKind::PolygonRadius, &shape.radius2, 20749, false},
            Kind{CSolidCommand::ValueKind::Height, &shape.height, 20750, false}};
}

}  // namespace

// As with the cone, the id decides the number of arguments once, at construction.
CPyramidCommand::CPyramidCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20747, PyramidValues(id == 32509, m_shape))
{
    CPyramidCommand::LoadSettings();
}

CPyramidCommand::~CPyramidCommand()
{
    CPyramidCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CPyramidCommand::Settings()
{
    // The division is the number of sides here and starts at 3, the fewest a polygon can have.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius1", &m_shape.radius1, nullptr, 0.0},
            {"Radius2", &m_shape.radius2, nullptr, 0.0},
            {"Height", &m_shape.height, nullptr, 0.0},
            {"Divide Number", nullptr, &m_shape.divideNumber, 3},
            {"nTangent", nullptr, &m_nTangent, 0}};
}

CSolidCommand::PanelResult CPyramidCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                          int pickedLayer, int reopened, int& attributesChanged)
{
    // Four groups for the centre, two radii and the height; the plain pyramid lacks the second
    // radius and has three.
    if (Truncated()) {
        CDlgPyramid3 panel;
        return Run(panel, 4, first, UINT(m_nID), step, m_shape, m_nTangent, m_attr, m_nLayer, picked, pickedLayer,
                   reopened, attributesChanged);
    }
    CDlgPyramid1 panel;
    return Run(panel, 3, first, UINT(m_nID), step, m_shape, m_nTangent, m_attr, m_nLayer, picked, pickedLayer,
               reopened, attributesChanged);
}

CString CPyramidCommand::SolidText(const CString& placement)
{
    // The order is fixed: radii, height, then the number of sides, followed by the word that uses
    // them.
    const auto words = [&](double height) {
        CString radii = "#r{" + Real(m_shape.radius1) + "} ";
        if (Truncated()) radii += "#r{" + Real(m_shape.radius2) + "} ";
        return radii + "#l{" + Real(height) + "} #j{" + Int(m_shape.divideNumber) + "} " +
               (Truncated() ? "$Pyram3 " : "$Pyram1 ");
    };
    return HeightForm(placement, words(m_shape.height), " " + words(std::fabs(m_shape.height)), m_shape.height);
}

// ---- tube ------------------------------------------------------------------------------------------------------

CTubeCommand::CTubeCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20754,
                    {{ValueKind::Radius, &m_shape.radius1, 20755, true},
                     {ValueKind::Radius, &m_shape.radius2, 20756, false},
                     {ValueKind::Height, &m_shape.height, 20757, false}})
{
    CTubeCommand::LoadSettings();
}

CTubeCommand::~CTubeCommand()
{
    CTubeCommand::SaveSettings();
}

// Compares the two radii when the inner one, argument 2, has been given; the other arguments have
// nothing to compare. TakeValue calls this after storing the value, so both radii are current.
bool CTubeCommand::CheckValue(int argument)
{
    if (argument != 2) return true;
    const double wall = m_shape.radius1 - m_shape.radius2;
    // The first test rules out a wall close to zero, the second a negative one, which fabs alone
    // would let through. With an outer radius of 50, an inner one of 45 leaves a wall of 5 and
    // passes, while 55 gives -5 and is asked for again.
    return std::fabs(wall) > dbEps && wall > 0.0;
}

std::vector<CSolidCommand::Setting> CTubeCommand::Settings()
{
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius1", &m_shape.radius1, nullptr, 0.0},
            {"Radius2", &m_shape.radius2, nullptr, 0.0},
            {"Height", &m_shape.height, nullptr, 0.0},
            {"Divide Number", nullptr, &m_shape.divideNumber, 4}};
}

CSolidCommand::PanelResult CTubeCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                       int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgTube panel;
    // Four groups: the centre, the outer and inner radius, and the height.
    return Run(panel, 4, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CTubeCommand::SolidText(const CString& placement)
{
    // The outer radius goes first and the inner one second, the same order CheckValue assumes.
    const auto words = [&](double height) {
        return "#r{" + Real(m_shape.radius1) + "} #r{" + Real(m_shape.radius2) + "} #l{" + Real(height) + "} #j{" +
               Int(m_shape.divideNumber) + "} $Tube ";
    };
    return HeightForm(placement, words(m_shape.height), " " + words(std::fabs(m_shape.height)), m_shape.height);
}

// ---- torus -----------------------------------------------------------------------------------------------------

CTorusCommand::CTorusCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20751,
                    {{ValueKind::Radius, &m_shape.radius1, 20752, true},
                     {ValueKind::TubeRadius, &m_shape.radius2, 20753, false}})
{
    CTorusCommand::LoadSettings();
}

CTorusCommand::~CTorusCommand()
{
    CTorusCommand::SaveSettings();
}

bool CTorusCommand::CheckValue(int argument)
{
    // The ring radius is accepted on its own, as the tube radius is not known at that point.
    if (argument != 2) return true;
    const double rest = m_shape.radius1 - m_shape.radius2;
    // The tube must be thinner than the ring radius, or the hole would close. For a ring of 50, a
    // pick 110 from the centre gives a tube of 60 and a rest of -10, which is refused; a pick on
    // the centre gives 50 and a rest of 0, refused as well.
    return std::fabs(rest) > dbEps && rest > 0.0;
}

std::vector<CSolidCommand::Setting> CTorusCommand::Settings()
{
    // The two divisions are separate settings and go into the text in this order.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius1", &m_shape.radius1, nullptr, 0.0},
            {"Radius2", &m_shape.radius2, nullptr, 0.0},
            {"Divide Number 1", nullptr, &m_shape.divideNumber1, 4},
            {"Divide Number 2", nullptr, &m_shape.divideNumber2, 4}};
}

CSolidCommand::PanelResult CTorusCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                        int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgTorus panel;
    return Run(panel, 3, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CTorusCommand::SolidText(const CString& placement)
{
    // A torus has no height, so it needs no HeightForm and no turned variant.
    return placement + "#r{" + Real(m_shape.radius1) + "} #r{" + Real(m_shape.radius2) + "} #j{" +
           Int(m_shape.divideNumber1) + "} #j{" + Int(m_shape.divideNumber2) + "} $Torus ";
}

// ---- polyhedron ------------------------------------------------------------------------------------------------

CPolyhedronCommand::CPolyhedronCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 20758, {{ValueKind::Radius, &m_shape.radius, 20759, true}})
{
    CPolyhedronCommand::LoadSettings();
}

CPolyhedronCommand::~CPolyhedronCommand()
{
    CPolyhedronCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CPolyhedronCommand::Settings()
{
    // The division starts at 3 and the Inside flag at 1, which selects the first of the two words
    // in SolidText.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius", &m_shape.radius, nullptr, 0.0},
            {"Divide Number", nullptr, &m_shape.divideNumber, 3},
            {"Inside", nullptr, &m_shape.inside, 1}};
}

CSolidCommand::PanelResult CPolyhedronCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                             int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgPolyhedron panel;
    return Run(panel, 2, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CPolyhedronCommand::SolidText(const CString& placement)
{
    // The flag changes the closing word alone; radius and division are written alike for both. The
    // division goes in as #m here, where the other solids use #j.
    return placement + "#r{" + Real(m_shape.radius) + "} #m{" + Int(m_shape.divideNumber) + "} " +
           (m_shape.inside ? "$Polyhd2 " : "$Polyhd3 ");
}

// ---- spring ----------------------------------------------------------------------------------------------------

CSpringCommand::CSpringCommand(int id)
    : CSolidCommand(id, m_shape, m_shape.centre, 21021,
                    {{ValueKind::Radius, &m_shape.radius, 21022, true}, {ValueKind::Height, &m_shape.height, 21023, false}})
{
    CSpringCommand::LoadSettings();
}

CSpringCommand::~CSpringCommand()
{
    CSpringCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CSpringCommand::Settings()
{
    // Radius and height are the picked values. The section radius, 5 by default, and the remaining
    // entries come from the settings or the panel, as no argument stands for them.
    return {KIRAVEL_CENTRE_SETTINGS(m_shape),
            {"Radius", &m_shape.radius, nullptr, 0.0},
            {"Height", &m_shape.height, nullptr, 0.0},
            {"Section Radius", &m_shape.sectionRadius, nullptr, 5.0},
            {"Divide Number 1", nullptr, &m_shape.divideNumber1, 3},
            {"Divide Number 2", nullptr, &m_shape.divideNumber2, 4},
            {"Rotate Direction", nullptr, &m_shape.rotateDirection, 0},
            {"Vertex Number", nullptr, &m_shape.vertexNumber, 0},
            {"Circle", nullptr, &m_shape.circle, 1}};
}

CSolidCommand::PanelResult CSpringCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                         int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgSpring panel;
    // Three groups suffice, for the centre, radius and height. The panel's other fields have no
    // argument that would need refilling.
    return Run(panel, 3, first, UINT(m_nID), step, m_shape, m_attr, m_nLayer, picked, pickedLayer, reopened,
               attributesChanged);
}

CString CSpringCommand::SolidText(const CString& placement)
{
    // A negative height is built upwards and turned over at the end. The positive value is written
    // back to the record, not just to the text, so the record holds it after this call.
    const bool turn = m_shape.height < 0.0;
    if (turn) m_shape.height = std::fabs(m_shape.height);
    const CCoord& c = m_shape.centre;
    const double r = m_shape.radius, s = m_shape.sectionRadius;
    // The path is shortened by a section radius at either end and raised by one, so that the swept
    // section stays within the height. With a height of 100 and a section radius of 5 the path is
    // 90 long and runs from 5 to 95.
    CString text = placement + "#r{" + Real(r) + "} #l{" + Real(m_shape.height - 2.0 * s) + "} #j{" +
                   Int(m_shape.divideNumber1) + "} #j{" + Int(m_shape.divideNumber2) + "} #m{" +
                   Int(m_shape.rotateDirection) + "} $hlxcv $pop $pop $E2S2 #v{Coord[0,0," + Real(s) + "]} $mvshl";
    // The section is first laid flat around the point one spring radius along X from the centre,
    // as a circle or as a polygon with its corners on that circle.
    if (m_shape.circle) {
        text += " #t{XY[[" + Real(c.x + r) + "," + Real(c.y) + "]]} #r{" + Real(s) + "} #m{0} $circX1 $pop $E2S2";
    } else {
        text += " [ ";
        const int corners = m_shape.vertexNumber;
        // Starting at pi puts the first corner on the side facing the axis. With radius 50,
        // section radius 5 and four corners, the X offsets from the centre are 45, 50, 55 and 50,
        // the Y offsets 0, -5, 0 and 5.
        double angle = std::numbers::pi;
        // With zero corners the loop does not run, so the division in its step is not reached.
        for (int i = 0; i < corners; ++i, angle += 2.0 * std::numbers::pi / corners)
            text += " #c{Coord[" + Real(c.x + r + s * std::cos(angle)) + "," + Real(c.y + s * std::sin(angle)) + ",0]}";
        text += " ] #m{1} $polyln $E2S2";
    }
    text += " #m{1} $laminaX $L2S2";
    // The axis of the quarter turn passes through the section's centre along X, so the turn sets
    // the section upright without shifting that centre. It was drawn at height 0, hence the lift
    // by c.z + s to where the path begins: a centre at Z 20 and a section radius of 5 give 25.
    text += " #d{Line[[" + Real(c.x + r) + "," + Real(c.y) + ",0],[" + Real(c.x + r + 1.0) + "," + Real(c.y) +
            ",0]]} #a{90} #m{1} $rotshl #v{Coord[0,0," + Real(c.z + s) + "]} $mvshl $pop";
    text += " $exch #m{2} $swpfa1 $L2S1";
    // Direction 0 alone gets the extra $revshl; other directions leave the swept result as it is.
    if (m_shape.rotateDirection == 0) text += " $revshl";
    // The same half turn as in HeightForm. It comes last so that it acts on the finished spring
    // and not on the path or the section.
    if (turn) text += placement + " #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl ";
    return text;
}
