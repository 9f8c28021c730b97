// The useful codes stage: the 24 codes of a whole contact in 6 lessons, and contact phrases.

#include "course/curriculum.h"
#include "course/curriculum_items.h"

namespace ritmora::course {

namespace {

using content::codeItem;

// Fills the stage in the order a contact takes: calling, answering, reporting, talking, courtesies
// and goodbye. The six blocks hold 4 + 4 + 4 + 5 + 4 + 3 = 24 codes, and the lessons further down
// repeat that order. The link between a block and its lesson is position alone, so inserting a
// block without its lesson would shift every later text onto the wrong codes.
Stage makeCodigos() {
    Stage stage;
    // K and R are codes in this stage and also plain letters. The stats lookup in pickDrillItem
    // receives the stage id along with the item text, which is what lets the same text in another
    // stage be told apart. The id therefore has to be unique among the stages and stay the same
    // once progress has been recorded under it.
    stage.id = "codigos";
    stage.title = "Códigos úteis";
    stage.subtitle = "Um contato inteiro, do CQ ao 73";
    // The lesson count and the sequence of steps are written out in this text, so it has to change
    // when a block is added, removed or moved.
    stage.blurb = "As abreviações de todo contato em 6 lições, na ordem em que aparecem "
                  "no ar: chamar, responder, reportar, conversar e se despedir.";
    // Misses can outweigh progress towards these targets. A code with a count of 1 and three
    // misses weighs 0.4 + 1.5 * 1 + 0.5 * 3 = 3.4, the same as a code with no stats at all, so it
    // is drawn just as often. Once the count reaches 2, only the misses lift the weight above 0.4.
    stage.goal = {2, 2};
    stage.hue = 168;
    // The hints here spell the whole code, one group for each character with a space between
    // groups: PSE is di-dah-dah-dit di-di-dit dit. Inside a group a short element is written "di",
    // and "dit" when it ends the character, so a new hint should keep to that. Codes made of
    // digits, such as 599, 88 and 73, are text like the others and are not treated as numbers.
    // Order within a block matters to the wording as well: 5NN is explained as a shorter 599,
    // which comes just before it, and TNX is compared with TU.
    stage.blocks = {
        {
            codeItem("CQ", "chamada geral", "Chamada geral: alguém na escuta quer fazer contato?",
                     "dah-di-dah-dit dah-dah-di-dah: o ritmo mais famoso do CW. O balanço "
                     "das duas letras se reconhece de longe, mesmo no meio do ruído da "
                     "faixa."),
            codeItem("DE", "de", "\"De\": separa quem você chama de quem está chamando",
                     "dah-di-dit dit: curto e rápido, quase uma letra só. Fica sempre entre "
                     "os dois indicativos: QQ4ZTK DE PU2ABC."),
            codeItem("K", "câmbio", "Câmbio: pode transmitir",
                     "dah-di-dah: a própria letra K. No fim do câmbio, entrega a vez para o "
                     "outro lado."),
            codeItem("PSE", "por favor", "Please, por favor: PSE K pede uma resposta",
                     "di-dah-dah-dit di-di-dit dit: P, S e E, de \"please\". No fim do "
                     "câmbio, PSE K é o jeito educado de pedir resposta."),
        },
        {
            codeItem("R", "recebido", "Recebido, entendido",
                     "di-dah-dit: curto e simétrico. No começo do câmbio avisa que tudo "
                     "chegou bem e que não é preciso repetir nada."),
            codeItem("TU", "obrigado", "Thank you, obrigado, quase sempre no fim do câmbio",
                     "dah di-di-dah: o T e o U. É o agradecimento mais curto do CW, muito "
                     "usado nos contatos rápidos de concurso."),
            codeItem("TNX", "obrigado", "Thanks, obrigado: a forma mais longa de agradecer",
                     "dah dah-dit dah-di-di-dah: T, N e X. Mais longo que o TU, é o "
                     "agradecimento de quem tem tempo para conversar."),
            codeItem("GE", "boa noite", "Good evening, boa noite (GM bom dia, GA boa tarde)",
                     "dah-dah-dit dit: o G e o E. Escolha conforme a hora: GM de manhã, GA à "
                     "tarde e GE à noite."),
        },
        {
            codeItem("UR", "seu", "Your, seu: UR RST 599 é \"seu RST é 599\"",
                     "di-di-dah di-dah-dit: U e R, que em inglês soam como \"your\". Quase "
                     "sempre abre a reportagem: UR RST 599."),
            codeItem("RST", "reportagem",
                     "Readability, Strength, Tone: legibilidade, força e tom do sinal",
                     "di-dah-dit di-di-dit dah: R, S e T. A legibilidade vai de 1 a 5; a "
                     "força e o tom, de 1 a 9."),
            codeItem("599", "sinal perfeito",
                     "Reportagem RST perfeita: legibilidade 5, sinal 9, tom 9",
                     "di-di-di-di-dit dah-dah-dah-dah-dit dah-dah-dah-dah-dit: o 5 e dois 9. "
                     "É a reportagem mais ouvida no ar, mesmo quando o sinal não está tão "
                     "perfeito assim."),
            codeItem("5NN", "599 rápido",
                     "599 abreviado: N vale 9 em concursos (mais rápido de enviar)",
                     "di-di-di-di-dit dah-dit dah-dit: o 5 e dois N. O N é bem mais curto "
                     "que o 9, por isso os concursos preferem esta forma."),
        },
        {
            codeItem("OP", "operador", "Operator, operador: OP OLAVO é \"o operador é Olavo\"",
                     "dah-dah-dah di-dah-dah-dit: O e P. Vem logo antes do nome do operador: "
                     "OP OLAVO."),
            codeItem("HR", "aqui", "Here, aqui: HR WX é \"o tempo aqui\"",
                     "di-di-di-dit di-dah-dit: H e R, de \"here\". Indica o que vale do seu "
                     "lado: WX HR SOL, HR RST 579."),
            codeItem("ES", "e", "\"E\": liga palavras, como em TNX ES 73",
                     "dit di-di-dit: E e S. Vem do sinal de \"&\" do antigo código Morse "
                     "americano, que soava assim; hoje é o \"e\" de TNX ES 73."),
            codeItem("WX", "tempo", "Weather, o tempo: WX HR SOL é \"aqui faz sol\"",
                     "di-dah-dah dah-di-di-dah: W e X, abreviação de \"weather\". Depois vem "
                     "a descrição: WX HR CHUVA ES FRIO."),
            codeItem("BK", "volta", "Break: câmbio rápido, de volta para você",
                     "dah-di-di-dit dah-di-dah: B e K, de \"break\". Passa a vez de volta na "
                     "hora, sem repetir os indicativos."),
        },
        {
            codeItem("FB", "muito bom", "Fine business: muito bom, excelente",
                     "di-di-dah-dit dah-di-di-dit: F e B, de \"fine business\". É o elogio "
                     "do CW: FB OM, tudo ótimo."),
            codeItem("OM", "o colega", "Old man: o colega radioamador, de qualquer idade",
                     "dah-dah-dah dah-dah: O e M, cinco dahs seguidos. É \"old man\", mas "
                     "vale para qualquer colega, jovem ou não."),
            codeItem("YL", "a colega", "Young lady: a colega radioamadora",
                     "dah-di-dah-dah di-dah-di-dit: Y e L, de \"young lady\". É como se "
                     "chama uma colega no ar, de qualquer idade."),
            codeItem("88", "beijos e abraços", "Beijos e abraços: carinho, geralmente para a YL",
                     "dah-dah-dah-di-dit dah-dah-dah-di-dit: dois 8. É um carinho reservado "
                     "para a YL ou para quem é muito próximo."),
        },
        {
            codeItem("73", "saudações", "Saudações cordiais, a despedida clássica do radioamador",
                     "dah-dah-di-di-dit di-di-di-dah-dah: o 7 e o 3. Já está no plural, "
                     "então nunca se escreve 73S."),
            codeItem("CUL", "até logo", "See you later: até a próxima",
                     "dah-di-dah-dit di-di-dah di-dah-di-dit: C, U e L, que em inglês soam "
                     "como \"see you later\". Diz que você quer reencontrar o colega no ar."),
            codeItem("GL", "boa sorte", "Good luck: boa sorte",
                     "dah-dah-dit di-dah-di-dit: G e L, de \"good luck\". Vem no fim, junto "
                     "com o 73: 73 GL."),
        },
    };
    // The lesson at a given position introduces the block at the same position, so both lists need
    // the same length and order. Example phrases inside the texts use codes of that lesson or of
    // earlier ones: R TNX GE needs the second block alone, while TNX ES 73 GL in the last lesson
    // draws on the second, fourth and sixth. Moving a code to a later block can break this.
    stage.lessons = std::vector<Lesson>{
        {"Chamar", "Todo contato começa com uma chamada geral. CQ avisa que você procura "
                   "alguém, DE separa os indicativos e K entrega a vez. Com só essas três "
                   "peças você já monta a frase mais ouvida em CW: CQ CQ DE QQ4ZTK K."},
        {"Responder", "Quem responde confirma o que recebeu e agradece. R diz que tudo "
                      "chegou, TU e TNX agradecem e GE cumprimenta conforme a hora. Juntos "
                      "eles formam o começo educado de qualquer câmbio: R TNX GE."},
        {"Reportagem", "Depois do cumprimento vem a reportagem do sinal. UR apresenta o que é "
                       "do outro, RST diz o que se mede e 599 é a nota máxima, que nos "
                       "concursos encurta para 5NN. Os números são longos: ouvir o ritmo "
                       "inteiro rende mais do que contar elementos."},
        {"A conversa", "Passadas as formalidades, o contato vira conversa. OP apresenta o "
                       "nome, HR diz o que vale do seu lado, WX fala do tempo e ES liga uma "
                       "coisa à outra. BK devolve a vez sem repetir os indicativos, como num "
                       "bate-papo."},
        {"Gentilezas", "O CW também tem seus carinhos. FB elogia, OM e YL chamam os colegas e "
                       "as colegas de rádio, e 88 é o abraço mais caloroso, guardado para quem "
                       "é próximo. São sinais curtos, mas deixam o contato mais humano."},
        {"Despedida", "Todo contato termina com uma despedida. 73 leva as saudações cordiais, "
                      "CUL promete um novo encontro e GL deseja boa sorte. Um final bem comum "
                      "junta tudo: TNX ES 73 GL."},
    };
    // The phrases run broadly with the blocks, from calls through thanks, reports and talk to
    // courtesies and farewells. They are in upper case with exactly one space between words, which
    // matters because the intro asks the learner to type the spaces. Beside the codes they hold
    // call signs, names, plain words such as SOL and CHUVA, and reports such as 579 that are not
    // items of the stage. The last flag is true here and in the Q-code stage, whose phrases
    // contain spaces, and false in the numbers stage, whose groups have none.
    stage.practice = StagePractice{
        "Frases",
        "Que frase é esta?",
        "Vou tocar frases de um contato de verdade, feitas com os códigos que "
        "você já aprendeu. Ouça, digite com os espaços e confira.",
        "No ar os códigos nunca vêm sozinhos: CQ CQ DE QQ4ZTK K, UR RST 599, "
        "TNX ES 73. Copiar frases inteiras treina o ouvido a separar um código "
        "do outro e a acompanhar o roteiro de um QSO.",
        {
            "CQ CQ DE QQ4ZTK K",
            "CQ DE PU2ABC K",
            "CQ CQ CQ DE PY5AA PY5AA K",
            "QQ4ZTK DE PU2ABC K",
            "PSE K",
            "CQ PSE K",
            "PU2ABC DE QQ4ZTK PSE K",
            "DE PY1AA K",
            "R TU",
            "R R TU",
            "TNX",
            "GE OM",
            "TNX GE",
            "R TNX",
            "GE DE QQ4ZTK",
            "R GE TU",
            "PY5AA DE QQ4ZTK R TNX K",
            "TU GE",
            "GE PSE K",
            "UR RST 599",
            "UR 5NN",
            "RST 599 599",
            "TU UR 5NN",
            "UR RST 579",
            "R UR 599 TU",
            "GE UR RST 599 K",
            "TNX UR 5NN",
            "UR 599 PSE K",
            "5NN TU",
            "OP OLAVO",
            "OP HR OLAVO",
            "WX HR SOL",
            "BK",
            "R BK",
            "HR RST 599",
            "WX HR CHUVA ES FRIO",
            "OP ES WX",
            "R TNX BK",
            "UR RST 599 ES HR 579",
            "BK TU",
            "OP HR ANA BK",
            "FB OM",
            "TNX FB",
            "TU YL",
            "88 YL",
            "FB OM TNX",
            "GE YL",
            "R FB",
            "TNX OM ES YL",
            "FB UR 599",
            "OM ES YL 88",
            "R R FB OM",
            "73 GL",
            "CUL 73",
            "TNX FB 73",
            "73 ES GL",
            "TU 73 CUL",
            "GL OM 73",
            "73 TU",
            "CUL OM",
            "TNX ES 73 GL",
            "88 ES 73",
            "R TU 73 CUL",
        },
        std::nullopt,
        true,
    };
    return stage;
}

} // namespace

// Because the static is local to the function, it is built when first asked for and does not
// depend on the order in which source files initialize their globals. Callers share one const
// object, so code that needs a changed stage has to work on a copy.
const Stage& codigosStage() {
    static const Stage stage = makeCodigos();
    return stage;
}

} // namespace ritmora::course
