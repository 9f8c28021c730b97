#pragma once
// The band conditions panel of the copying screens (`BandConditionsViewModel` in QML): the
// conditions as the learner's settings hold them, the fading depth as a whole percentage,
// the sliders' ranges from the settings' field table, and the words that go with them. Every
// change is written to the settings at once, and reaches the sound from there.
// Interface thread only.

#include "state/bridge/learner_state_bridge.h"
#include "state/bridge/slider_range_row.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drill_widgets {

class BandConditionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)

    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY changed)
    // Whether the panel shows more than its heading and switch. Closed whenever a screen
    // makes the panel, so a beginner's drill is not crowded by it; turning the conditions on
    // opens it, for the choices that follow.
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(int snrDb READ snrDb WRITE setSnrDb NOTIFY changed)
    Q_PROPERTY(int qsbPercent READ qsbPercent WRITE setQsbPercent NOTIFY changed)
    Q_PROPERTY(int qsbPeriod READ qsbPeriod WRITE setQsbPeriod NOTIFY changed)
    Q_PROPERTY(bool qrm READ qrm WRITE setQrm NOTIFY changed)
    Q_PROPERTY(bool chirp READ chirp WRITE setChirp NOTIFY changed)

    Q_PROPERTY(ritmora::state::SliderRangeRow snrRange READ snrRange CONSTANT)
    Q_PROPERTY(ritmora::state::SliderRangeRow qsbRange READ qsbRange CONSTANT)
    Q_PROPERTY(ritmora::state::SliderRangeRow periodRange READ periodRange CONSTANT)

    // "Moderado: o ruído já pede atenção." for the ratio chosen.
    Q_PROPERTY(QString snrHint READ snrHint NOTIFY changed)
    // The whole choice in one line, or that the conditions are off.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // What "Ouvir exemplo" plays through the conditions.
    Q_PROPERTY(QString sampleText READ sampleText CONSTANT)

public:
    explicit BandConditionsViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);

    bool on() const;
    void setOn(bool on);
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    int snrDb() const;
    void setSnrDb(int snrDb);
    int qsbPercent() const;
    void setQsbPercent(int percent);
    int qsbPeriod() const;
    void setQsbPeriod(int seconds);
    bool qrm() const;
    void setQrm(bool qrm);
    bool chirp() const;
    void setChirp(bool chirp);

    state::SliderRangeRow snrRange() const;
    state::SliderRangeRow qsbRange() const;
    state::SliderRangeRow periodRange() const;

    QString snrHint() const;
    QString summary() const;
    QString sampleText() const { return QStringLiteral("CQ CQ DE PY2ZZ PY2ZZ K"); }

    // "+10", "0", "−3": the ratio as the slider shows it.
    Q_INVOKABLE QString snrText(double snrDb) const;

signals:
    void learnerChanged();
    void changed();
    void expandedChanged();

private:
    const state::Settings& settings() const;
    void write(const std::function<void(state::Settings&)>& patch);

    QPointer<state::LearnerStateBridge> learner_;
    bool expanded_ = false;
    QMetaObject::Connection settingsConnection_;
};

} // namespace ritmora::drill_widgets
