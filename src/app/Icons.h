#pragma once
// The program's tool and button pictures, drawn by code so they stay crisp
// and consistent. Names: see Icons.cpp.
#include <QIcon>
#include <QPixmap>

QPixmap AppPixmap(const QString& name, int width = 16, int height = 16);
QIcon AppIcon(const QString& name, int width = 16, int height = 16);
