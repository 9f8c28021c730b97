// The letters stage: 26 letters in 7 lessons, and the words that practise them.

#include "course/curriculum.h"
#include "course/curriculum_items.h"
#include "morse/tokens.h"

namespace ritmora::course {

namespace {

using content::charItem;

// Builds one teaching item from a letter and its Portuguese hint. The hint is taken by value
// because every call below passes a string literal: one std::string is built from it, then moved
// onward rather than copied.
StageItem letter(const char* text, std::string hint) {
    // The phonetic word is looked up from the same text that becomes the item, so a letter and its
    // spoken name cannot drift apart. The hint has no such link: its rhythm is typed by hand and
    // must be corrected by hand if an entry is changed to another letter.
    return charItem(text, morse::phoneticWord(text), std::move(hint));
}

// Fills a complete Stage and hands it over by value. It keeps nothing between calls, so each call
// would redo all the string building; alfabetoStage calls it from a static initializer, which
// limits that to one run.
Stage makeAlfabeto() {
    // Default-initialized, so a member not assigned below keeps whatever Stage's own definition
    // gives it. A plain number or bool added to Stage without a default initializer would hold an
    // indeterminate value here until this function sets it.
    Stage stage;
    stage.id = "alfabeto";
    stage.title = "As letras";
    // The wording depends on the order of the blocks: E is the first item of the first block and Z
    // the last item of the last one. Reordering either end makes this text untrue.
    stage.subtitle = "Do E ao Z, do simples ao complexo";
    // The counts are typed in, not computed. They hold because the first block has 2 letters and
    // the other six have 4 each: 2 + 6 * 4 = 26. Moving or adding letters means checking this
    // sentence as well.
    stage.blurb = "As 26 letras em 7 lições, das que têm um só sinal às de quatro, em pares que "
                  "soam como opostos.";
    stage.goal = {3, 2};
    stage.hue = 205;
    // One inner list per lesson, ordered by code length: one element, two, three, three, then four
    // in the last three. Hints use two distinct relations. "Espelho" swaps every dit and dah,
    // while "de trás para frente" reverses the order. For U, di-di-dah, the swap gives
    // dah-dah-dit, which is G, and the reversal gives dah-di-dit, which is D. H, V, C and Z name
    // no mirror because their swapped patterns are not among the 26 letters. In the rhythms, "di"
    // becomes "dit" when it ends the letter.
    stage.blocks = {
        {
            letter("E", "Um único dit, o som mais curto do código. É também uma das letras mais "
                        "usadas do português."),
            letter("T", "Um único dah, três vezes mais longo que o E. É o espelho do E, e os dois "
                        "juntos são a base de todo o código."),
        },
        {
            letter("I", "di-dit: dois dits rápidos, como um E dobrado. É o espelho do M."),
            letter("M", "dah-dah: dois dahs. É o espelho do I."),
            letter("A",
                   "di-dah: um toque curto e um longo. É o espelho do N, que soa ao contrário."),
            letter("N", "dah-dit: primeiro o longo, depois o curto. É o espelho do A e também o A "
                        "de trás para frente."),
        },
        {
            letter("S", "di-di-dit: três dits seguidos, o começo do SOS. É o espelho do O."),
            letter("O", "dah-dah-dah: três dahs, o meio do SOS. É o espelho do S."),
            letter("U", "di-di-dah: dois dits e um dah. É o espelho do G e o D de trás para "
                        "frente."),
            letter("D", "dah-di-dit: um dah e dois dits, o U de trás para frente. É o espelho "
                        "do W."),
        },
        {
            letter("R", "di-dah-dit: um dah entre dois dits, simétrico. É o espelho do K e o R "
                        "de recebido no contato."),
            letter("K", "dah-di-dah: um dit entre dois dahs. É o espelho do R e, sozinho no fim do "
                        "câmbio, convida o outro a transmitir."),
            letter("W", "di-dah-dah: um dit e dois dahs. É o espelho do D e o G de trás para "
                        "frente."),
            letter("G", "dah-dah-dit: dois dahs e um dit. É o espelho do U e o W de trás para "
                        "frente."),
        },
        {
            letter("H", "di-di-di-dit: quatro dits numa rajada, um a mais que o S. Com o tempo o "
                        "ouvido sente a diferença sem precisar contar."),
            letter("V", "di-di-di-dah: três dits e um dah, o tema da Quinta Sinfonia de "
                        "Beethoven. É o B de trás para frente."),
            letter("F", "di-di-dah-dit: o dah vem em terceiro lugar. É o espelho do Q e o L de "
                        "trás para frente."),
            letter("L", "di-dah-di-dit: o dah vem em segundo lugar. É o espelho do Y e o F de "
                        "trás para frente."),
        },
        {
            letter("B", "dah-di-di-dit: um dah seguido de três dits. É o espelho do J e o V de "
                        "trás para frente."),
            letter("J", "di-dah-dah-dah: um dit e três dahs longos. É o espelho do B: onde ele tem "
                        "dits, o J tem dahs."),
            letter("P", "di-dah-dah-dit: dois dahs entre dois dits, simétrico. É o espelho do X."),
            letter("X", "dah-di-di-dah: dois dits presos entre dois dahs. É o espelho do P."),
        },
        {
            letter("C", "dah-di-dah-dit: ritmo de galope. É o K com um dit no fim."),
            letter("Y", "dah-di-dah-dah: começa como o K e ganha mais um dah no fim. É o espelho "
                        "do L e o Q de trás para frente."),
            letter("Q", "dah-dah-di-dah: o segundo som do CQ. É o espelho do F e o Y de trás "
                        "para frente."),
            letter("Z", "dah-dah-di-dit: dois dahs e dois dits. É o G com um dit a mais no fim."),
        },
    };
    // Title and introduction for each block, matched by position: the third entry speaks of S, O,
    // U and D, the letters of the third block. Both lists have seven entries and nothing here
    // compares them, so add, remove or reorder them together. The texts also lean on the sequence:
    // the fourth calls D and U letters of the previous lesson, which stops being true if those
    // lessons are separated.
    stage.lessons = std::vector<Lesson>{
        {"O ponto e o traço",
         "Todo o código Morse é feito de dois sons: o dit, curto, e o dah, que dura três vezes "
         "o dit. A letra E é um dit sozinho e a letra T, um dah sozinho. Antes de tudo, "
         "aprenda a sentir a diferença de duração entre os dois: é nela que o resto do alfabeto "
         "se apoia."},
        {"Dois sinais",
         "Com dois elementos só há quatro combinações, e todas são letras. Elas formam dois "
         "pares de espelhos, em que cada dit vira dah e cada dah vira dit: I e M, A e N."},
        {"Três sinais, primeira parte",
         "Com três elementos chegam letras de ritmo mais cheio. S e O são os extremos, três dits "
         "e três dahs: as letras do SOS. U e D são a mesma melodia lida em sentidos opostos: "
         "di-di-dah de trás para frente vira dah-di-dit."},
        {"Três sinais, segunda parte",
         "As outras quatro letras de três elementos. R e K são espelhos e simétricos, com o "
         "elemento do meio diferente das pontas: di-dah-dit e dah-di-dah. W e G são um o outro "
         "de trás para frente, e cada um é o espelho de uma letra da lição anterior: o W do D, "
         "o G do U."},
        {"Quatro sinais que começam com dit",
         "Agora as letras de quatro elementos que começam com dit. O H é só dits, quatro deles, "
         "e o V troca o último por um dah. F e L só se distinguem pela posição do dah, em "
         "terceiro no F e em segundo no L, e um é o outro lido de trás para frente. Ouça onde "
         "cai o som longo."},
        {"Quatro sinais em espelho",
         "Quatro letras em dois pares de espelhos: B e J, P e X. O B é um dah seguido de três "
         "dits, e o J é exatamente o contrário. P e X são simétricos, com dois elementos iguais "
         "presos entre dois do outro tipo. Estude cada par junto: um ajuda a lembrar o outro."},
        {"As letras do CQ",
         "As últimas letras têm os ritmos mais marcantes, e duas delas formam a chamada mais "
         "famosa do rádio: CQ. O C soa como um galope e o Q, dah-dah-di-dah, fecha a chamada. "
         "Y e Q são um o outro de trás para frente, e o Z termina o alfabeto com dois dahs e "
         "dois dits."},
    };
    // Values are positional, so their order decides which member each text reaches. The words use
    // only unaccented capitals A to Z, hence CODIGO and PARABENS, which keeps them within the
    // letters taught above. They run roughly by the lesson that completes their letters, but not
    // strictly: SINTONIZAR needs Z from the last lesson yet sits among words of the fourth. Work
    // out what a word requires from its letters, not its position. TE is the only word that the
    // first lesson's E and T can spell.
    stage.practice = StagePractice{
        "Palavras",
        "Que palavra é esta?",
        "Vou tocar palavras escritas só com as letras que você já aprendeu. Ouça, digite o que "
        "entendeu e confira.",
        "No ar ninguém transmite letras soltas. Ouvir a palavra inteira treina o ouvido a "
        "reconhecer o ritmo de cada letra no meio das outras, como acontece num contato de "
        "verdade.",
        {
            "TE",        "ATE",    "ANA",     "TEM",        "NEM",        "META",     "MATE",
            "MATA",      "NATA",   "MANTA",   "MINA",       "TIA",        "TIME",     "MENTE",
            "TINTA",     "TENTE",  "ANTENA",  "ITEM",       "MANIA",      "EMA",      "AMEI",
            "SOM",       "SOS",    "TOM",     "DADO",       "MODO",       "MUNDO",    "TUDO",
            "NADA",      "DOSE",   "MESA",    "MASSA",      "OSSO",       "NOME",     "DOM",
            "DIA",       "DIAS",   "MUITO",   "ONDA",       "ONDAS",      "ANTENAS",  "SEMANA",
            "TEMA",      "ESTUDO", "ASSUNTO", "MEDO",       "MOEDA",      "DENTE",    "NOITE",
            "MAIS",      "MESMO",  "AUDIO",   "SOMENTE",    "SINTONIA",   "DITO",     "DUAS",
            "MINUTO",    "SEDE",   "RADIO",   "AMIGO",      "AMIGOS",     "GRANDE",   "ANTIGO",
            "OURO",      "RIO",    "MAR",     "AGORA",      "ESTRADA",    "GATO",     "KIT",
            "OK",        "WATT",   "RODA",    "SEGREDO",    "TARDE",      "GRAU",     "GUIA",
            "TERRA",     "MORSE",  "MESTRE",  "TRANSMITIR", "SINTONIZAR", "GANHO",    "MODERNO",
            "DIGITAL",   "RAIO",   "REDE",    "KW",         "HORA",       "VIDA",     "FALA",
            "LUA",       "SOL",    "FILHO",   "VELHO",      "LINHA",      "FONE",     "SINAL",
            "TELEGRAFO", "VOLTA",  "HOTEL",   "LIVRO",      "FAROL",      "FILTRO",   "VOLUME",
            "NOVELA",    "LIGADO", "FIO",     "FALAR",      "VALE",       "OUVIR",    "OUVINDO",
            "HELIO",     "VERDE",  "FORTE",   "BOM",        "BEM",        "JOGO",     "PAPO",
            "PAI",       "EXAME",  "PROVA",   "BANDA",      "BATERIA",    "JANELA",   "PILHA",
            "PLACA",     "TEXTO",  "BAIXO",   "PAPEL",      "LIMPO",      "PULSO",    "PROXIMO",
            "BOA",       "BOLA",   "JUNTO",   "PONTO",      "PRIMEIRO",   "PERTO",    "LONGE",
            "PARABENS",  "CQ",     "QSO",     "QTH",        "QSL",        "QRZ",      "CODIGO",
            "CASA",      "ZERO",   "QUATRO",  "QUEIJO",     "CINCO",      "DOZE",     "VOZ",
            "PAZ",       "CRUZ",   "YAGI",    "CHAVE",      "FREQUENCIA", "CIRCUITO", "ACADEMIA",
            "CERTO",     "QUADRO", "QUANDO",  "CHAMADA",    "CONTATO",
        },
        std::nullopt,
        false,
    };
    // Returning the local by name lets the compiler build it directly in the caller's storage or
    // move it, so the long texts need not be copied.
    return stage;
}

} // namespace

// The one function here visible outside the unnamed namespace. Callers share a single read-only
// Stage and do not own it; someone who needs a modified version must copy it first.
const Stage& alfabetoStage() {
    // Built on the first call rather than at program start, so it does not depend on the
    // initialization order of globals in other source files. The language makes concurrent first
    // calls wait for one initialization, and if building throws, the next call tries again.
    static const Stage stage = makeAlfabeto();
    // The reference stays valid after the return because the object has static storage and lives
    // until program shutdown.
    return stage;
}

} // namespace ritmora::course
