// The Q-code stage: 19 everyday Q codes in 5 lessons, and phrases that mix them with the useful
// codes.

#include "course/curriculum.h"
#include "course/curriculum_items.h"

namespace ritmora::course {

namespace {

using content::codeItem;

// Builds the whole stage by value from literals: first the texts, then the blocks of codes, then
// the lessons that introduce those blocks, then the phrases. The blocks hold 4 + 4 + 4 + 4 + 3 =
// 19 codes. Nothing in this function checks the lists against each other, so a code that is added
// or moved in one has to be carried over to the others by hand.
Stage makeCodigoQ() {
    Stage stage;
    // pickDrillItem passes this id together with an item's text when it looks up that item's
    // stats, so the pair acts as the key to a learner's progress. Changing the id, or the spelling
    // of a code, makes the lookup ask for a different key.
    stage.id = "codigo-q";
    stage.title = "Código Q";
    stage.subtitle = "Três letras que todo operador entende";
    // Adjacent literals are joined with nothing between them, so a piece that stops in the middle
    // of a sentence carries its own trailing space: without the one after "as" the text would read
    // "ascondições". The lesson count is spelled out here and has to follow stage.blocks.
    stage.blurb = "Os códigos Q do dia a dia em 5 lições: antes de chamar, o contato, as "
                  "condições do sinal, velocidade e potência, mudar e encerrar.";
    // drillWeight compares these targets with an item's rx and tx counts. Both are 2, so a code
    // without misses weighs 0.4 + 1.5 * 2 = 3.4 at a count of 0, 1.9 at a count of 1, and 0.4 from
    // 2 on, in either direction.
    stage.goal = {2, 2};
    stage.hue = 265;
    // Each inner list is one lesson's codes. codeItem takes the short meaning before the full one,
    // while StageItem stores it last; all four arguments are strings, so swapping two of them
    // still compiles and shows up only in the displayed text. The hints spell the rhythm of the
    // last two letters and leave out the Q that all 19 codes share: QRL is explained as R and L.
    stage.blocks = {
        {
            codeItem("QRL", "ocupado", "Estou ocupado (QRL? = A frequência está em uso?)",
                     "R e L: di-dah-dit di-dah-di-dit. Antes de chamar CQ, pergunte QRL? e "
                     "escute: se alguém responder, a frequência já tem dono."),
            codeItem("QRG", "frequência",
                     "Sua frequência exata é… (QRG? = Qual minha frequência exata?)",
                     "R e G: di-dah-dit dah-dah-dit. Serve para combinar a frequência exata "
                     "em quilohertz, como em QRG 7030."),
            codeItem("QRV", "pronto", "Estou pronto (QRV? = Você está pronto?)",
                     "R e V: di-dah-dit di-di-di-dah. Quem transmite QRV está com a estação "
                     "pronta para começar."),
            codeItem("QRX", "aguarde", "Aguarde, chamarei de novo (QRX 5 = espere 5 minutos)",
                     "R e X: di-dah-dit dah-di-di-dah. Pede um tempo ao colega; o número que "
                     "vem depois diz quantos minutos esperar."),
        },
        {
            codeItem("QRZ", "quem chama", "Quem está me chamando? (QRZ DE QQ4ZTK)",
                     "R e Z: di-dah-dit dah-dah-di-dit. Transmita QRZ? quando alguém chamar "
                     "você e o indicativo não vier claro."),
            codeItem("QSO", "contato", "Contato, comunicado entre estações",
                     "S e O: di-di-dit dah-dah-dah, a mesma dupla do SOS. Cada contato "
                     "completo, do CQ ao 73, é um QSO."),
            codeItem("QTH", "localização", "Minha localização é… (QTH? = Qual sua localização?)",
                     "T e H: dah di-di-di-dit. Logo depois vem o nome da cidade: QTH "
                     "CURITIBA."),
            codeItem("QSL", "confirmado", "Confirmo o recebimento (QSL? = Confirma?)",
                     "S e L: di-di-dit di-dah-di-dit. QSL também é o cartão que os colegas "
                     "trocam para confirmar um contato."),
        },
        {
            codeItem("QRK", "legibilidade", "A legibilidade do seu sinal é… (1 a 5)",
                     "R e K: di-dah-dit dah-di-dah, espelhos um do outro. A resposta é um "
                     "número de 1 a 5, como o R da reportagem RST."),
            codeItem("QRM", "interferência", "Interferência de outras estações",
                     "R e M: di-dah-dit dah-dah. É a interferência feita por gente, de "
                     "outras estações; a que vem da natureza é o QRN."),
            codeItem("QRN", "ruído", "Ruído atmosférico, estática",
                     "R e N: di-dah-dit dah-dit. N de natureza: estalos de raios e estática, "
                     "que nenhum operador provoca."),
            codeItem("QSB", "fading", "Seu sinal está variando (fading)",
                     "S e B: di-di-dit dah-di-di-dit. O sinal some e volta aos poucos por "
                     "causa da propagação; às vezes é preciso repetir."),
        },
        {
            codeItem("QRS", "mais devagar", "Transmita mais devagar",
                     "R e S: di-dah-dit di-di-dit. S de slow. Não tenha vergonha de pedir "
                     "QRS."),
            codeItem("QRQ", "mais rápido", "Transmita mais rápido",
                     "R e Q: di-dah-dit dah-dah-di-dah. Q de quick. Só peça quando estiver "
                     "copiando tudo com folga."),
            codeItem("QRP", "baixa potência", "Baixa potência (até 5 W em CW)",
                     "R e P: di-dah-dit di-dah-dah-dit. Com poucos watts e uma boa antena, "
                     "um sinal QRP chega a milhares de quilômetros."),
            codeItem("QRO", "alta potência", "Aumentar potência / alta potência",
                     "R e O: di-dah-dit dah-dah-dah. O contrário do QRP: mais potência "
                     "quando o sinal não chega do outro lado."),
        },
        {
            codeItem("QSY", "mudar de frequência", "Mudar de frequência (QSY 7030)",
                     "S e Y: di-di-dit dah-di-dah-dah. Vem com a nova frequência, ou com UP "
                     "para subir um pouco na faixa."),
            codeItem("QRU", "nada mais", "Não tenho nada mais para você",
                     "R e U: di-dah-dit di-di-dah. Diz que o assunto acabou e costuma vir "
                     "logo antes do 73."),
            codeItem("QRT", "encerrando", "Encerrando a estação, saindo do ar",
                     "R e T: di-dah-dit dah. Depois do QRT a estação sai do ar até a próxima "
                     "vez."),
        },
    };
    // One entry for each block above, in the same order. The texts name every code of their block,
    // and some also give a count, such as the four codes of the second lesson and the last three
    // of the fifth, so moving a code between blocks means rewriting the texts of both.
    stage.lessons = std::vector<Lesson>{
        {"Antes de chamar", "Antes de chamar, o operador escuta e pergunta. QRL? quer saber se a "
                            "frequência está em uso, QRG combina a frequência exata, QRV diz que "
                            "você está pronto e QRX pede um momento. Todo código Q começa com o "
                            "mesmo dah-dah-di-dah, então a atenção vai para o que vem depois."},
        {"O contato", "Durante o contato quatro códigos aparecem o tempo todo. QRZ pergunta "
                      "quem chamou, QSO é o próprio contato, QTH diz de onde você transmite e "
                      "QSL confirma o que foi recebido. Com um ponto de interrogação, cada um "
                      "vira pergunta: QTH? quer dizer qual é a sua localização."},
        {"Condições do sinal",
         "Nem todo sinal chega limpo. QRK dá a legibilidade, QRM avisa que outra "
         "estação atrapalha, QRN fala do ruído da natureza e QSB, do sinal que "
         "some e volta. QRM e QRN só diferem na última letra: aqui o ouvido "
         "aprende a ficar atento até o fim do código."},
        {"Velocidade e potência",
         "Dois pares de opostos para ajustar o contato. QRS e QRQ pedem mais "
         "devagar e mais rápido; QRP e QRO falam de potência baixa e alta. Pedir "
         "QRS nunca é vergonha: é o código mais gentil que existe para quem está "
         "aprendendo."},
        {"Mudar e encerrar",
         "No fim da conversa entram os últimos três códigos. QSY leva o contato "
         "para outra frequência, QRU avisa que não há mais nada a dizer e QRT "
         "encerra a estação. Uma despedida completa soa assim: QRU 73 QRT."},
    };
    // The members are set by position and the first four are all strings, so their order must be
    // kept. The 60 phrases form five runs of 12, and run n uses Q codes from blocks 1 to n only:
    // QRX 5 is in the first run, and QSO QRX, which needs the second block, closes the second. A
    // new phrase belongs in the run of its latest code, or the intro's promise of codes already
    // learned no longer fits the order.
    stage.practice = StagePractice{
        "Frases",
        "Que frase é esta?",
        "Vou tocar frases com os códigos Q que você já aprendeu, misturados aos "
        "códigos úteis. Ouça, digite com os espaços e confira.",
        "Todo código Q começa com o mesmo Q, então no meio de uma frase é o fim "
        "do código que faz a diferença entre QRS e QRQ, ou entre QRM e QRN. "
        "Copiar frases treina exatamente essa escuta.",
        {
            "QRL QRL",
            "QRV",
            "QRX 5",
            "QRX 10",
            "QRG 7030",
            "QRG 14050",
            "QRV QRX",
            "PSE QRX",
            "QRV DE QQ4ZTK",
            "UR QRG 7020",
            "QRX 5 PSE",
            "QRL K",
            "QRZ DE QQ4ZTK",
            "QTH CURITIBA",
            "QTH SAO PAULO",
            "TNX QSO",
            "QSL TU",
            "QSL VIA BURO",
            "UR QTH",
            "QRZ K",
            "TNX FB QSO",
            "MY QTH CURITIBA",
            "QSL 73",
            "QSO QRX",
            "QRM",
            "QRN HR",
            "QSB",
            "UR RST 559 QSB",
            "QRK 5",
            "UR QRK 4",
            "QRN ES QSB",
            "HVY QRM",
            "QRM QRM",
            "QSB HR",
            "RST 579 QRN",
            "QRK 3 QSB",
            "QRS PSE",
            "PSE QRS",
            "QRQ",
            "QRP 5W",
            "QRO 100W",
            "PSE QRO",
            "QRP HR 5W",
            "QRS 15",
            "UR QRK 3 PSE QRO",
            "QRP TNX FB",
            "QRM PSE QRS",
            "QRQ 25",
            "QSY 7030",
            "QSY 14060 K",
            "QRU 73",
            "QRT 73",
            "QRU TNX QSO",
            "TNX QSO QRT",
            "QSY UP",
            "QRU GL 73",
            "QRT CUL",
            "QSL QRU 73 QRT",
            "QRM QSY 7035",
            "QRU QRT",
        },
        std::nullopt,
        true,
    };
    return stage;
}

} // namespace

// The stage is built on the first call, and later calls return the same object, so references to
// it and its items stay valid until statics are destroyed at exit. Initialization of a local
// static is thread-safe, and if makeCodigoQ throws, the next call tries again.
const Stage& codigoQStage() {
    static const Stage stage = makeCodigoQ();
    return stage;
}

} // namespace ritmora::course
