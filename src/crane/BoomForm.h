#pragma once
// What the crane holder needs from the main window. The window implements it;
// tests implement it with a few strings, so the boom geometry is tested
// without widgets.
#include <string>

enum class FormEdit {
    MainBoomLength,
    MainBoomAngle,
    ExtensionLength,
    ExtensionAngle,
    Outrigger,
    RotateAxle,
    RotationHeight,
};

class cBoomForm {
public:
    virtual ~cBoomForm() = default;
    virtual std::string EditText(FormEdit edit) const = 0;
    virtual void SetEditText(FormEdit edit, const std::string& text) = 0;
    // Radius and radius height of the information panel.
    virtual void SetInfoTexts(const std::string& radius, const std::string& radiusHeight) = 0;
    // 0 metric, 1 imperial.
    virtual int UnitMode() const = 0;
};
