#pragma once
// Autosave: a changed plan is written, about two seconds after the last
// change, to a recovery file of this window in the user's data folder. A
// save, a discard or a clean end removes it; a file whose window is gone
// (the program was killed) is offered back at the next start.
//
// Each window keeps its own file and holds a lock beside it while it lives,
// so two running windows never take each other's file for a crashed one.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <string>

class PlanRecovery : public QObject {
public:
    // text gives the plan file text of the window's plan at the moment.
    explicit PlanRecovery(std::function<std::string()> text, QObject* parent = nullptr);
    ~PlanRecovery() override;

    // The plan changed: write it once the changes pause.
    void Changed();
    // The plan is saved or given up: no recovery file any more.
    void Discard();
    // Recovery files left behind by windows that no longer run, newest first.
    static QStringList Orphans();
    // Removes a recovery file that was offered (restored or declined).
    static void Remove(const QString& path);
    static QString Folder();
    QString Path() const { return path; }

private:
    void Write();
    void WaitForWriting();

    std::function<std::string()> text;
    QTimer timer;
    QString path;
    std::unique_ptr<QLockFile> lock;
    std::future<void> writing;
};
