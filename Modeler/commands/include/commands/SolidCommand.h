// CSolidCommand: the primitive stone solids placed at a centre and sized by the points after it: block,
// sphere, cylinder, prism, cones, pyramids, tube, torus, polyhedron and spring. Argument 0 is the centre, the point
// arguments after it each give one value of the parameter record (a radius by its distance from the centre, a
// height by its rise above it), and the last argument is the shell the panel arms to take stone attributes
// from. A member describes its values, settings, panel and kernel words; the steps, checks, rubber band, panel
// results, stone-attribute tag and sending are shared.
#pragma once

#include "WinMessages.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "Lib/Primitive.h"
#include "stone/StoneAttr.h"

#include <memory>
#include <vector>

class CSolidCommand : public CModelCommand {
public:
    // How a point argument gives its value.
    enum class ValueKind {
        Radius,        // the distance from the centre
        PolygonRadius, // the distance, divided by cos(180° / sides) while the inscribed-radius option is on
        TubeRadius,    // the distance's difference from the ring radius
        Height,        // the rise above the centre
        Extent,        // twice the offsets along X and Y from the centre: two values, the second in `second`
        Corner,        // the point's X and Y, the second in `second`; sized by its offsets from the centre
    };
    struct ValueArgument {
        ValueKind kind;
        double* value;
        int prompt;
        bool guideAtCentre;   // else at the command's current point
        double* second = nullptr;
    };
    struct Setting {
        const char* name;
        double* real;      // a double setting, or
        int* integer;      // an integer setting
        double byDefault;
    };
    struct PanelResult {
        INT_PTR result = 0;
        std::vector<int> edited;   // per argument: its panel fields were edited
    };

    ~CSolidCommand() override;

    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    int OnCommand() override;
    int ToggleParamSheet() override;
    int OnParamInput(int code) override;
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;

    // Runs the input panel, typed character first when given, and applies its result: 1 when it filled the
    // arguments.
    int RunPanel(const char* first);
    // The kernel text of the solid the parameters describe, without the history label; empty when a name
    // cannot be quoted.
    CString ComposeText();

protected:
    // values: the point arguments after the centre, in step order.
    CSolidCommand(int id, CPrimitive& record, CCoord& centre, int centrePrompt, std::vector<ValueArgument> values);

    virtual std::vector<Setting> Settings() = 0;
    // The member's panel on the record; picked: the picked shell's attributes, when one was picked.
    virtual PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer,
                                      int reopened, int& attributesChanged) = 0;
    // The words between the placement text and the ending.
    virtual CString SolidText(const CString& placement) = 0;
    // A member's own check of the value just taken (beyond the zero check); false fails it.
    virtual bool CheckValue(int argument) { return argument >= 0; }
    // Brings a record that is not described by the values themselves up to date before it is drawn.
    virtual void UpdateRecord() {}
    // The point a typed value gives its argument: the centre moved by a radius in x or by a height in z.
    virtual CCoord TypedPoint(int argument) const;
    // The sides of a polygonal member and whether its radius is inscribed.
    virtual int PolygonSides() const { return 0; }
    virtual int InscribedRadius() const { return 0; }

    // The words of a solid with a height: made upwards, or with the absolute height and turned below the centre.
    static CString HeightForm(const CString& placement, const CString& upwards, const CString& downwards,
                              double height);
    static CString Real(double value);
    static CString Int(int value);

    int ValueStep(int argument) const { return argument; }
    int ShellArgument() const { return int(m_args.size()) - 1; }

    void EnterStep(int step);
    // Sets the value (or values) the argument's point gives.
    void SetValueFrom(int argument, const CCoord& point);
    // Takes the value of the argument just given; false when it fails its check.
    bool TakeValue(int argument);
    bool ReadPickedShell(CStoneAttr& attributes, int& layer);

    std::vector<CPickArgument> m_args;
    CPrimitive& m_record;
    CCoord& m_centre;
    int m_nCentrePrompt;
    std::vector<ValueArgument> m_values;
    int m_bTag = 0;
    CStoneAttr m_attr;
    int m_nLayer = 0;
};
