#include "state/bridge/learner_settings.h"

#include <QJsonDocument>
#include <QJsonObject>

using ritmora::state::Settings;
using ritmora::state::updateSettings;

LearnerSettings::LearnerSettings(ritmora::state::SettingsStore& store, QObject* parent)
    : StoreObserver(parent)
    , store_(&store) {
    watch(store.subscribe([this] { announce(); }));
}

void LearnerSettings::update(const QVariantMap& patch) {
    const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(patch)).toJson();
    const auto json = ritmora::state::Json::parse(text.toStdString(), nullptr, false);
    updateSettings(*store_, json);
}

double LearnerSettings::keyerWpm() const {
    return settings().keyerWpm;
}
double LearnerSettings::listenWpm() const {
    return settings().listenWpm;
}
double LearnerSettings::effectiveWpm() const {
    return settings().effectiveWpm;
}
double LearnerSettings::toneHz() const {
    return settings().toneHz;
}
double LearnerSettings::volume() const {
    return settings().volume;
}
QString LearnerSettings::mode() const {
    return QString::fromStdString(settings().mode);
}
bool LearnerSettings::swapPaddles() const {
    return settings().swapPaddles;
}
QString LearnerSettings::dotKey() const {
    return QString::fromStdString(settings().dotKey);
}
QString LearnerSettings::dashKey() const {
    return QString::fromStdString(settings().dashKey);
}
double LearnerSettings::charGapUnits() const {
    return settings().charGapUnits;
}
double LearnerSettings::wordGapUnits() const {
    return settings().wordGapUnits;
}
int LearnerSettings::kochLesson() const {
    return settings().kochLesson;
}
int LearnerSettings::groupSize() const {
    return settings().groupSize;
}
int LearnerSettings::groupCount() const {
    return settings().groupCount;
}
QString LearnerSettings::myCall() const {
    return QString::fromStdString(settings().myCall);
}
QString LearnerSettings::name() const {
    return QString::fromStdString(settings().name);
}
bool LearnerSettings::onboarded() const {
    return settings().onboarded;
}
bool LearnerSettings::unlockAll() const {
    return settings().unlockAll;
}
bool LearnerSettings::examOpen() const {
    return settings().examOpen;
}
bool LearnerSettings::autoAdvance() const {
    return settings().autoAdvance;
}
bool LearnerSettings::shareUsage() const {
    return settings().shareUsage;
}
bool LearnerSettings::shareRanking() const {
    return settings().shareRanking;
}

void LearnerSettings::setKeyerWpm(double value) {
    updateSettings(*store_, [&](Settings& s) { s.keyerWpm = value; });
}
// The effective speed follows a lower character speed down in the same change.
void LearnerSettings::setListenWpm(double value) {
    ritmora::state::updateListenWpm(*store_, value);
}
void LearnerSettings::setEffectiveWpm(double value) {
    updateSettings(*store_, [&](Settings& s) { s.effectiveWpm = value; });
}
void LearnerSettings::setToneHz(double value) {
    updateSettings(*store_, [&](Settings& s) { s.toneHz = value; });
}
void LearnerSettings::setVolume(double value) {
    updateSettings(*store_, [&](Settings& s) { s.volume = value; });
}
void LearnerSettings::setMode(const QString& value) {
    updateSettings(*store_, [&](Settings& s) { s.mode = value.toStdString(); });
}
void LearnerSettings::setSwapPaddles(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.swapPaddles = value; });
}
void LearnerSettings::setDotKey(const QString& value) {
    updateSettings(*store_, [&](Settings& s) { s.dotKey = value.toStdString(); });
}
void LearnerSettings::setDashKey(const QString& value) {
    updateSettings(*store_, [&](Settings& s) { s.dashKey = value.toStdString(); });
}
void LearnerSettings::setCharGapUnits(double value) {
    updateSettings(*store_, [&](Settings& s) { s.charGapUnits = value; });
}
void LearnerSettings::setWordGapUnits(double value) {
    updateSettings(*store_, [&](Settings& s) { s.wordGapUnits = value; });
}
void LearnerSettings::setKochLesson(int value) {
    updateSettings(*store_, [&](Settings& s) { s.kochLesson = value; });
}
void LearnerSettings::setGroupSize(int value) {
    updateSettings(*store_, [&](Settings& s) { s.groupSize = value; });
}
void LearnerSettings::setGroupCount(int value) {
    updateSettings(*store_, [&](Settings& s) { s.groupCount = value; });
}
void LearnerSettings::setMyCall(const QString& value) {
    updateSettings(*store_, [&](Settings& s) { s.myCall = value.toStdString(); });
}
void LearnerSettings::setName(const QString& value) {
    updateSettings(*store_, [&](Settings& s) { s.name = value.toStdString(); });
}
void LearnerSettings::setOnboarded(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.onboarded = value; });
}
void LearnerSettings::setUnlockAll(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.unlockAll = value; });
}
void LearnerSettings::setExamOpen(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.examOpen = value; });
}
void LearnerSettings::setAutoAdvance(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.autoAdvance = value; });
}
void LearnerSettings::setShareUsage(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.shareUsage = value; });
}
void LearnerSettings::setShareRanking(bool value) {
    updateSettings(*store_, [&](Settings& s) { s.shareRanking = value; });
}
