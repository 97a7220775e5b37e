// The crane holder and the boom geometry behind the information panel.
#include "crane/Ccranes.h"

#include "platform/Util.h"
#include "platform/NumberText.h"

cCranes::cCranes(int unitMode) : crane(std::make_unique<cKran>(unitMode)) { crane->SetUnitMode(unitMode); }

cCranes::~cCranes() = default;

void cCranes::AttachForm(cBoomForm* form) { ownerForm = form; }

void cCranes::UpdateBoomGeometry() {
    if (!ownerForm) return;
    auto read = [this](FormEdit edit) {
        return static_cast<float>(NumberText::StrToFloatDef(ownerForm->EditText(edit), 0));
    };
    const float L = read(FormEdit::MainBoomLength);
    const float A = read(FormEdit::MainBoomAngle);
    const float E = read(FormEdit::ExtensionLength);
    const float B = read(FormEdit::ExtensionAngle);
    const float k = static_cast<float>(crane->unitFactor);

    // Single precision throughout, as the drawing and the panel expect; the
    // stored points are widened afterwards.
    const float px = -(crane->rotateAxle) * k;
    const float py = crane->rotationHeight * k;
    const float mx = px + L * CosDeg(A);
    const float my = py + L * SinDeg(A);
    const float tx = mx + E * CosDeg(A - B);
    const float ty = my + E * SinDeg(A - B);

    boomPivot = {px, py};
    mainBoomTip = {mx, my};
    extensionBase[0] = mainBoomTip;
    extensionBase[1] = mainBoomTip;
    extensionTip = {tx, ty};

    ownerForm->SetInfoTexts(NumberText::FormatFloat("0.0#", tx), NumberText::FormatFloat("0.0#", ty));
}
