#include "state/settings_json.h"

namespace ritmora::state {

Json settingsToJson(const Settings& s) {
    Json j = Json::object();
    j["keyerWpm"] = jsonNumber(s.keyerWpm);
    j["listenWpm"] = jsonNumber(s.listenWpm);
    j["effectiveWpm"] = jsonNumber(s.effectiveWpm);
    j["toneHz"] = jsonNumber(s.toneHz);
    j["volume"] = jsonNumber(s.volume);
    j["mode"] = s.mode;
    j["swapPaddles"] = s.swapPaddles;
    j["dotKey"] = s.dotKey;
    j["dashKey"] = s.dashKey;
    j["charGapUnits"] = jsonNumber(s.charGapUnits);
    j["wordGapUnits"] = jsonNumber(s.wordGapUnits);
    j["kochLesson"] = s.kochLesson;
    j["groupSize"] = s.groupSize;
    j["groupCount"] = s.groupCount;
    j["myCall"] = s.myCall;
    j["name"] = s.name;
    j["onboarded"] = s.onboarded;
    j["unlockAll"] = s.unlockAll;
    j["examOpen"] = s.examOpen;
    j["autoAdvance"] = s.autoAdvance;
    j["shareUsage"] = s.shareUsage;
    j["shareRanking"] = s.shareRanking;
    return j;
}

Settings settingsFromJson(const Json& j, const Settings& d) {
    if (!j.is_object())
        return d;
    Settings s;
    s.keyerWpm = readNumber(j, "keyerWpm", d.keyerWpm);
    s.listenWpm = readNumber(j, "listenWpm", d.listenWpm);
    s.effectiveWpm = readNumber(j, "effectiveWpm", d.effectiveWpm);
    s.toneHz = readNumber(j, "toneHz", d.toneHz);
    s.volume = readNumber(j, "volume", d.volume);
    s.mode = readString(j, "mode", d.mode);
    s.swapPaddles = readBool(j, "swapPaddles", d.swapPaddles);
    s.dotKey = readString(j, "dotKey", d.dotKey);
    s.dashKey = readString(j, "dashKey", d.dashKey);
    s.charGapUnits = readNumber(j, "charGapUnits", d.charGapUnits);
    s.wordGapUnits = readNumber(j, "wordGapUnits", d.wordGapUnits);
    s.kochLesson = readInt(j, "kochLesson", d.kochLesson);
    s.groupSize = readInt(j, "groupSize", d.groupSize);
    s.groupCount = readInt(j, "groupCount", d.groupCount);
    s.myCall = readString(j, "myCall", d.myCall);
    s.name = readString(j, "name", d.name);
    s.onboarded = readBool(j, "onboarded", d.onboarded);
    s.unlockAll = readBool(j, "unlockAll", d.unlockAll);
    s.examOpen = readBool(j, "examOpen", d.examOpen);
    s.autoAdvance = readBool(j, "autoAdvance", d.autoAdvance);
    s.shareUsage = readBool(j, "shareUsage", d.shareUsage);
    s.shareRanking = readBool(j, "shareRanking", d.shareRanking);
    return s;
}

} // namespace ritmora::state
