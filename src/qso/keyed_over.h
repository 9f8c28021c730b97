#pragma once
// The learner's keyed over as an operator reads it, tolerant of what operators do: prosigns
// keyed as one sign or as letters, words sent twice, the usual abbreviations (TKS for TNX, NM
// for NAME, 5NN for 599, cut numbers), "AGN?" and a partial call with "?" ("PY3?"). Calls are
// taken exactly as keyed: a call with one wrong letter is another call.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::qso {

struct KeyedOver {
    // Every word in its usual form, repeats dropped ("TKS" as "TNX", "(" as "KN").
    std::vector<std::string> words;
    bool cq = false;
    // "AGN?", "RPT", "QRZ?", a lone "?": the other side is asked to send again.
    bool asksRepeat = false;
    // The fragment before (or after) a "?" that is not a whole word: "PY3" of "PY3?".
    std::optional<std::string> partial;
    // The callsigns, in keyed order.
    std::vector<std::string> calls;
    // The call right after "DE": who is sending.
    std::optional<std::string> senderCall;
    // "599" (a "5NN" reads as "599").
    std::optional<std::string> report;
    // The number after the report in a contest exchange ("5NN 001" or "5NN TT1": 1).
    std::optional<int> serial;
    std::optional<std::string> name;
    std::optional<std::string> city;
    // "73", "SK", "TU", "GB" or "CUL": the other side is being seen off.
    bool closing = false;

    bool empty() const { return words.empty(); }
};

// Reads the decoded text of one over ("PY3XYZ DE PY2ABC K"; KN may come as "(" and AR as
// "+", as the decoder gives them).
KeyedOver readOver(std::string_view decoded);

// Whether the text keyed so far ends an over: its last word, followed by a word space, is one
// that hands the band over (K, KN, BK, AR or SK).
bool endsOver(std::string_view decodedSoFar);

// The learner's call among the over's calls: the one after "DE", else the last that is not
// `otherCall`.
std::optional<std::string> learnerCallIn(const KeyedOver& over, std::string_view otherCall);

} // namespace ritmora::qso
