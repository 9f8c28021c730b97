#include "audio/decoder/keyed_text_decoder.h"
#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/keying_timeline.h"

#include <gtest/gtest.h>
#include <string_view>

namespace ritmora::audio {
namespace {

using morse::Element;

KeyerEvent element(char c) {
    return KeyerEvent{KeyerEventType::Element, c == '.' ? Element::Dit : Element::Dah};
}
constexpr KeyerEvent charEnd{KeyerEventType::Char};
constexpr KeyerEvent wordEnd{KeyerEventType::Word};

// Keys one pattern and closes the character; returns what the close gave.
std::optional<DecodedEntry> key(KeyedTextDecoder& d, std::string_view pattern) {
    for (char c : pattern)
        EXPECT_FALSE(d.push(element(c)));
    return d.push(charEnd);
}

TEST(KeyedTextDecoder, DecodesACharacterAndWordSpaces) {
    KeyedTextDecoder d;
    EXPECT_FALSE(d.push(wordEnd)); // a space never starts the output
    d.push(element('.'));
    d.push(element('-'));
    EXPECT_EQ(d.pending(), ".-");
    EXPECT_EQ(d.push(charEnd), (DecodedEntry{"A", ".-", false}));
    EXPECT_EQ(d.pending(), "");
    EXPECT_EQ(d.push(wordEnd), (DecodedEntry{" ", "", false}));
    EXPECT_FALSE(d.push(wordEnd)); // and never doubles
    EXPECT_FALSE(d.push(charEnd)); // nothing pending
    EXPECT_EQ(d.text(), "A ");
}

TEST(KeyedTextDecoder, ErrorSignErasesTheLastCharacterWithItsSpace) {
    for (std::string_view run : {".......", "........", ".........."}) {
        KeyedTextDecoder d;
        key(d, "-.-.");
        key(d, "--.-");
        d.push(wordEnd);
        EXPECT_EQ(d.text(), "CQ ");
        const auto entry = key(d, run);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->ch, "<HH>");
        EXPECT_EQ(entry->pattern, run);
        EXPECT_EQ(d.text(), "C") << run;
    }
    KeyedTextDecoder empty;
    EXPECT_EQ(key(empty, ".......")->ch, "<HH>"); // still returned on an empty output
    EXPECT_TRUE(empty.output().empty());
}

TEST(KeyedTextDecoder, UnknownPatternsAndProsigns) {
    KeyedTextDecoder d;
    EXPECT_EQ(key(d, "......")->ch, "*"); // six dits are not a character
    EXPECT_EQ(key(d, "..--..--")->ch, "*");
    EXPECT_EQ(key(d, "...-.-")->ch, "<SK>");
    EXPECT_EQ(d.text(), "**<SK>");
    d.erase();
    EXPECT_EQ(d.text(), "**");
    d.push(element('-'));
    d.erase(); // the pending pattern stays
    EXPECT_EQ(d.pending(), "-");
    d.clear();
    EXPECT_EQ(d.pending(), "");
    EXPECT_TRUE(d.output().empty());
    d.erase(); // nothing to erase
}

TEST(KeyedTextDecoder, TypedCharacters) {
    KeyedTextDecoder d;
    EXPECT_FALSE(d.type(" ")); // a blank on an empty output adds nothing
    EXPECT_EQ(d.type("a"), (DecodedEntry{"A", ".-", true}));
    EXPECT_FALSE(d.type("ç"));
    EXPECT_FALSE(d.type("ab"));
    EXPECT_EQ(d.type(" "), (DecodedEntry{" ", "", true}));
    EXPECT_FALSE(d.type(" "));
    EXPECT_EQ(d.type("<sk>"), (DecodedEntry{"<SK>", "...-.-", true}));
    key(d, "--.-");
    EXPECT_EQ(d.text(), "A <SK>Q");
}

class ScriptedFeed : public KeyerFeed {
public:
    int resets = 0;
    KeyerListener listener;
    void resetKeyer() override { ++resets; }
    std::function<void()> onKeyer(KeyerListener l) override {
        listener = std::move(l);
        return [this] { listener = nullptr; };
    }
    void send(const KeyerEvent& e) {
        if (listener)
            listener(e);
    }
};

TEST(KeyedTextSession, FeedsTheDecoderForItsLifetime) {
    ScriptedFeed feed;
    int redraws = 0;
    std::vector<std::string> seen;
    {
        KeyedTextSession session(feed, [&] { ++redraws; });
        EXPECT_EQ(feed.resets, 1);
        session.setEntryCallback(
            [&](const DecodedEntry&, const std::string&) { seen.push_back("old"); });
        session.setEntryCallback([&](const DecodedEntry& e, const std::string& text) {
            seen.push_back(e.ch + "|" + text);
        });
        feed.send(element('-'));
        EXPECT_EQ(session.pending(), "-");
        feed.send(element('.'));
        feed.send(charEnd);
        feed.send(wordEnd);
        EXPECT_EQ(redraws, 4);
        EXPECT_EQ(seen, (std::vector<std::string>{"N|N", " |N "}));
        EXPECT_FALSE(session.type("ç"));
        EXPECT_EQ(redraws, 4); // nothing typed, nothing to redraw
        EXPECT_TRUE(session.type("e"));
        session.erase();
        EXPECT_EQ(session.text(), "N ");
        session.clear();
        EXPECT_EQ(session.text(), "");
        EXPECT_EQ(redraws, 7);
    }
    EXPECT_FALSE(feed.listener); // the session ended its subscription
}

// Decoding as keyed: every closed pattern stays as one entry, the error sign included, and a
// word gap adds nothing, so the entries line up one to one with the characters keyed.
TEST(KeyedTextDecoder, AsKeyedKeepsEveryPatternAndAddsNoSpace) {
    struct Case {
        std::string_view pattern;
        std::string_view ch;
    };
    for (const Case c : {Case{".......", "*"}, Case{"........", "<HH>"}, Case{"..........", "*"},
                         Case{"...-.-", "<SK>"}}) {
        KeyedTextDecoder d(DecodeMode::AsKeyed);
        key(d, "-.-.");
        EXPECT_FALSE(d.push(wordEnd));
        const auto entry = key(d, c.pattern);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->ch, c.ch);
        EXPECT_EQ(entry->pattern, c.pattern);
        ASSERT_EQ(d.output().size(), 2u) << c.pattern;
        EXPECT_EQ(d.output()[0], (DecodedEntry{"C", "-.-.", false}));
        EXPECT_EQ(d.output()[1].ch, c.ch);
    }
}

// Events pushed by the screen (the exam's direct-entry keys) decode like the keyer's own.
TEST(KeyedTextSession, TakesPushedEventsAsTheKeyersInItsMode) {
    ScriptedFeed feed;
    std::vector<std::string> seen;
    KeyedTextSession session(feed, {}, DecodeMode::AsKeyed);
    session.setEntryCallback(
        [&](const DecodedEntry& e, const std::string&) { seen.push_back(e.ch); });
    for (char c : std::string_view("........"))
        session.push(element(c));
    session.push(charEnd);
    feed.send(element('.'));
    feed.send(charEnd);
    feed.send(wordEnd);
    session.push(charEnd); // nothing pending: no entry
    EXPECT_EQ(seen, (std::vector<std::string>{"<HH>", "E"}));
    EXPECT_EQ(session.text(), "<HH>E");
}

TEST(KeyingTimeline, KeepsFifteenSecondsOfTonesAndLabels) {
    KeyingTimeline t;
    t.tone(true, 1000);
    t.keyer(element('.'), 1000);
    t.tone(false, 1100);
    t.keyer(charEnd, 1300);
    EXPECT_EQ(t.labels(), (std::deque<TimelineLabel>{{1300, "E"}}));
    t.keyer(wordEnd, 1600); // spaces are not labelled

    // A tone that began long ago but still sounds is kept.
    t.tone(true, 2000);
    t.tone(true, 20000); // a second "on" without an "off" in between opens a new interval
    ASSERT_EQ(t.tones().size(), 2u);
    EXPECT_EQ(t.tones()[0].start, 2000);
    EXPECT_TRUE(t.labels().empty()); // 1300 is more than 15 s before 20000

    t.tone(false, 21000);
    EXPECT_EQ(t.tones().back(), (ToneInterval{20000, 21000}));
    // The interval from 2000 never got an end of its own, so it counts as sounding.
    EXPECT_EQ(t.tones().front().start, 2000);
}

TEST(KeyingTimeline, AnEndedIntervalLeavesFifteenSecondsLaterAtTheNextTone) {
    KeyingTimeline t;
    t.tone(true, 0);
    t.tone(false, 100);
    t.tone(true, 15100);
    EXPECT_EQ(t.tones().size(), 2u); // exactly 15 s: still there
    t.tone(false, 15101);
    ASSERT_EQ(t.tones().size(), 1u);
    EXPECT_EQ(t.tones().front().start, 15100);
}

TEST(KeyingTimeline, ErrorSignLabelAndDecoderLimit) {
    KeyingTimeline t;
    for (int i = 0; i < 7; ++i)
        t.keyer(element('.'), 10);
    t.keyer(charEnd, 20);
    EXPECT_EQ(t.labels().back().ch, "HH");
    for (int i = 0; i < 101; ++i) {
        t.keyer(element('-'), 30);
        t.keyer(charEnd, 30);
    }
    // 101 entries and nothing pending: the timeline's decoder starts over.
    EXPECT_TRUE(t.timelineDecoder().output().empty());
    EXPECT_EQ(t.labels().size(), 102u);
}

} // namespace
} // namespace ritmora::audio
