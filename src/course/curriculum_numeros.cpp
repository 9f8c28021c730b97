// The numbers stage: 10 digits in 3 lessons, and the number groups that practise them.

#include "course/curriculum.h"
#include "course/curriculum_items.h"

namespace ritmora::course {

namespace {

using content::charItem;

// Uses text twice, as the item itself and inside its meaning: "5" gives "Número 5". The
// std::string is needed because two C strings cannot be joined with +, and text must not be null.
// charItem leaves the short meaning empty.
StageItem digit(const char* text, std::string hint) {
    return charItem(text, std::string("Número ") + text, std::move(hint));
}

Stage makeNumeros() {
    Stage stage;
    stage.id = "numeros";
    stage.title = "Os números";
    stage.subtitle = "Cinco elementos, uma regra só";
    stage.blurb = "Os 10 algarismos em 3 lições: todos têm cinco elementos, e contar dits ou dahs "
                  "diz qual é o número.";
    // The two directions have different targets, so a digit with no stats weighs 0.4 + 1.5 * 3 =
    // 4.9 in one and 0.4 + 1.5 * 2 = 3.4 in the other.
    stage.goal = {3, 2};
    stage.hue = 340;
    // The digits are grouped by the shape of their code, not by value: all dits or all dahs, then
    // those that start with dits, then those that start with dahs. Hints and lesson texts rely on
    // this, as in 3 + 5 = 8 for three leading dahs, or the mirror pair 1 and 6.
    stage.blocks = {
        {
            digit("5", "di-di-di-di-dit: cinco dits, o número mais rápido de todos. É o espelho "
                       "do 0 e o primeiro algarismo de quase toda reportagem."),
            digit("0", "dah-dah-dah-dah-dah: cinco dahs, o número mais longo do código. É o "
                       "espelho do 5."),
        },
        {
            digit("1", "di-dah-dah-dah-dah: um dit no começo, então é o 1. É o espelho do 6."),
            digit("2", "di-di-dah-dah-dah: dois dits no começo, então é o 2. É o espelho do 7."),
            digit("3", "di-di-di-dah-dah: três dits no começo, então é o 3. É o espelho do 8 e "
                       "o 3 do 73."),
            digit("4", "di-di-di-di-dah: quatro dits e um dah só no fim, então é o 4. É o "
                       "espelho do 9."),
        },
        {
            digit("6", "dah-di-di-di-dit: um dah no começo, 1 + 5 = 6. É o espelho do 1."),
            digit("7", "dah-dah-di-di-dit: dois dahs, 2 + 5 = 7. É o 7 do 73."),
            digit("8", "dah-dah-dah-di-dit: três dahs, 3 + 5 = 8. É o 8 do 88, beijos e "
                       "abraços."),
            digit("9", "dah-dah-dah-dah-dit: quatro dahs, 4 + 5 = 9. É o 9 do 599; nos "
                       "concursos ele costuma ir abreviado como N."),
        },
    };
    stage.lessons = std::vector<Lesson>{
        {"Os extremos",
         "Todo algarismo tem exatamente cinco elementos. O 5 é feito só de dits e o 0, só de "
         "dahs: são as duas pontas da régua. Todos os outros números ficam entre eles, trocando "
         "dits por dahs um de cada vez."},
        {"Começando com dit",
         "De 1 a 4 o número começa com dits e termina com dahs, e a regra é contar os dits do "
         "começo: um dit é o 1, dois dits o 2, três o 3 e quatro o 4. Com a prática você deixa "
         "de contar e passa a reconhecer o ritmo inteiro de uma vez."},
        {"Começando com dah",
         "De 6 a 9 a lógica se inverte: o número começa com dahs e termina com dits. Conte os "
         "dahs do começo e some cinco. Cada um é o espelho de um número da lição anterior: 6 e "
         "1, 7 e 2, 8 e 3, 9 e 4."},
    };
    // The groups follow the lessons: the first 10 use only the digits 5 and 0, the next 25 stay
    // within 0 to 5, and 6 to 9 appear from 73 on. Letters occur too, as in 5NN and 50W, although
    // no letter is an item of this stage; the optional string holds the alphabet here, while the
    // two phrase stages pass nullopt.
    stage.practice = StagePractice{
        "Grupos",
        "O que você ouviu?",
        "Vou tocar números como os que aparecem no ar: reportagens, potências, bandas, "
        "frequências, anos e indicativos. Ouça, digite e confira.",
        "Números aparecem em todo contato: a reportagem 599, a frequência 7020, a banda de 40 m, "
        "o indicativo QQ4ZTK. Copiar grupos ensina a ouvir cada algarismo no meio dos outros.",
        {
            "5NN",   "50",    "500",   "5000",  "505",   "50W",   "5W",     "05",    "5050",
            "00",    "14",    "21",    "1240",  "2024",  "2025",  "QQ4ZTK", "PY1AA", "PU2ABC",
            "PY3ZZ", "PT4JN", "14050", "21040", "3530",  "432",   "144",    "1200",  "2400",
            "3510",  "10W",   "100W",  "1500",  "40M",   "20M",   "15M",    "10M",   "73",
            "88",    "599",   "579",   "559",   "7020",  "7040",  "10110",  "18068", "28076",
            "1985",  "1979",  "2026",  "PR8KW", "PY7ZZ", "PT9AA", "PU6TQ",  "80M",   "160M",
            "6M",    "17M",   "2M",    "1296",  "7030",  "3560",  "14060",  "59",    "57",
            "339",   "449",
        },
        std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        false,
    };
    return stage;
}

} // namespace

// Built once, on the first call; every caller gets the same object.
const Stage& numerosStage() {
    static const Stage stage = makeNumeros();
    return stage;
}

} // namespace ritmora::course
