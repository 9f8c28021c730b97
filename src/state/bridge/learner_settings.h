#pragma once
// The settings as QML and view models see them: one property per field of the settings'
// field table, read as the field's stored value and written as a one-field patch, and
// `update` for several fields in one change. Interface thread only.

#include "state/bridge/store_observer.h"
#include "state/settings_store.h"

#include <QString>
#include <QVariantMap>

namespace ritmora::state {

// Declares the QML property over the settings field `name` (its stored name). Qt needs each
// property declared by hand; what it reads and writes goes through the field table, so a
// patch, a property and the stored text agree on every field.
#define RITMORA_SETTING(Type, name, setter)                                                        \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY changed)                                    \
public:                                                                                            \
    Type name() const {                                                                            \
        return field(#name).value<Type>();                                                         \
    }                                                                                              \
    void setter(const Type& value) {                                                               \
        update({{QStringLiteral(#name), QVariant(value)}});                                        \
    }

class LearnerSettings : public StoreObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its settings store")
    RITMORA_SETTING(double, keyerWpm, setKeyerWpm)
    RITMORA_SETTING(double, listenWpm, setListenWpm)
    RITMORA_SETTING(double, effectiveWpm, setEffectiveWpm)
    RITMORA_SETTING(double, toneHz, setToneHz)
    RITMORA_SETTING(double, volume, setVolume)
    RITMORA_SETTING(QString, mode, setMode)
    RITMORA_SETTING(bool, swapPaddles, setSwapPaddles)
    RITMORA_SETTING(QString, dotKey, setDotKey)
    RITMORA_SETTING(QString, dashKey, setDashKey)
    RITMORA_SETTING(double, charGapUnits, setCharGapUnits)
    RITMORA_SETTING(double, wordGapUnits, setWordGapUnits)
    RITMORA_SETTING(int, kochLesson, setKochLesson)
    RITMORA_SETTING(int, groupSize, setGroupSize)
    RITMORA_SETTING(int, groupCount, setGroupCount)
    RITMORA_SETTING(QString, myCall, setMyCall)
    RITMORA_SETTING(QString, name, setName)
    RITMORA_SETTING(bool, onboarded, setOnboarded)
    RITMORA_SETTING(bool, unlockAll, setUnlockAll)
    RITMORA_SETTING(bool, examOpen, setExamOpen)
    RITMORA_SETTING(bool, autoAdvance, setAutoAdvance)
    RITMORA_SETTING(bool, shareUsage, setShareUsage)
    RITMORA_SETTING(bool, shareRanking, setShareRanking)
    RITMORA_SETTING(QString, keyer, setKeyer)
    RITMORA_SETTING(bool, bandOn, setBandOn)
    RITMORA_SETTING(double, bandSnrDb, setBandSnrDb)
    RITMORA_SETTING(double, bandQsbDepth, setBandQsbDepth)
    RITMORA_SETTING(double, bandQsbPeriod, setBandQsbPeriod)
    RITMORA_SETTING(bool, bandQrm, setBandQrm)
    RITMORA_SETTING(bool, bandChirp, setBandChirp)

public:
    LearnerSettings(ritmora::state::SettingsStore& store, QObject* parent = nullptr);

    const ritmora::state::Settings& settings() const { return *store_->get(); }
    ritmora::state::SettingsStore& store() const { return *store_; }

    // Several fields in one change, e.g. {listenWpm: 8, effectiveWpm: 8}; unknown names and
    // values of the wrong type are ignored, numbers are kept within their ranges.
    Q_INVOKABLE void update(const QVariantMap& patch);

    // One field by its stored name, as stored (the iambic mode as "A" or "B"); invalid for a
    // name the settings do not have.
    QVariant field(const char* name) const;

private:
    ritmora::state::SettingsStore* store_;
};

#undef RITMORA_SETTING

} // namespace ritmora::state
