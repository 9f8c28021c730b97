/*
 * Turns the decoder's text into the items an operator would pick out of it. splitWords spells
 * prosign signs as separate words and maps variants to one usual form, withoutRepeats collapses
 * doubled phrases, and readOver then walks the words once, filling a KeyedOver. endsOver uses the
 * same splitting on text still being keyed, and learnerCallIn picks a call from a finished result.
 * The later steps compare against usual forms, so a new variant belongs in usualForms and not in
 * readOver.
 */
#include "qso/keyed_over.h"

#include "qso/call_signs.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace ritmora::qso {

namespace {

// The decoder's signs for prosigns, as the words operators read them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> prosignSigns{{
    {"<SK>", " SK "},
    {"<AS>", " AS "},
    {"<HH>", " "},
    {"(", " KN "},
    {"+", " AR "},
    {"=", " BT "},
}};

// Keys are matched against whole words and applied once, so a replacement isn't looked up again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> usualForms{{
    {"TKS", "TNX"},
    {"THX", "TNX"},
    {"TKU", "TNX"},
    {"FOR", "FER"},
    {"NM", "NAME"},
    {"OP", "NAME"},
    {"NOM", "NAME"},
    {"LOC", "QTH"},
    {"RPRT", "RST"},
    {"AGN", "AGN?"},
    {"RPT", "AGN?"},
    {"RPT?", "AGN?"},
    {"QRZ", "QRZ?"},
    {"HW", "HW?"},
}};

// Words that end a name or a city: the next item of the over begins.
constexpr std::array<std::string_view, 22> itemWords{
    "HW?", "DE", "K",   "KN",  "BK",   "AR", "SK", "73", "NAME", "RST", "UR",
    "TNX", "BT", "QTH", "FER", "CALL", "R",  "ES", "TU", "GM",   "GA",  "GE"};

// An item word stops a name or city and also keeps "NAME?" from being taken as a partial call.
bool isItemWord(std::string_view word) {
    return std::find(itemWords.begin(), itemWords.end(), word) != itemWords.end();
}

std::string usualForm(std::string word) {
    for (const auto& [keyed, usual] : usualForms)
        if (word == keyed)
            return std::string(usual);
    return word;
}

std::vector<std::string> splitWords(std::string_view decoded) {
    std::string spaced(decoded);
    // The spaces around the replacement detach a sign keyed against a word: "PY2ABC(" becomes
    // "PY2ABC" and "KN". The search resumes after the inserted text.
    for (const auto& [sign, word] : prosignSigns) {
        for (std::size_t at = spaced.find(sign); at != std::string::npos;
             at = spaced.find(sign, at + word.size()))
            spaced.replace(at, sign.size(), word);
    }
    std::istringstream in(spaced);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(usualForm(std::move(word)));
    return words;
}

// "JOAO JOAO", "PORTO ALEGRE PORTO ALEGRE", "599 599": one of each.
std::vector<std::string> withoutRepeats(std::vector<std::string> words) {
    // Longer phrases go first: with span 2, "PORTO ALEGRE PORTO ALEGRE" loses its second pair,
    // which a search for single repeated words would miss. After an erase i stays put, so "CQ CQ
    // CQ" shrinks to one "CQ" in two passes.
    for (std::size_t span = 3; span >= 1; --span) {
        for (std::size_t i = 0; i + 2 * span <= words.size();) {
            if (std::equal(words.begin() + long(i), words.begin() + long(i + span),
                           words.begin() + long(i + span)))
                words.erase(words.begin() + long(i + span), words.begin() + long(i + 2 * span));
            else
                ++i;
        }
    }
    return words;
}

// "599", "5NN", "57N": a report, with the cut nines read as nines.
std::optional<std::string> reportOf(std::string_view word) {
    // The first character has to be a real digit from 1 to 5, so a cut nine counts only in the
    // last two places.
    if (word.size() != 3 || word[0] < '1' || word[0] > '5')
        return std::nullopt;
    std::string report(word);
    for (char& c : report) {
        if (c == 'N')
            c = '9';
        // A zero is refused here, so "500" is no report.
        if (c < '1' || c > '9')
            return std::nullopt;
    }
    return report;
}

// "001", "1", "TT1", "1N": the cut numbers of contests (T and O for 0, N for 9, A for 1).
std::optional<int> serialOf(std::string_view word) {
    // Five characters at most keep the number within 99999, which std::stoi can hold in an int.
    if (word.empty() || word.size() > 5)
        return std::nullopt;
    // Digits are collected as text and converted at the end: "TT1" gives "001", then 1, and "1N"
    // gives "19".
    std::string digits;
    bool anyDigit = false;
    for (char c : word) {
        if (c >= '0' && c <= '9') {
            digits += c;
            anyDigit = true;
        } else if (c == 'T' || c == 'O')
            digits += '0';
        else if (c == 'N')
            digits += '9';
        else if (c == 'A')
            digits += '1';
        else
            return std::nullopt;
    }
    // "TU", "NA" and the like are words, not numbers: a cut number keeps a digit somewhere
    // unless it is all T's (a zero).
    if (!anyDigit && digits.find_first_not_of('0') != std::string::npos)
        return std::nullopt;
    return std::stoi(digits);
}

// The words from `from` up to the next item word, joined.
std::optional<std::string> itemAfter(const std::vector<std::string>& words, std::size_t from,
                                     std::size_t most) {
    // The item ends at an item word, at `most` words or at the end of the over, whichever comes
    // first. "QTH PORTO ALEGRE HW?" gives "PORTO ALEGRE"; an item word right after "QTH" gives
    // nothing.
    std::string item;
    for (std::size_t i = from; i < words.size() && i < from + most && !isItemWord(words[i]); ++i)
        item += (item.empty() ? "" : " ") + words[i];
    if (item.empty())
        return std::nullopt;
    return item;
}

} // namespace

KeyedOver readOver(std::string_view decoded) {
    KeyedOver over;
    over.words = withoutRepeats(splitWords(decoded));
    // This aliases over.words, so the loop must not change that list.
    const std::vector<std::string>& words = over.words;
    // The order of the tests matters: AGN?, QRZ?, NR? and HW? also end in "?" and must be caught
    // before the partial-call branch, which would take "HW" as a fragment. The index isn't
    // advanced past a name, city or serial, so those words are tested in their own turn too.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "CQ")
            over.cq = true;
        else if (word == "AGN?" || word == "QRZ?" || word == "?" || word == "NR?")
            over.asksRepeat = true;
        else if (word == "HW?")
            continue; // the question that hands the over back, not a request
        else if (word == "73" || word == "SK" || word == "TU" || word == "GB" || word == "CUL")
            over.closing = true;
        else if (word.size() > 1 && (word.back() == '?' || word.front() == '?')) {
            const std::string fragment =
                word.back() == '?' ? word.substr(0, word.size() - 1) : word.substr(1);
            if (!isItemWord(fragment) && fragment.find('?') == std::string::npos)
                over.partial = fragment;
        } else if (word == "NAME" && !over.name)
            over.name = itemAfter(words, i + 1, 1);
        else if (word == "QTH" && !over.city)
            over.city = itemAfter(words, i + 1, 4);
        else if (const auto report = reportOf(word); report && !over.report) {
            over.report = report;
            // "N1A" would convert to 911 through the cut numbers, so a word shaped like a call is
            // left for the call branch.
            if (i + 1 < words.size() && words[i + 1] != "73" && !looksLikeCall(words[i + 1]))
                over.serial = serialOf(words[i + 1]);
        } else if (looksLikeCall(word)) {
            over.calls.push_back(word);
            // The first call after "DE" wins; later ones are still listed in calls.
            if (i > 0 && words[i - 1] == "DE" && !over.senderCall)
                over.senderCall = word;
        }
    }
    return over;
}

bool endsOver(std::string_view decodedSoFar) {
    // Until the word space arrives the last word may still grow: "K" could become "KN".
    if (!decodedSoFar.ends_with(' '))
        return false;
    const std::vector<std::string> words = splitWords(decodedSoFar);
    if (words.empty())
        return false;
    const std::string& last = words.back();
    return last == "K" || last == "KN" || last == "BK" || last == "AR" || last == "SK";
}

std::optional<std::string> learnerCallIn(const KeyedOver& over, std::string_view otherCall) {
    // A learner who keyed the other station's call after "DE" hasn't named themselves, so the
    // search goes on below.
    if (over.senderCall && *over.senderCall != otherCall)
        return over.senderCall;
    // Searching from the end suits overs that put the other station first: in "PY3XYZ PY2ABC" with
    // PY3XYZ as the other call, PY2ABC is found.
    for (auto it = over.calls.rbegin(); it != over.calls.rend(); ++it)
        if (*it != otherCall)
            return *it;
    return std::nullopt;
}

} // namespace ritmora::qso
