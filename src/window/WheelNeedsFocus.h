#pragma once
// The mouse wheel changes a combo box or a spin box that the pointer only
// passes over while the user scrolls a panel: "share on one outrigger" would
// drop from 100 % to 75 % and the ground pressure with it. Installed on the
// application, this filter lets such an input take the wheel only once the
// user has focused it (by click or Tab); until then the wheel goes on to the
// panel that holds it, which scrolls.
#include <QObject>

class WheelNeedsFocus : public QObject {
public:
    explicit WheelNeedsFocus(QObject* parent = nullptr) : QObject(parent) {}

    // Whether a widget is an input that the wheel would change.
    static bool TakesWheel(const QObject* watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
