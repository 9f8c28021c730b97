#include "state/progress_json.h"

#include "state/json_text_writer.h"

namespace ritmora::state {
namespace {

Json charStatsToJson(const CharStats& c) {
    Json j = Json::object();
    j["rxOk"] = c.rxOk;
    j["rxTotal"] = c.rxTotal;
    j["txOk"] = c.txOk;
    j["txTotal"] = c.txTotal;
    Json recent = Json::array();
    for (int r : c.recent)
        recent.push_back(r);
    j["recent"] = std::move(recent);
    return j;
}

CharStats charStatsFromJson(const Json& j) {
    CharStats c;
    c.rxOk = readInt(j, "rxOk", 0);
    c.rxTotal = readInt(j, "rxTotal", 0);
    c.txOk = readInt(j, "txOk", 0);
    c.txTotal = readInt(j, "txTotal", 0);
    if (const Json* recent = fieldOf(j, "recent"); recent && recent->is_array()) {
        for (const Json& r : *recent)
            if (r.is_number())
                c.recent.push_back(r.get<double>() != 0 ? 1 : 0);
    }
    return c;
}

Json itemStatsToJson(const ItemStats& i) {
    Json j = Json::object();
    j["rx"] = i.rx;
    j["tx"] = i.tx;
    j["rxMiss"] = i.rxMiss;
    j["txMiss"] = i.txMiss;
    return j;
}

ItemStats itemStatsFromJson(const Json& j) {
    return {readInt(j, "rx", 0), readInt(j, "tx", 0), readInt(j, "rxMiss", 0),
            readInt(j, "txMiss", 0)};
}

Json sessionToJson(const SessionEntry& s) {
    Json j = Json::object();
    j["date"] = s.date;
    j["kind"] = s.kind;
    j["detail"] = s.detail;
    j["accuracy"] = jsonNumber(s.accuracy);
    j["wpm"] = jsonNumber(s.wpm);
    j["chars"] = s.chars;
    j["seconds"] = s.seconds;
    return j;
}

SessionEntry sessionFromJson(const Json& j) {
    SessionEntry s;
    s.date = readString(j, "date", "");
    s.kind = readString(j, "kind", "");
    s.detail = readString(j, "detail", "");
    s.accuracy = readNumber(j, "accuracy", 0);
    s.wpm = readNumber(j, "wpm", 0);
    s.chars = readInt(j, "chars", 0);
    s.seconds = readInt(j, "seconds", 0);
    return s;
}

} // namespace

Json progressToJson(const ProgressRecord& p) {
    Json j = Json::object();
    Json chars = Json::object();
    for (const auto& [token, stats] : p.chars)
        chars[token] = charStatsToJson(stats);
    j["chars"] = std::move(chars);
    Json items = Json::object();
    for (const auto& [stage, texts] : p.items) {
        Json stageItems = Json::object();
        for (const auto& [text, stats] : texts)
            stageItems[text] = itemStatsToJson(stats);
        items[stage] = std::move(stageItems);
    }
    j["items"] = std::move(items);
    Json sessions = Json::array();
    for (const SessionEntry& s : p.sessions)
        sessions.push_back(sessionToJson(s));
    j["sessions"] = std::move(sessions);
    j["seconds"] = jsonNumber(p.seconds);
    return j;
}

std::string progressToText(const ProgressRecord& p) {
    // Roughly 150 bytes a session and 90 a character: reserve once.
    JsonTextWriter w(256 + 160 * p.sessions.size() + 96 * p.chars.size() + 2048);
    w.beginObject();
    w.key("chars");
    w.beginObject();
    for (const auto& [token, c] : p.chars) {
        w.key(token);
        w.beginObject();
        w.key("rxOk");
        w.value(c.rxOk);
        w.key("rxTotal");
        w.value(c.rxTotal);
        w.key("txOk");
        w.value(c.txOk);
        w.key("txTotal");
        w.value(c.txTotal);
        w.key("recent");
        w.beginArray();
        for (int r : c.recent)
            w.value(r);
        w.endArray();
        w.endObject();
    }
    w.endObject();
    w.key("items");
    w.beginObject();
    for (const auto& [stage, texts] : p.items) {
        w.key(stage);
        w.beginObject();
        for (const auto& [text, i] : texts) {
            w.key(text);
            w.beginObject();
            w.key("rx");
            w.value(i.rx);
            w.key("tx");
            w.value(i.tx);
            w.key("rxMiss");
            w.value(i.rxMiss);
            w.key("txMiss");
            w.value(i.txMiss);
            w.endObject();
        }
        w.endObject();
    }
    w.endObject();
    w.key("sessions");
    w.beginArray();
    for (const SessionEntry& s : p.sessions) {
        w.beginObject();
        w.key("date");
        w.value(s.date);
        w.key("kind");
        w.value(s.kind);
        w.key("detail");
        w.value(s.detail);
        w.key("accuracy");
        w.value(s.accuracy);
        w.key("wpm");
        w.value(s.wpm);
        w.key("chars");
        w.value(s.chars);
        w.key("seconds");
        w.value(s.seconds);
        w.endObject();
    }
    w.endArray();
    w.key("seconds");
    w.value(p.seconds);
    w.endObject();
    return w.take();
}

ProgressRecord progressFromJson(const Json& j, const ProgressRecord& d) {
    if (!j.is_object())
        return d;
    ProgressRecord p;
    if (const Json* chars = fieldOf(j, "chars"); chars && chars->is_object()) {
        for (const auto& [token, stats] : chars->items())
            if (stats.is_object())
                p.chars.emplace(token, charStatsFromJson(stats));
    } else {
        p.chars = d.chars;
    }
    if (const Json* items = fieldOf(j, "items"); items && items->is_object()) {
        for (const auto& [stage, texts] : items->items()) {
            if (!texts.is_object())
                continue;
            auto& stageItems = p.items[stage];
            for (const auto& [text, stats] : texts.items())
                if (stats.is_object())
                    stageItems.emplace(text, itemStatsFromJson(stats));
        }
    } else {
        p.items = d.items;
    }
    if (const Json* sessions = fieldOf(j, "sessions"); sessions && sessions->is_array()) {
        p.sessions.reserve(sessions->size());
        for (const Json& s : *sessions)
            if (s.is_object())
                p.sessions.push_back(sessionFromJson(s));
    } else {
        p.sessions = d.sessions;
    }
    p.seconds = readNumber(j, "seconds", d.seconds);
    return p;
}

} // namespace ritmora::state
