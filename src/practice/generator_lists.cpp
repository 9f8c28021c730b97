/*
 * Holds the practice vocabulary as constant arrays of views into string literals, so nothing is
 * allocated and the views stay valid for the whole run. Each array's size is repeated in the
 * header's extern declaration, and the two must change together. Too many entries fail to compile,
 * but too few leave empty views at the end.
 */
#include "practice/generator_lists.h"

namespace ritmora::practice {

// "5NN" and "599" are separate entries, although both send the same signal report: N is the usual
// short form of 9.
const std::array<std::string_view, 56> practiceAbbreviations{
    "CQ",   "DE",  "K",   "KN",  "73",   "88",  "TU",  "TNX", "FB",  "OM",  "YL",  "UR",
    "RST",  "5NN", "599", "QTH", "QRZ",  "QSL", "QSO", "QRL", "QRM", "QRN", "QRP", "QRO",
    "QRS",  "QRQ", "QSB", "QSY", "NAME", "OP",  "RIG", "ANT", "WX",  "HR",  "ES",  "GM",
    "GA",   "GE",  "GN",  "AGN", "PSE",  "BK",  "HW",  "CPY", "SRI", "CUL", "GL",  "DX",
    "TEST", "PWR", "W",   "R",   "FER",  "NR",  "ABT", "INFO"};

const std::array<std::string_view, 83> englishWords{
    "THE",  "AND",  "FOR",  "ARE",  "BUT",  "NOT",  "YOU",   "ALL",   "ANY",    "CAN",  "HAD",
    "HER",  "WAS",  "ONE",  "OUR",  "OUT",  "DAY",  "GET",   "HAS",   "HIM",    "HIS",  "HOW",
    "MAN",  "NEW",  "NOW",  "OLD",  "SEE",  "TWO",  "WAY",   "WHO",   "BOY",    "DID",  "ITS",
    "LET",  "PUT",  "SAY",  "SHE",  "TOO",  "USE",  "THAT",  "WITH",  "HAVE",   "THIS", "WILL",
    "YOUR", "FROM", "THEY", "KNOW", "WANT", "BEEN", "GOOD",  "MUCH",  "SOME",   "TIME", "VERY",
    "WHEN", "COME", "HERE", "JUST", "LIKE", "LONG", "MAKE",  "MANY",  "MORE",   "ONLY", "OVER",
    "SUCH", "TAKE", "THAN", "THEM", "WELL", "WERE", "RADIO", "POWER", "SIGNAL", "WORK", "BAND",
    "CALL", "COPY", "NICE", "FINE", "HOPE", "SOON"};

// Accents and cedillas are dropped, as in ABRACO and ESTACAO.
const std::array<std::string_view, 28> portugueseWords{
    "CASA",  "RADIO",  "ANTENA",  "SINAL",   "BOA",        "NOITE",    "TARDE",
    "DIA",   "NOME",   "CIDADE",  "ESTADO",  "BRASIL",     "OBRIGADO", "ABRACO",
    "AMIGO", "TEMPO",  "CHUVA",   "SOL",     "FREQUENCIA", "POTENCIA", "MUITO",
    "BEM",   "PRAZER", "CONTATO", "ESTACAO", "TESTE",      "VOLTA",    "AGORA"};

// Prefixes only, of one or two letters; a full callsign still needs a digit and a suffix.
const std::array<std::string_view, 43> callsignPrefixes{
    "PY", "PU", "PP", "PR", "PT", "PS", "ZY", "ZZ", "K",  "W",  "N",  "AA", "KB", "VE", "XE",
    "LU", "CE", "CX", "OA", "HK", "YV", "EA", "CT", "F",  "G",  "M",  "DL", "I",  "ON", "PA",
    "OH", "SM", "LA", "OK", "SP", "UA", "JA", "VK", "ZL", "ZS", "BY", "HL", "VU"};

const std::array<std::string_view, 12> qsoNames{"JOHN", "MARY", "BOB", "ANA", "JOSE", "PAULO",
                                                "HANS", "YUKI", "ED",  "TOM", "LUIZ", "RITA"};

// "SAO PAULO" is the one entry with a blank, so a city can be sent as two words.
const std::array<std::string_view, 10> qsoCities{"SAO PAULO", "RIO",    "CURITIBA", "BOSTON",
                                                 "MADRID",    "LISBOA", "TOKYO",    "BERLIN",
                                                 "ROMA",      "PARIS"};

// Each entry mixes letters with digits and has no hyphen or blank.
const std::array<std::string_view, 6> qsoRigs{"IC7300", "FT991", "K3", "TS590", "FT710", "IC705"};

} // namespace ritmora::practice
