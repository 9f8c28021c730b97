#pragma once
// The settings as QML and view models see them: one property per field, each setter one
// updateSettings with that field (listenWpm also lowers a higher effectiveWpm in the same
// change). Interface thread only.

#include "state/bridge/store_observer.h"
#include "state/settings_store.h"

#include <QString>
#include <QVariantMap>

class LearnerSettings : public StoreObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its settings store")
    Q_PROPERTY(double keyerWpm READ keyerWpm WRITE setKeyerWpm NOTIFY changed)
    Q_PROPERTY(double listenWpm READ listenWpm WRITE setListenWpm NOTIFY changed)
    Q_PROPERTY(double effectiveWpm READ effectiveWpm WRITE setEffectiveWpm NOTIFY changed)
    Q_PROPERTY(double toneHz READ toneHz WRITE setToneHz NOTIFY changed)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY changed)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool swapPaddles READ swapPaddles WRITE setSwapPaddles NOTIFY changed)
    Q_PROPERTY(QString dotKey READ dotKey WRITE setDotKey NOTIFY changed)
    Q_PROPERTY(QString dashKey READ dashKey WRITE setDashKey NOTIFY changed)
    Q_PROPERTY(double charGapUnits READ charGapUnits WRITE setCharGapUnits NOTIFY changed)
    Q_PROPERTY(double wordGapUnits READ wordGapUnits WRITE setWordGapUnits NOTIFY changed)
    Q_PROPERTY(int kochLesson READ kochLesson WRITE setKochLesson NOTIFY changed)
    Q_PROPERTY(int groupSize READ groupSize WRITE setGroupSize NOTIFY changed)
    Q_PROPERTY(int groupCount READ groupCount WRITE setGroupCount NOTIFY changed)
    Q_PROPERTY(QString myCall READ myCall WRITE setMyCall NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool onboarded READ onboarded WRITE setOnboarded NOTIFY changed)
    Q_PROPERTY(bool unlockAll READ unlockAll WRITE setUnlockAll NOTIFY changed)
    Q_PROPERTY(bool examOpen READ examOpen WRITE setExamOpen NOTIFY changed)
    Q_PROPERTY(bool autoAdvance READ autoAdvance WRITE setAutoAdvance NOTIFY changed)
    Q_PROPERTY(bool shareUsage READ shareUsage WRITE setShareUsage NOTIFY changed)
    Q_PROPERTY(bool shareRanking READ shareRanking WRITE setShareRanking NOTIFY changed)

public:
    LearnerSettings(ritmora::state::SettingsStore& store, QObject* parent = nullptr);

    const ritmora::state::Settings& settings() const { return *store_->get(); }
    ritmora::state::SettingsStore& store() const { return *store_; }

    // Several fields in one change, e.g. {listenWpm: 8, effectiveWpm: 8}; unknown names and
    // values of the wrong type are ignored.
    Q_INVOKABLE void update(const QVariantMap& patch);

    double keyerWpm() const;
    double listenWpm() const;
    double effectiveWpm() const;
    double toneHz() const;
    double volume() const;
    QString mode() const;
    bool swapPaddles() const;
    QString dotKey() const;
    QString dashKey() const;
    double charGapUnits() const;
    double wordGapUnits() const;
    int kochLesson() const;
    int groupSize() const;
    int groupCount() const;
    QString myCall() const;
    QString name() const;
    bool onboarded() const;
    bool unlockAll() const;
    bool examOpen() const;
    bool autoAdvance() const;
    bool shareUsage() const;
    bool shareRanking() const;

    void setKeyerWpm(double value);
    void setListenWpm(double value);
    void setEffectiveWpm(double value);
    void setToneHz(double value);
    void setVolume(double value);
    void setMode(const QString& value);
    void setSwapPaddles(bool value);
    void setDotKey(const QString& value);
    void setDashKey(const QString& value);
    void setCharGapUnits(double value);
    void setWordGapUnits(double value);
    void setKochLesson(int value);
    void setGroupSize(int value);
    void setGroupCount(int value);
    void setMyCall(const QString& value);
    void setName(const QString& value);
    void setOnboarded(bool value);
    void setUnlockAll(bool value);
    void setExamOpen(bool value);
    void setAutoAdvance(bool value);
    void setShareUsage(bool value);
    void setShareRanking(bool value);

private:
    ritmora::state::SettingsStore* store_;
};
