// The window's side of the typed plan: reading the whole plan out of the
// edits, tags and the object list, and showing a plan in them, the way the
// handlers themselves read and write them.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/Unit_planer.h"
#include "geometry/Units.h"
#include "plan/PlanSketch.h"
#include "platform/NumberText.h"
#include "sketch/Cobjectlist.h"

namespace {

// Display units per metre for the unit code of the window (0 metric).
double DisplayPerMetre(int unit) { return unit == 1 ? Units::FeetPerMetre : 1.0; }

// The edit's number as the handlers read it: text that is no number reads 0.
double ReadNumber(const std::string& text) { return NumberText::StrToFloatDef(text, 0); }

// The text an edit shows for a value: the field's own pattern ("0.00"), and
// where that would round away digits the value had when it was typed (a
// plan typed as 39.372 ft), its 15-digit text instead, so a saved plan opens
// with the very texts it was saved with.
std::string EditTextFor(const std::string& pattern, double value) {
    const std::string patterned = NumberText::FormatFloat(pattern, value);
    const std::string full = NumberText::FloatToStr(value);
    return ReadNumber(patterned) == ReadNumber(full) ? patterned : full;
}

}  // namespace

CraneSetup TFormPlaner::CurrentCrane() const {
    const double toMetres = 1.0 / DisplayPerMetre(Unit);
    CraneSetup crane;
    crane.type = cboCraneType->currentIndex();
    crane.mainBoomLength = ReadNumber(EditText(FormEdit::MainBoomLength)) * toMetres;
    crane.mainBoomAngle = ReadNumber(EditText(FormEdit::MainBoomAngle));
    crane.extensionLength = ReadNumber(EditText(FormEdit::ExtensionLength)) * toMetres;
    crane.extensionAngle = ReadNumber(EditText(FormEdit::ExtensionAngle));
    crane.outriggersShown = WithOutriggerTag == 0;
    crane.outriggerSpan =
        ReadNumber(crane.outriggersShown ? EditText(FormEdit::Outrigger) : SavedOutriggerText) * toMetres;
    crane.pivotAxle = ReadNumber(EditText(FormEdit::RotateAxle)) * toMetres;
    crane.pivotHeight = ReadNumber(EditText(FormEdit::RotationHeight)) * toMetres;
    crane.chassis = ChassisOrientationTag;
    return crane;
}

PlanState TFormPlaner::CurrentPlan() const {
    PlanState plan;
    const double toMetres = 1.0 / DisplayPerMetre(Unit);
    plan.unit = Unit == 1 ? DisplayUnit::Imperial : DisplayUnit::Metric;
    plan.crane = CurrentCrane();
    plan.view.span = ViewSpanTag;
    plan.view.offsetX = PlanerCore->ViewOffset.x;
    plan.view.offsetY = PlanerCore->ViewOffset.y;
    plan.view.gridType = PlanerCore->Draw->GridType;
    plan.sketch = SketchFromObjects(PlanerCore->Draw->Objects(), toMetres);
    plan.sheet = Sheet();
    plan.lift = LiftFormData.inputs();
    return plan;
}

void TFormPlaner::ShowPlan(const PlanState& plan) {
    // A figure half drawn or dragged belongs to the sketch being replaced:
    // a polygon still taking corners would grow the new sketch's last one.
    cDraw& draw = *PlanerCore->Draw;
    draw.ShapeInProgress = false;
    draw.DragInProgress = false;
    ShowSizeLabels(false);
    // The unit first: checking its button runs the switch, which relabels
    // the window; every text below is then written in the plan's unit.
    const int unit = plan.unit == DisplayUnit::Imperial ? 1 : 0;
    if (unit != Unit) (unit == 1 ? rbImperial : rbMetric)->setChecked(true);
    const double perMetre = DisplayPerMetre(Unit);
    const CraneSetup& crane = plan.crane;
    {
        const QSignalBlocker block(cboCraneType);
        cboCraneType->setCurrentIndex(crane.type);
    }
    // Writes the type's own pivot into the edits; a plan's pivot overrides it.
    PlanerCore->SelectCraneType(crane.type);
    SetEditText(FormEdit::MainBoomLength, EditTextFor("0.00", crane.mainBoomLength * perMetre));
    SetEditText(FormEdit::MainBoomAngle, EditTextFor("0.0", crane.mainBoomAngle));
    SetEditText(FormEdit::ExtensionLength, EditTextFor("0.00", crane.extensionLength * perMetre));
    SetEditText(FormEdit::ExtensionAngle, EditTextFor("0.0", crane.extensionAngle));
    if (crane.pivotAxle) SetEditText(FormEdit::RotateAxle, EditTextFor("0.00", *crane.pivotAxle * perMetre));
    if (crane.pivotHeight) SetEditText(FormEdit::RotationHeight, EditTextFor("0.00", *crane.pivotHeight * perMetre));
    const std::string span = EditTextFor("0.0", crane.outriggerSpan * perMetre);
    if (crane.outriggersShown) {
        if (WithOutriggerTag == 1) tbWithOutriggerClick();
        SetEditText(FormEdit::Outrigger, span);
    } else {
        if (WithOutriggerTag == 0) tbWithOutriggerClick();
        SavedOutriggerText = span;
    }
    if ((crane.chassis == 90) != (ChassisOrientationTag == 90)) sbChassisOrientationClick();
    ViewSpanTag = plan.view.span;
    PlanerCore->ViewOffset.x = plan.view.offsetX;
    PlanerCore->ViewOffset.y = plan.view.offsetY;
    PlanerCore->Draw->GridType = plan.view.gridType;
    ObjectsFromSketch(PlanerCore->Draw->Objects(), plan.sketch, perMetre);
    SetSheet(plan.sheet);
    LiftFormData.show(plan.lift, LiftUnits());
    ShowLiftForm();
    RefreshView();
    UpdateToolHint();
}
