#include "window/DialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString PlanDialogFolder(const QString& planPath) {
    if (!planPath.isEmpty()) {
        const QFileInfo plan(planPath);
        if (plan.absoluteDir().exists()) return plan.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}
