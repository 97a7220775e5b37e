#pragma once
// The about box: logo, version, licence terms and the product's web address.
#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* parent = nullptr);

public slots:
    void Label_HomepageClick();
    void bOKClick();

public:
    QLabel* ImageLogo = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblEdition = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Version = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* lblHomepage = nullptr;
    QLabel* Label_Homepage = nullptr;
    QPushButton* bOK = nullptr;
};
