/*
 * Builds the Portuguese sentences that tell the learner about trouble with saved data. One
 * function joins the findings known at start, another words a refused save by its cause, and the
 * last appends a later notice to the text already showing. They keep no state and only return
 * strings.
 */
#include "app/storage_notice.h"

namespace ritmora::app {

std::string storageNotice(const std::optional<std::string>& movedAside, bool persistent,
                          const std::string& databaseFile, bool damagedRecord,
                          bool unreadableRecord) {
    // This answer stands alone: a moved database or a damaged record goes unmentioned when nothing
    // can be saved.
    if (!persistent)
        return "Não foi possível gravar os dados em " + databaseFile +
               ". O Ritmora funciona normalmente, mas nada do que você fizer agora será salvo.";
    std::string notice;
    const auto add = [&notice](std::string_view sentence) {
        if (!notice.empty())
            notice += ' ';
        notice += sentence;
    };
    // Plain assignment works only while this is the first sentence; placed after an add() it would
    // erase the earlier text.
    if (movedAside)
        notice =
            "Os dados salvos estavam danificados e não puderam ser lidos. O arquivo antigo foi "
            "guardado em " +
            *movedAside + " e o Ritmora recomeçou com os valores iniciais.";
    if (damagedRecord)
        add("Um registro salvo estava danificado e não pôde ser lido; uma cópia foi guardada e o "
            "Ritmora começou com os valores padrão.");
    if (unreadableRecord)
        add("Não foi possível ler parte dos seus dados salvos agora. Nada será gravado por cima "
            "deles enquanto não puderem ser lidos; feche o Ritmora e abra de novo.");
    return notice;
}

std::string cannotSaveNotice(state::SaveFault fault, const std::string& databaseFile) {
    const std::string lead = "Não foi possível salvar os dados em " + databaseFile + ": ";
    switch (fault) {
    case state::SaveFault::ReadOnly:
        return lead + "o arquivo só pode ser lido, não alterado. O Ritmora funciona "
                      "normalmente, mas nada do que você fizer agora será salvo.";
    case state::SaveFault::DiskFull:
        return lead + "o disco está cheio. O Ritmora funciona normalmente e guarda o que você "
                      "fizer até ser fechado; libere espaço no disco para que seja salvo.";
    // Leaves the switch for the general wording below, which also serves a value matching no case.
    case state::SaveFault::WriteFailed:
        break;
    }
    return lead + "a gravação no arquivo falhou. O Ritmora funciona normalmente, mas o que "
                  "você fizer agora pode não ser salvo.";
}

std::string withNotice(const std::string& shown, const std::string& added) {
    if (shown.empty())
        return added;
    // The search is by substring, so a repeated failure does not lengthen the text: "A B" with "B"
    // stays "A B".
    if (added.empty() || shown.find(added) != std::string::npos)
        return shown;
    return shown + ' ' + added;
}

} // namespace ritmora::app
