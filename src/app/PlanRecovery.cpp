#include "app/PlanRecovery.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr int kPauseMs = 2000;

QString LockOf(const QString& planPath) { return planPath.left(planPath.size() - 7) + QStringLiteral(".lock"); }

}  // namespace

QString PlanRecovery::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

PlanRecovery::PlanRecovery(std::function<std::string()> text, QObject* parent)
    : QObject(parent), text(std::move(text)) {
    timer.setSingleShot(true);
    timer.setInterval(kPauseMs);
    connect(&timer, &QTimer::timeout, this, [this] { Write(); });
}

PlanRecovery::~PlanRecovery() { Discard(); }

void PlanRecovery::Changed() { timer.start(); }

void PlanRecovery::Write() {
    if (path.isEmpty()) {
        if (!QDir().mkpath(Folder())) return;
        path = Folder() + QStringLiteral("/plan-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
               QStringLiteral(".vvplan");
        lock = std::make_unique<QLockFile>(LockOf(path));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            lock.reset();
            path.clear();
            return;
        }
    }
    // The text is taken now, on the window's thread; the disk gets it on
    // another, so a slow disk never holds up the window.
    WaitForWriting();
    auto bytes = std::make_shared<std::string>(text());
    const QString target = path;
    writing = std::async(std::launch::async, [bytes, target] {
        QSaveFile file(target);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes->data(), static_cast<qint64>(bytes->size()));
            file.commit();
        }
    });
}

void PlanRecovery::WaitForWriting() {
    if (writing.valid()) writing.wait();
}

void PlanRecovery::Discard() {
    timer.stop();
    WaitForWriting();
    if (path.isEmpty()) return;
    QFile::remove(path);
    lock.reset();  // unlocks and removes the lock file
    path.clear();
}

QStringList PlanRecovery::Orphans() {
    QStringList found;
    const QFileInfoList files =
        QDir(Folder()).entryInfoList({QStringLiteral("plan-*.vvplan")}, QDir::Files, QDir::Time);
    for (const QFileInfo& info : files) {
        // A lock still held belongs to a running window; a lock whose
        // process is gone is stale and taken over.
        QLockFile probe(LockOf(info.filePath()));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0)) {
            probe.unlock();
            found << info.filePath();
        }
    }
    return found;
}

void PlanRecovery::Remove(const QString& path) {
    QFile::remove(path);
    QFile::remove(LockOf(path));
}
