// Plans as documents: new, open, save and save as, the recently used plans,
// undo and redo, the changed marker in the caption, the question before a
// change is lost, and autosave with the offer to recover after a crash.
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include "app/AppSetup.h"
#include "app/PlanFileIO.h"
#include "app/PlanHistory.h"
#include "app/PlanRecovery.h"
#include "app/Settings.h"
#include "app/Unit_planer.h"

namespace {

constexpr int kRecentPlans = 8;
const char* const kRecentKey = "RecentPlans";

QString PlanFilter(const TFormPlaner& w) {
    return QString::fromStdString(w.Lookup("plan.filter")) + QStringLiteral(" (*.vvplan)");
}

}  // namespace

void TFormPlaner::SetUpPlanDocument() {
    History = std::make_unique<PlanHistory>([this](const WindowState& s) { RestoreState(s); });
    Recovery = std::make_unique<PlanRecovery>([this] { return WritePlan(CurrentPlan()); });
    connect(&History->Stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        setWindowModified(!clean);
        if (clean) Recovery->Discard();
    });
    connect(&History->Stack(), &QUndoStack::indexChanged, this, [this] {
        if (!History->Stack().isClean()) Recovery->Changed();
    });
    connect(&History->Stack(), &QUndoStack::canUndoChanged, tbUndo, &QToolButton::setEnabled);
    connect(&History->Stack(), &QUndoStack::canRedoChanged, tbRedo, &QToolButton::setEnabled);
    tbUndo->setEnabled(false);
    tbRedo->setEnabled(false);
    History->Reset(CaptureState());
    UpdateCaption();
    FillRecentPlans();
}

WindowState TFormPlaner::CaptureState() const {
    WindowState state;
    state.plan = CurrentPlan();
    // Zooming and panning are no steps of their own.
    state.plan.view = ViewSetup();
    for (const FormEdit e : {FormEdit::MainBoomLength, FormEdit::MainBoomAngle, FormEdit::ExtensionLength,
                             FormEdit::ExtensionAngle, FormEdit::Outrigger, FormEdit::RotateAxle,
                             FormEdit::RotationHeight})
        state.editTexts.push_back(EditText(e));
    state.savedOutriggerText = SavedOutriggerText;
    // The lift check's texts follow the seven, so a typed lift value comes
    // back as it was typed, too.
    for (std::string& text : LiftFormData.allTexts()) state.editTexts.push_back(std::move(text));
    return state;
}

void TFormPlaner::RestoreState(const WindowState& state) {
    PlanState plan = state.plan;
    plan.view = CurrentPlan().view;
    ShowPlan(plan);
    const FormEdit edits[] = {FormEdit::MainBoomLength, FormEdit::MainBoomAngle, FormEdit::ExtensionLength,
                              FormEdit::ExtensionAngle, FormEdit::Outrigger,     FormEdit::RotateAxle,
                              FormEdit::RotationHeight};
    for (std::size_t i = 0; i < state.editTexts.size() && i < std::size(edits); ++i)
        SetEditText(edits[i], state.editTexts[i]);
    SavedOutriggerText = state.savedOutriggerText;
    if (state.editTexts.size() > std::size(edits))
        LiftFormData.restoreTexts({state.editTexts.begin() + std::size(edits), state.editTexts.end()});
    ShowLiftForm();
    RefreshView();
}

void TFormPlaner::NoteChange() {
    if (!History || History->Restoring()) return;
    History->Record(CaptureState(), TypingChange);
    TypingChange = false;
}

void TFormPlaner::UpdateCaption() {
    const QString name = PlanPath.isEmpty() ? QString::fromStdString(Lookup("plan.untitled"))
                                            : QFileInfo(PlanPath).fileName();
    setWindowTitle(name + QStringLiteral("[*] — ") + QString::fromUtf8(ProgramCaption));
}

QString TFormPlaner::ShownCaption() const {
    QString caption = windowTitle();
    return caption.replace(QStringLiteral("[*]"), isWindowModified() ? QStringLiteral("*") : QString());
}

bool TFormPlaner::MaybeSave() {
    if (!History || History->Stack().isClean()) return true;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ProgramCaption),
                    QString::fromStdString(Lookup("plan.unsaved")),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return tbSavePlanClick();
        case QMessageBox::Discard: Recovery->Discard(); return true;
        default: return false;
    }
}

void TFormPlaner::tbNewPlanClick() {
    if (!MaybeSave()) return;
    PlanState plan;
    plan.unit = Unit == 1 ? DisplayUnit::Imperial : DisplayUnit::Metric;
    plan.lift.thresholds = UserBands;
    ShowPlan(plan);
    PlanPath.clear();
    History->Reset(CaptureState());
    UpdateCaption();
}

void TFormPlaner::tbOpenPlanClick() {
    if (!MaybeSave()) return;
    // The dialogs' titles are the actions' plain names; the keys stay in the
    // tooltips, as a title bar would cut them off.
    const QString path = QFileDialog::getOpenFileName(this, QString::fromStdString(Lookup("plan.open.title")),
                                                      QFileInfo(PlanPath).path(), PlanFilter(*this));
    if (!path.isEmpty()) OpenPlanFile(path);
}

bool TFormPlaner::OpenPlanFile(const QString& path) {
    const PlanReadResult read = ReadPlanFile(path);
    if (!read) {
        QMessageBox::warning(this, QString::fromUtf8(ProgramCaption), QString::fromStdString(read.error));
        return false;
    }
    ShowPlan(*read.plan);
    PlanPath = QFileInfo(path).absoluteFilePath();
    History->Reset(CaptureState());
    Recovery->Discard();
    UpdateCaption();
    RememberRecentPlan(PlanPath);
    return true;
}

bool TFormPlaner::SavePlanTo(const QString& path) {
    QString error;
    if (!WritePlanFile(path, CurrentPlan(), &error)) {
        // The plan stays marked as changed; the old file is untouched.
        QMessageBox::warning(this, QString::fromUtf8(ProgramCaption), error);
        return false;
    }
    PlanPath = QFileInfo(path).absoluteFilePath();
    History->Stack().setClean();
    Recovery->Discard();
    UpdateCaption();
    RememberRecentPlan(PlanPath);
    return true;
}

bool TFormPlaner::tbSavePlanClick() {
    if (PlanPath.isEmpty()) return tbSavePlanAsClick();
    return SavePlanTo(PlanPath);
}

bool TFormPlaner::tbSavePlanAsClick() {
    QString path = QFileDialog::getSaveFileName(this, QString::fromStdString(Lookup("plan.saveas.title")),
                                                PlanPath.isEmpty() ? QStringLiteral("plan.vvplan") : PlanPath,
                                                PlanFilter(*this));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vvplan");
    return SavePlanTo(path);
}

void TFormPlaner::tbUndoClick() { History->Stack().undo(); }

void TFormPlaner::tbRedoClick() { History->Stack().redo(); }

void TFormPlaner::RememberRecentPlan(const QString& path) {
    QSettings settings(StoredSettings::Organisation, StoredSettings::Application);
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentPlans) recent.removeLast();
    settings.setValue(kRecentKey, recent);
    FillRecentPlans();
}

void TFormPlaner::FillRecentPlans() {
    const QSettings settings(StoredSettings::Organisation, StoredSettings::Application);
    QMenu* menu = tbOpenPlan->menu();
    menu->clear();
    for (const QString& path : settings.value(kRecentKey).toStringList()) {
        menu->addAction(QFileInfo(path).fileName(), this, [this, path] {
            if (MaybeSave()) OpenPlanFile(path);
        })->setToolTip(path);
    }
}

void TFormPlaner::OfferRecovery() {
    const QStringList orphans = PlanRecovery::Orphans();
    if (orphans.isEmpty()) return;
    const QString path = orphans.front();
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(ProgramCaption),
                    QString::fromStdString(Lookup("plan.recover")), QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("RecoveryQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes) {
        const PlanReadResult read = ReadPlanFile(path);
        if (read) {
            ShowPlan(*read.plan);
            PlanPath.clear();
            // Restored work is unsaved work: it keeps the changed marker.
            History->Reset(CaptureState());
            History->Stack().resetClean();
            setWindowModified(true);
            Recovery->Changed();
            UpdateCaption();
        }
    }
    for (const QString& orphan : orphans) PlanRecovery::Remove(orphan);
}
