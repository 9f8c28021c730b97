// The bonus stage: 157 abbreviations of CW in 20 lessons by theme, each with its meaning in
// Portuguese and where it comes from. Open from the start.

#include "course/curriculum.h"
#include "course/curriculum_items.h"

namespace ritmora::course {

namespace {

using content::codeItem;

// Builds the whole stage from literals: first the fields that describe it, then 20 blocks of
// abbreviations, then 20 lesson texts. Nothing here checks that these parts agree, so that is kept
// by hand: the totals written in the subtitle and the blurb, the order of blocks against lessons,
// and the codes each lesson text names. Adding one abbreviation therefore touches three places:
// its codeItem call in a block, the paragraph of the lesson at the same position, and the figure
// 157. The only caller is bonusStage, which keeps the result, so a successful build happens once
// per program run.
Stage makeAbreviacoes() {
    // Starts from a default Stage and fills it by member name. A member not assigned below keeps
    // the default its declaration gives, and one added to Stage later would take its default here
    // without a compile error, so a new member needs a look at this function too. None of the
    // assignments reads another field, which leaves their order free: goal or blocks could be set
    // before the title with the same result.
    Stage stage;
    // The id is plain ASCII, without the cedilla and tilde of the title, and differs from the ids
    // listed for buildStages (alfabeto, numeros, indicativo, nome, codigos, codigo-q, sinais), so
    // a stage can be told from those of the trail by its id alone. Keep it distinct from them when
    // adding stages. A change of wording for the learner belongs in the title, which can vary
    // without the id following it.
    stage.id = "abreviacoes";
    // The texts for the learner are Portuguese, in ordinary narrow literals, so their bytes depend
    // on the encoding the file is saved and compiled in. In UTF-8 this title is 11 characters but
    // 13 bytes, since ç and õ take two each. Code that measures or cuts these texts by size()
    // counts bytes, gets column widths wrong and can split a letter in two. The codes, the first
    // argument of each codeItem call below, hold only ASCII capitals and digits, so for them bytes
    // and characters agree.
    stage.title = "Abreviações";
    // The count is typed in, not computed from the tables. It comes from 18 blocks of 8 items, the
    // eighth block (numbers with a meaning) with 6 and the last one (clubs and slang) with 7: 18 ×
    // 8 + 6 + 7 = 157. One more item in the eighth block would make 158, while the learner would
    // go on reading 157 until this line is edited.
    stage.subtitle = "Bônus · 157 abreviações";
    // Adjacent literals are joined by the compiler with nothing between them, so the blank before
    // a closing quote is part of the sentence: without the one after "em", the learner would read
    // "emportuguês". The same holds for the split texts in both tables below, where rewrapping a
    // paragraph easily loses such a blank. The text also states the number of lessons, 20, which
    // has to follow the length of the two tables.
    stage.blurb = "As abreviações do CW em 20 lições por tema, com o significado em "
                  "português e a origem de cada uma. Aberta desde o começo do curso.";
    // Two numbers given by position, with no names at the point of use: the declaration of goal's
    // type settles which is which, and if both members have the same type, swapping them compiles
    // without complaint. The pair is set once for the stage and not per block, so the block of 6
    // items and the one of 7 come under the same values as the blocks of 8.
    stage.goal = {2, 1};
    // Chosen by hand and not derived from the tables, so blocks and lessons can be added or moved
    // without touching it.
    stage.hue = 14;
    // The trail described for buildStages leaves this stage out, and callers get it from
    // bonusStage instead. The flag lets code that holds nothing but a Stage see the difference,
    // without comparing ids or knowing which function the stage came from. Without this line the
    // answer would be left to the member's default.
    stage.bonus = true;
    // Each inner brace group is one block, holding the items of one lesson. A codeItem call takes
    // four texts in a fixed order: the code, a short meaning, a fuller meaning, and a note on
    // origin or use. All four are string literals, so two swapped arguments still compile. The
    // codes are unique across all the blocks, but the short meanings are not: TU, TNX and TKS all
    // read "obrigado", and 77, NX, ZX, MH and VX share "uso raro". Code that looks up an item, or
    // picks wrong answers to offer beside a right one, must therefore compare codes or allow for
    // equal meanings.
    stage.blocks = {
        {
            codeItem("CQ", "chamada geral", "Chamada geral a qualquer estação",
                     "Lidas em inglês, as duas letras soam como \"seek you\", procuro você. "
                     "Costuma ir três vezes seguidas antes do indicativo de quem chama."),
            codeItem("CLG", "chamando", "Chamando: estou chamando uma estação",
                     "Do inglês \"calling\"."),
            codeItem("DE", "de", "De: separa o indicativo chamado do seu",
                     "Do francês \"de\", da parte de. Fica sempre entre os dois indicativos."),
            codeItem("K", "câmbio", "Câmbio: pode transmitir",
                     "Uma letra só, no fim da transmissão, passa a vez. Depois de um CQ, "
                     "convida qualquer estação a responder."),
            codeItem("KN", "só você", "Câmbio só para a estação chamada",
                     "K mais N: pode transmitir, mas só quem foi chamado. As outras estações "
                     "aguardam."),
            codeItem("AS", "aguarde", "Aguarde um momento",
                     "Com o A e o S colados, sem espaço, vira o prosinal de espera. Na "
                     "prática quer dizer \"só um minuto\"."),
            codeItem("BK", "volta", "Break: de volta para você, sem repetir os indicativos",
                     "Do inglês \"break\". Serve também para interromper quem está "
                     "transmitindo."),
            codeItem("BTU", "de volta a você", "De volta a você", "Do inglês \"back to you\"."),
        },
        {
            codeItem("AGN", "de novo", "De novo, mais uma vez",
                     "Do inglês \"again\". PSE AGN pede que o colega repita."),
            codeItem("RPT", "repita", "Repita; ou: eu repito", "Do inglês \"repeat\"."),
            codeItem("II", "repito", "Repito: a palavra seguinte vem de novo",
                     "di-dit di-dit: dois I seguidos anunciam uma repetição, como em UR 579 "
                     "II 579."),
            codeItem("AA", "tudo depois", "Tudo depois de...: pede a repetição do que veio depois",
                     "Do inglês \"all after\". AGN AA RST pede tudo o que veio depois de "
                     "RST."),
            codeItem("AB", "tudo antes", "Tudo antes de...: pede a repetição do que veio antes",
                     "Do inglês \"all before\"."),
            codeItem("BN", "tudo entre", "Tudo entre... e...: pede a repetição de um trecho",
                     "Do inglês \"all between\"."),
            codeItem("WA", "palavra depois", "A palavra depois de...",
                     "Do inglês \"word after\". AGN WA QTH pede a palavra que veio depois de "
                     "QTH."),
            codeItem("WB", "palavra antes", "A palavra antes de...", "Do inglês \"word before\"."),
        },
        {
            codeItem("R", "recebido", "Recebido, entendido",
                     "Do inglês \"received\". Diz que tudo chegou, não que você concorda."),
            codeItem("C", "sim", "Sim, afirmativo",
                     "Uma letra só para dizer sim. QRV? C quer dizer \"sim, estou pronto\"."),
            codeItem("N", "não", "Não, negativo",
                     "Uma letra só para dizer não, o oposto do C. QRV? N quer dizer \"ainda "
                     "não estou pronto\"."),
            codeItem("OK", "tudo certo", "Tudo certo, entendido",
                     "Do inglês \"OK\", que nasceu de uma brincadeira com \"oll korrect\", "
                     "all correct escrito errado de propósito."),
            codeItem("CFM", "confirmo", "Confirmo", "Do inglês \"confirm\"."),
            codeItem("CK", "confira", "Confira; nas mensagens, a contagem de palavras",
                     "Do inglês \"check\"."),
            codeItem("NIL", "nada", "Nada, não tenho nada para você",
                     "Do inglês \"nil\", nada, que vem do latim \"nihil\"."),
            codeItem("SFR", "até aqui", "Até aqui, tudo recebido", "Do inglês \"so far\"."),
        },
        {
            codeItem("GM", "bom dia", "Bom dia", "Do inglês \"good morning\"."),
            codeItem("GA", "boa tarde", "Boa tarde; também: pode continuar",
                     "Do inglês \"good afternoon\". No tráfego de mensagens, também \"go "
                     "ahead\", pode prosseguir."),
            codeItem("GE", "boa noite", "Boa noite, na chegada", "Do inglês \"good evening\"."),
            codeItem("GN", "boa noite, tchau", "Boa noite, na despedida",
                     "Do inglês \"good night\"."),
            codeItem("DR", "caro", "Caro, prezado: DR OM", "Do inglês \"dear\"."),
            codeItem("TU", "obrigado", "Obrigado", "Do inglês \"thank you\"."),
            codeItem("HI", "risada", "Risada: o \"kkk\" do telegrafista",
                     "O som de di-di-di-dit di-dit lembra uma risadinha, e HI HI é a "
                     "gargalhada do CW."),
            codeItem("HEE", "risada", "Risada, outra forma de rir no ar",
                     "Do inglês \"hee\", o som de uma risadinha."),
        },
        {
            codeItem("PSE", "por favor", "Por favor",
                     "Do inglês \"please\". É a forma preferida no CW: PSE K, PSE QRS."),
            codeItem("PLS", "por favor", "Por favor, outra grafia",
                     "Do inglês \"please\", mais comum nas mensagens escritas que no ar."),
            codeItem("TNX", "obrigado", "Obrigado",
                     "Do inglês \"thanks\". TNX FER QSO agradece pelo contato."),
            codeItem("TKS", "obrigado", "Obrigado, outra grafia",
                     "Do inglês \"thanks\", como o TNX, só que com o K e o S da palavra."),
            codeItem("SRI", "desculpe", "Desculpe, sinto muito", "Do inglês \"sorry\"."),
            codeItem("FB", "muito bom", "Muito bom, excelente", "Do inglês \"fine business\"."),
            codeItem("UFB", "excelente", "Excepcional, melhor que FB",
                     "Do inglês \"ultra fine business\"."),
            codeItem("VY", "muito", "Muito: VY 73, VY FB", "Do inglês \"very\"."),
        },
        {
            codeItem("OM", "o colega", "Colega radioamador, de qualquer idade",
                     "Do inglês \"old man\"."),
            codeItem("YL", "a colega", "Colega radioamadora, de qualquer idade",
                     "Do inglês \"young lady\"."),
            codeItem("XYL", "esposa", "Esposa",
                     "Do inglês \"ex young lady\": a moça que deixou de ser solteira."),
            codeItem("YF", "esposa", "Esposa, outra forma",
                     "Do inglês \"wife\": lido em inglês, YF soa quase como a palavra."),
            codeItem("OB", "velho amigo", "Velho camarada", "Do inglês \"old boy\"."),
            codeItem("OC", "velho colega", "Velho companheiro", "Do inglês \"old chap\"."),
            codeItem("OP", "operador", "Operador: OP OLAVO", "Do inglês \"operator\"."),
            codeItem("OT", "veterano", "Veterano, radioamador de longa data",
                     "Do inglês \"old timer\"."),
        },
        {
            codeItem("73", "saudações", "Saudações cordiais",
                     "Vem do código numérico dos telegrafistas americanos do século XIX. Já "
                     "é plural: nunca 73S."),
            codeItem("88", "beijos e abraços", "Beijos e abraços",
                     "Do mesmo código numérico do 73. Fica reservado para a YL ou para "
                     "alguém muito próximo."),
            codeItem("72", "saudações QRP", "Saudações entre quem opera com baixa potência",
                     "Uma variação do 73 usada pelos operadores de QRP."),
            codeItem("CUL", "até logo", "Até logo, até a próxima", "Do inglês \"see you later\"."),
            codeItem("BCNU", "até mais ver", "Espero ver você de novo",
                     "Do inglês \"be seeing you\"."),
            codeItem("GL", "boa sorte", "Boa sorte", "Do inglês \"good luck\"."),
            codeItem("SK", "fim do contato", "Fim do contato",
                     "Com o S e o K colados, sem espaço, vira o prosinal de fim de contato."),
            codeItem("CL", "fechando", "Fechando a estação, saindo do ar",
                     "Do inglês \"closing\". Quem ouve CL não deve chamar aquela estação."),
        },
        {
            codeItem("33", "saudação entre YLs", "Saudações fraternas entre radioamadoras",
                     "Usado entre as YLs: é o 73 de uma colega para outra."),
            codeItem("44", "responda já", "Responda logo, pelo telégrafo",
                     "Do antigo código numérico dos telegrafistas, como o 73. Hoje quase não "
                     "se ouve no ar."),
            codeItem("55", "sucesso", "Muito sucesso",
                     "Do antigo código numérico dos telegrafistas; hoje deseja sucesso e é "
                     "mais ouvido entre operadores europeus."),
            codeItem("77", "uso raro", "Uso raro; sentido varia",
                     "Há quem o deixe no fim do contato como \"vida longa ao CW\", mas esse "
                     "sentido não é de todos: muitos operadores nem o conhecem."),
            codeItem("99", "suma daqui", "Vá embora, não atrapalhe",
                     "Do antigo código numérico dos telegrafistas. É grosseiro: serve para "
                     "enxotar quem interfere."),
            codeItem("T", "zero", "Zero, em números abreviados",
                     "Um único dah no lugar dos cinco do 0. 1T0 é 100."),
        },
        {
            codeItem("RST", "reportagem", "Legibilidade, força e tom do sinal",
                     "Do inglês \"readability, strength, tone\"."),
            codeItem("RPRT", "reportagem", "Reportagem do sinal",
                     "Do inglês \"report\". UR RPRT 599 dá a reportagem por extenso."),
            codeItem("UR", "seu", "Seu, sua; também: você é",
                     "Do inglês \"your\", e também \"you are\"."),
            codeItem("YR", "seu", "Seu, sua", "Do inglês \"your\", na forma escrita com Y."),
            codeItem("URS", "os seus", "Os seus, as suas", "Do inglês \"yours\"."),
            codeItem("SIG", "sinal", "Sinal", "Do inglês \"signal\"."),
            codeItem("SIGS", "sinais", "Sinais", "Do inglês \"signals\"."),
            codeItem("SNR", "sinal/ruído", "Relação entre o sinal e o ruído",
                     "Do inglês \"signal-to-noise ratio\"."),
        },
        {
            codeItem("CONDX", "condições", "Condições de propagação", "Do inglês \"conditions\"."),
            codeItem("CX", "condições", "Condições, da propagação ou do tempo",
                     "Do inglês \"conditions\", na forma mais curta, com o X das abreviações "
                     "de rádio."),
            codeItem("WX", "tempo", "O tempo, o clima", "Do inglês \"weather\"."),
            codeItem("TEMP", "temperatura", "Temperatura", "Do inglês \"temperature\"."),
            codeItem("NX", "uso raro", "Uso raro; sentido varia",
                     "Não é uma abreviação consagrada do CW. Para o ruído, o que se ouve no ar é "
                     "QRN; para a interferência de outras estações, QRM."),
            codeItem("DX", "longa distância", "Estação ou contato a grande distância",
                     "Do inglês \"distance\". Caçar DX é buscar contatos com outros países e "
                     "continentes."),
            codeItem("FREQ", "frequência", "Frequência", "Do inglês \"frequency\"."),
            codeItem("Z", "hora UTC", "Hora universal (UTC)",
                     "Z de Zulu: 1800Z são 18 horas UTC, 15 horas no horário de Brasília."),
        },
        {
            codeItem("BCI", "interferência no rádio", "Interferência na radiodifusão",
                     "Do inglês \"broadcast interference\"."),
            codeItem("TVI", "interferência na TV", "Interferência na televisão",
                     "Do inglês \"television interference\"."),
            codeItem("RFI", "interferência de RF", "Interferência de radiofrequência",
                     "Do inglês \"radio frequency interference\"."),
            codeItem("IMP", "impedância", "Impedância", "Do inglês \"impedance\"."),
            codeItem("GND", "terra", "Terra, aterramento", "Do inglês \"ground\"."),
            codeItem("GX", "terra", "Terra, outra forma",
                     "Do inglês \"ground\", com o X das abreviações de rádio, como em TX e "
                     "WX."),
            codeItem("ZX", "uso raro", "Uso raro; sentido varia",
                     "Não é uma abreviação consagrada do CW. Para impedância, a forma usada é "
                     "IMP; Z é o símbolo dela na eletrônica."),
            codeItem("MILS", "miliampères", "Miliampères",
                     "Do inglês \"milliamperes\", na gíria dos antigos operadores."),
        },
        {
            codeItem("RIG", "equipamento", "O equipamento da estação",
                     "Do inglês \"rig\", o conjunto de aparelhos."),
            codeItem("ANT", "antena", "Antena", "Do inglês \"antenna\"."),
            codeItem("BUG", "chave semiautomática", "Chave mecânica semiautomática",
                     "Faz os pontos sozinha; os traços ficam com a mão."),
            codeItem("XCVR", "transceptor", "Transceptor", "Do inglês \"transceiver\"."),
            codeItem("TXRX", "transceptor", "Transceptor: transmissor e receptor", "TX mais RX."),
            codeItem("XMTR", "transmissor", "Transmissor", "Do inglês \"transmitter\"."),
            codeItem("RCVR", "receptor", "Receptor", "Do inglês \"receiver\"."),
            codeItem("RX", "receptor", "Receptor, recepção",
                     "Do inglês \"receiver\", na forma curta com o X."),
        },
        {
            codeItem("TX", "transmissor", "Transmissor, transmissão",
                     "Do inglês \"transmitter\", na forma curta com o X."),
            codeItem("PWR", "potência", "Potência: PWR 100W", "Do inglês \"power\"."),
            codeItem("W", "watts", "Watts",
                     "A unidade de potência, que homenageia James Watt. PWR 5W é QRP."),
            codeItem("MH", "uso raro", "Uso raro; sentido varia",
                     "Não é uma abreviação consagrada do CW. Para megahertz, o que se transmite "
                     "é MHZ."),
            codeItem("CW", "telegrafia", "Telegrafia em onda contínua",
                     "Do inglês \"continuous wave\"."),
            codeItem("SSB", "banda lateral", "Banda lateral única, o modo de voz mais usado em HF",
                     "Do inglês \"single sideband\"."),
            codeItem("RTTY", "radioteletipo", "Radioteletipo", "Do inglês \"radioteletype\"."),
            codeItem("VX", "uso raro", "Uso raro; sentido varia",
                     "Não é uma abreviação consagrada do CW. Para falar do modo de voz, o usual "
                     "em HF é SSB."),
        },
        {
            codeItem("U", "você", "Você", "Do inglês \"you\", que soa como a letra U."),
            codeItem("HV", "tenho", "Tenho, ter", "Do inglês \"have\"."),
            codeItem("HW", "como?", "Como? HW CPY? é \"como está me copiando?\"",
                     "Do inglês \"how\"."),
            codeItem("SED", "disse", "Disse", "Do inglês \"said\"."),
            codeItem("SEZ", "diz", "Diz", "Do inglês \"says\"."),
            codeItem("WL", "vou", "Vou, farei; também: bem",
                     "Do inglês \"will\", e também \"well\"."),
            codeItem("WUD", "faria", "Faria", "Do inglês \"would\"."),
            codeItem("CUD", "poderia", "Poderia", "Do inglês \"could\"."),
        },
        {
            codeItem("ES", "e", "E",
                     "Vem do \"&\" do antigo código Morse americano, que soava como um E "
                     "seguido de um S."),
            codeItem("FER", "para", "Para, por: TNX FER QSO", "Do inglês \"for\"."),
            codeItem("FM", "de", "De, da parte de", "Do inglês \"from\"."),
            codeItem("ABT", "cerca de", "Cerca de; sobre", "Do inglês \"about\"."),
            codeItem("ARND", "em volta", "Em volta de, por volta de", "Do inglês \"around\"."),
            codeItem("B4", "antes", "Antes", "Do inglês \"before\", que soa como B e 4."),
            codeItem("COS", "porque", "Porque", "Do inglês \"because\", na forma falada \"'cos\"."),
            codeItem("CUZ", "porque", "Porque, outra grafia",
                     "Do inglês \"because\", na forma falada \"'cuz\"."),
        },
        {
            codeItem("GUD", "bom", "Bom", "Do inglês \"good\"."),
            codeItem("BTR", "melhor", "Melhor", "Do inglês \"better\"."),
            codeItem("ENUF", "suficiente", "Suficiente, basta", "Do inglês \"enough\"."),
            codeItem("MNI", "muitos", "Muitos, muito: MNI TNX", "Do inglês \"many\"."),
            codeItem("ANR", "outro", "Outro, outra", "Do inglês \"another\"."),
            codeItem("NW", "agora", "Agora", "Do inglês \"now\"."),
            codeItem("SN", "em breve", "Em breve, logo", "Do inglês \"soon\"."),
            codeItem("TT", "isso", "Isso, aquilo", "Do inglês \"that\"."),
        },
        {
            codeItem("HR", "aqui", "Aqui; também: hora", "Do inglês \"here\", e também \"hour\"."),
            codeItem("TRE", "lá", "Lá, ali", "Do inglês \"there\"."),
            codeItem("DN", "abaixo", "Para baixo, abaixo",
                     "Do inglês \"down\". QSY DN pede para descer na faixa."),
            codeItem("FWD", "adiante", "Adiante; encaminhar", "Do inglês \"forward\"."),
            codeItem("TMW", "amanhã", "Amanhã", "Do inglês \"tomorrow\"."),
            codeItem("GG", "indo", "Indo, vou indo", "Do inglês \"going\"."),
            codeItem("WID", "com", "Com", "Do inglês \"with\"."),
            codeItem("WDS", "palavras", "Palavras", "Do inglês \"words\"."),
        },
        {
            codeItem("STN", "estação", "Estação", "Do inglês \"station\"."),
            codeItem("CS", "indicativo", "Indicativo de chamada", "Do inglês \"call sign\"."),
            codeItem("PX", "prefixo", "Prefixo do indicativo",
                     "Do inglês \"prefix\". PY, PU e PT são prefixos do Brasil."),
            codeItem("WKD", "contatei", "Contatado: já fiz contato com", "Do inglês \"worked\"."),
            codeItem("WKG", "contatando", "Em contato com, trabalhando", "Do inglês \"working\"."),
            codeItem("SKED", "horário marcado", "Contato com dia e hora combinados",
                     "Do inglês \"schedule\"."),
            codeItem("MSG", "mensagem", "Mensagem", "Do inglês \"message\"."),
            codeItem("TFC", "tráfego", "Tráfego de mensagens", "Do inglês \"traffic\"."),
        },
        {
            codeItem("BURO", "bureau", "Bureau de QSL, a central que distribui os cartões",
                     "Do inglês \"bureau\", palavra que veio do francês. QSL VIA BURO manda "
                     "o cartão pela central."),
            codeItem("ADR", "endereço", "Endereço", "Do inglês \"address\"."),
            codeItem("CBA", "endereço do callbook", "Endereço que consta no callbook",
                     "Do inglês \"callbook address\"."),
            codeItem("SAE", "envelope endereçado", "Envelope com o próprio endereço",
                     "Do inglês \"self-addressed envelope\"."),
            codeItem("SASE", "envelope selado", "Envelope endereçado e selado para a resposta",
                     "Do inglês \"self-addressed stamped envelope\"."),
            codeItem("NR", "número", "Número: NR 1", "Do inglês \"number\"."),
            codeItem("TXT", "texto", "Texto", "Do inglês \"text\"."),
            codeItem("EMRG", "emergência", "Emergência",
                     "Do inglês \"emergency\". Diante de uma emergência, todo o resto "
                     "espera."),
        },
        {
            codeItem("ARRL", "liga americana",
                     "American Radio Relay League, a associação dos radioamadores dos "
                     "Estados Unidos",
                     "Do inglês \"American Radio Relay League\", fundada em 1914."),
            codeItem("QCWA", "veteranos de 25 anos",
                     "Associação de quem tem licença há 25 anos ou mais",
                     "Do inglês \"Quarter Century Wireless Association\"."),
            codeItem("OTC", "clube dos veteranos", "Clube dos veteranos do rádio",
                     "Do inglês \"Old Timers Club\"."),
            codeItem("OOTC", "veteranos de 40 anos",
                     "Clube de quem está no rádio há 40 anos ou mais",
                     "Do inglês \"Old Old Timers Club\"."),
            codeItem("OO", "observador oficial",
                     "Observador oficial, voluntário que monitora as faixas",
                     "Do inglês \"official observer\"."),
            codeItem("CTL", "controle", "Controle, estação de controle", "Do inglês \"control\"."),
            codeItem("LID", "operador ruim", "Operador desatento ou mal-educado no ar",
                     "Do inglês \"lid\", gíria antiga dos telegrafistas para quem opera mal."),
        },
    };
    // Lessons pair with blocks by position, as neither table holds a key to the other: the eighth
    // text here, on numbers, introduces the eighth block, with 33, 44, 55, 77, 99 and T. Inserting
    // or moving a block without doing the same here would put every text from that point on beside
    // the wrong codes, with no compile error. Each entry is a title, then a paragraph. The
    // paragraphs name every code of their block, except the fourth, which leaves out DR, TU and
    // HEE, so moving an item to another lesson means editing two paragraphs as well as two blocks.
    stage.lessons = std::vector<Lesson>{
        {"Chamar e passar a vez",
         "Um contato é uma troca de vez bem organizada. CQ e CLG chamam, DE "
         "separa os indicativos, e K, KN, BK e BTU devolvem a palavra ao outro "
         "lado. AS pede um momento antes de continuar."},
        {"Repetir e corrigir",
         "Nem tudo chega na primeira vez. AGN e RPT pedem repetição, II anuncia "
         "que algo vai ser repetido, e AA, AB, BN, WA e WB dizem exatamente qual "
         "trecho faltou: tudo depois, tudo antes, tudo entre, a palavra depois "
         "ou a palavra antes."},
        {"Confirmar e responder",
         "Responder em CW é ser curto. R diz que tudo chegou, C e N são sim e "
         "não, OK e CFM confirmam e CK pede para conferir. NIL avisa que não há "
         "nada e SFR, que até ali tudo foi recebido."},
        {"Cumprimentos", "O CW cumprimenta conforme a hora do dia. GM, GA, GE e GN são bom dia, "
                         "boa tarde, boa noite na chegada e boa noite na despedida. HI é a "
                         "risada do telegrafista."},
        {"Gentilezas", "Educação também se transmite em poucas letras. PSE e PLS pedem por "
                       "favor, TNX e TKS agradecem, SRI pede desculpas, FB e UFB elogiam e VY "
                       "reforça tudo: VY 73, VY FB."},
        {"As pessoas no ar",
         "No rádio todo mundo tem apelido. OM, OB e OC são os colegas, YL é a "
         "colega, XYL e YF são a esposa, OP é o operador e OT, o veterano que já "
         "está no ar há muitos anos."},
        {"Despedidas", "Despedir-se bem faz parte do contato. 73 são as saudações, 88 os "
                       "beijos e abraços e 72 o 73 de quem opera QRP. CUL e BCNU prometem um "
                       "reencontro, GL deseja sorte, e SK e CL encerram o contato e a estação."},
        {"Números com sentido",
         "Alguns números dizem frases inteiras, herança do código numérico dos "
         "telegrafistas: 33, 44, 55 e 99, cada um com seu recado. O 77 aparece pouco e "
         "sem sentido fixo. E o T sozinho vale zero, um truque para encurtar números "
         "como 1T0."},
        {"Reportagem do sinal",
         "Todo contato troca uma reportagem. RST e RPRT são a reportagem, UR, YR "
         "e URS apontam para o que é do colega, SIG e SIGS falam do sinal e SNR "
         "compara o sinal com o ruído."},
        {"Condições e tempo",
         "Depois da reportagem, o papo costuma ir para as condições. CONDX e CX "
         "falam da propagação, WX e TEMP do tempo e DX das distâncias. FREQ é a "
         "frequência e Z marca o horário universal. NX aparece pouco e sem sentido "
         "fixo."},
        {"Interferência e técnica",
         "Quem transmite também cuida de não atrapalhar. BCI, TVI e RFI são "
         "interferências no rádio, na televisão e em outros aparelhos; IMP fala "
         "de impedância, GND e GX do aterramento, e MILS da corrente em "
         "miliampères. ZX aparece pouco e sem sentido fixo."},
        {"O equipamento", "Todo radioamador gosta de falar do equipamento. RIG é o conjunto, ANT "
                          "a antena, BUG a chave semiautomática, e XCVR e TXRX o transceptor. "
                          "XMTR e RCVR são o transmissor e o receptor, e RX é o lado que recebe."},
        {"Transmissão e modos",
         "Cada modo de operação tem sua sigla. O TX transmite com uma PWR medida "
         "em W. CW é a telegrafia, SSB é a voz e RTTY, o radioteletipo. MH e VX "
         "aparecem pouco e sem sentido fixo."},
        {"Você, eu e os verbos",
         "Para economizar toques, o CW escreve como se fala em inglês. U é você, "
         "HV é ter, HW pergunta como, SED e SEZ contam o que foi dito, e WL, WUD "
         "e CUD fazem o papel de vou, faria e poderia."},
        {"Palavras de ligação",
         "As palavras pequenas que ligam as frases também têm abreviação. ES é "
         "e, FER é para, FM é de, ABT é sobre, ARND é por volta de, B4 é antes, "
         "e COS e CUZ são porque."},
        {"Palavras do dia a dia",
         "Palavras comuns ficam curtas no CW, quase sempre sem as vogais. GUD é "
         "bom, BTR é melhor, ENUF é suficiente, MNI é muitos, ANR é outro, NW é "
         "agora, SN é em breve e TT é isso."},
        {"Lugar e tempo", "Para dizer onde e quando: HR é aqui, TRE é lá, DN é para baixo e FWD é "
                          "adiante. TMW é amanhã, GG é estou indo, WID é com e WDS são as "
                          "palavras de uma mensagem."},
        {"A estação e o tráfego",
         "A estação e as mensagens têm seu vocabulário. STN é a estação, CS o "
         "indicativo, PX o prefixo, WKD e WKG dizem com quem você já fez ou está "
         "fazendo contato, SKED é um contato marcado, e MSG e TFC são as "
         "mensagens e o tráfego."},
        {"Cartões QSL e correio",
         "O contato se confirma com um cartão QSL, e o correio tem suas siglas. "
         "BURO é a central dos cartões, ADR e CBA são endereços, SAE e SASE os "
         "envelopes de resposta, NR o número, TXT o texto e EMRG uma emergência."},
        {"Clubes e gírias",
         "Para terminar, clubes e gírias. ARRL é a liga americana, QCWA, OTC e "
         "OOTC reúnem os veteranos, OO é o observador oficial das faixas e CTL é "
         "o controle. LID é o apelido que ninguém quer: o operador desatento."},
    };
    // Returning the local by plain name lets the compiler build it directly in the caller's
    // object, here the static in bonusStage, or else move it there; the tables are not duplicated
    // as they would be by a copy. Wrapping it in std::move would gain nothing and would rule out
    // building in place.
    return stage;
}

} // namespace

// Hands out one shared object, not a fresh stage per call: two calls give references to the same
// address. It is const because every caller sees the same tables, so code that wants a variant has
// to copy the Stage and change the copy. There are no parameters, as the content is the same for
// each learner, unlike buildStages, whose result depends on the callsign and the name.
const Stage& bonusStage() {
    // A function-local static is built when control first reaches this line, not at program start,
    // so the first call pays for building the tables and later ones only for a check. If two
    // threads arrive together, one builds and the other waits for it to finish. If building
    // throws, for instance when memory runs out, the static counts as not built and the next call
    // tries again. Building on demand also lets an initializer in another source file call this
    // function without depending on the order in which globals are set up.
    static const Stage stage = makeAbreviacoes();
    // The reference stays valid after the call because the static lives until the program exits;
    // one to an ordinary local would dangle. How the caller receives it matters: auto s =
    // bonusStage() copies the whole stage, while const auto& s only refers to it. At exit, statics
    // are destroyed in the reverse order of their completion, so another static whose destructor
    // uses this stage should have called bonusStage in its own constructor.
    return stage;
}

} // namespace ritmora::course
