#include "app/Unit_info.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "app/WebAddress.h"

TFormInfo::TFormInfo(QWidget* parent) : QDialog(parent) {
    setObjectName("FormInfo");
    setWindowTitle("Info");
    setFixedSize(540, 314);
    bOK = new QPushButton("OK", this);
    bOK->setObjectName("bOK");
    bOK->setGeometry(447, 272, 82, 33);
    connect(bOK, &QPushButton::clicked, this, &TFormInfo::bOKClick);
    Label_Homepage = new QLabel(QString::fromUtf8(WebAddress), this);
    Label_Homepage->setObjectName("Label_Homepage");
    Label_Homepage->setGeometry(100, 280, 300, 16);
}

void TFormInfo::Label_HomepageClick() { QDesktopServices::openUrl(QUrl::fromUserInput(Label_Homepage->text())); }

void TFormInfo::bOKClick() { accept(); }
