/*
 * Guards the fixed set of exam passages against accidental edits. A table of opening words and
 * character counts, matched by index, ties each passage to its place, while the other tests check
 * the shared form, which passages hold certain words or digits, and two full texts. Order matters
 * throughout: moving a passage means moving its row in the table and changing the index sets and
 * quoted indices too.
 */
#include "exam/exam_passages.h"
#include "exam/exam_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

using namespace ritmora::exam;

namespace {

// The count leaves out blanks, so it is the number of characters a candidate is marked on, not the
// length of the string.
struct PassageShape {
    const char* opening;
    std::size_t counted;
};

// Opening words and number of letters and digits of each passage, by index.
constexpr PassageShape shapes[examPassageCount] = {
    {"O RADIOAMADOR CONTRIBUI PARA", 100},  {"A PROPAGACAO EM ONDAS", 93},
    {"UMA ANTENA DIPOLO DE", 83},           {"O CODIGO MORSE PERMITE", 102},
    {"ANTES DE TRANSMITIR VG", 100},        {"O INDICATIVO DE CHAMADA", 99},
    {"AS ESTACOES DE RADIOAMADOR", 99},     {"O CARTAO QSL CONFIRMA", 102},
    {"NA REPORTAGEM RST VG", 103},          {"A FAIXA DE 20", 101},
    {"UM RECEPTOR SUPER HETERODINO", 98},   {"O ATERRAMENTO CORRETO DA", 95},
    {"EM 1901 MARCONI RECEBEU", 93},        {"A RELACAO DE ONDAS", 92},
    {"O OPERADOR EDUCADO RESPONDE", 87},    {"A POTENCIA DO TRANSMISSOR", 100},
    {"O ESPECTRO DE RADIOFREQUENCIAS", 90}, {"NOS CONCURSOS DE RADIOAMADOR", 100},
    {"UM FILTRO ESTREITO NO", 98},          {"A BATERIA DE RESERVA", 92},
    {"O DOBRO DA FREQUENCIA", 90},          {"NA FAIXA DE 2", 78},
};

// Blanks are added at both ends so that a word at the very start or end also matches, while the
// same letters inside a longer word do not.
bool hasWord(const std::string& text, const std::string& word) {
    return (" " + text + " ").find(" " + word + " ") != std::string::npos;
}

} // namespace

TEST(ExamPassages, OpeningWordsAndCountedCharacters) {
    for (std::size_t i = 0; i < examPassageCount; ++i) {
        const std::string passage(examPassages[i]);
        // The added blank makes the last opening word complete: "A FAIXA DE 20 " would not accept
        // a passage that begins "A FAIXA DE 200".
        const std::string opening = std::string(shapes[i].opening) + " ";
        EXPECT_EQ(passage.substr(0, opening.size()), opening) << "passage " << i;
        EXPECT_EQ(examLetters(passage).size(), shapes[i].counted) << "passage " << i;
        // The same figure counted by hand: every character that is not a blank.
        EXPECT_EQ(std::size_t(std::count_if(passage.begin(), passage.end(),
                                            [](char c) { return c != ' '; })),
                  shapes[i].counted)
            << "passage " << i;
    }
}

TEST(ExamPassages, FormOfTheLicenceTest) {
    // Upper-case ASCII words separated by single spaces, already in canonical form.
    const std::regex form("[A-Z0-9]+( [A-Z0-9]+)* PT");
    for (std::size_t i = 0; i < examPassageCount; ++i) {
        const std::string passage(examPassages[i]);
        EXPECT_TRUE(std::regex_match(passage, form)) << "passage " << i;
        // Normalising must change nothing, so the text shown to the learner and the text used for
        // marking are the same.
        EXPECT_EQ(normalizeExamText(passage), passage) << "passage " << i;
        EXPECT_GE(passage.size(), 95u) << "passage " << i;
        EXPECT_LE(passage.size(), 126u) << "passage " << i;
    }
    // A set drops equal entries, so its size matches the count only when no passage appears twice.
    EXPECT_EQ(std::set<std::string_view>(examPassages.begin(), examPassages.end()).size(),
              examPassageCount);
}

TEST(ExamPassages, CommaIsAndNumbersWhereExpected) {
    std::set<std::size_t> withComma, withIs, withDigits;
    for (std::size_t i = 0; i < examPassageCount; ++i) {
        const std::string passage(examPassages[i]);
        if (hasWord(passage, "VG"))
            withComma.insert(i);
        if (hasWord(passage, "EH"))
            withIs.insert(i);
        if (passage.find_first_of("0123456789") != std::string::npos)
            withDigits.insert(i);
    }
    EXPECT_EQ(withComma.size(), 9u);
    EXPECT_EQ(withIs.size(), 3u);
    // The opening words already show the digits of 9, 12 and 21; those of passage 2 come later in
    // its text.
    EXPECT_EQ(withDigits, (std::set<std::size_t>{2, 9, 12, 21}));
}

TEST(ExamPassages, QuotedPassagesExactly) {
    // Passage 9 has 101 counted characters and 21 blanks, 122 in all, close to the upper limit of
    // 126.
    EXPECT_EQ(examPassages[9], "A FAIXA DE 20 METROS EH UMA DAS MAIS USADAS PARA CONTATOS "
                               "INTERCONTINENTAIS DURANTE O DIA EM PERIODOS DE BOA PROPAGACAO PT");
    EXPECT_EQ(examPassages[12], "EM 1901 MARCONI RECEBEU NA TERRA NOVA A LETRA S TRANSMITIDA DA "
                                "INGLATERRA VG ATRAVESSANDO O OCEANO ATLANTICO PT");
}
