/*
 * Builds the Portuguese text shown at start about saved data. A run that cannot save answers with
 * that one message and ignores the other flags. Otherwise the sentences that apply are joined in a
 * fixed order: database moved aside, damaged record, unreadable record.
 */
#include "app/storage_notice.h"

namespace ritmora::app {

std::string storageNotice(const std::optional<std::string>& movedAside, bool persistent,
                          const std::string& databaseFile, bool damagedRecord,
                          bool unreadableRecord) {
    if (!persistent)
        return "Não foi possível gravar os dados em " + databaseFile +
               ". O Ritmora funciona normalmente, mas nada do que você fizer agora será salvo.";
    std::string notice;
    // Puts a space only between sentences, so the first one added starts the text without a
    // leading blank.
    const auto add = [&notice](std::string_view sentence) {
        if (!notice.empty())
            notice += ' ';
        notice += sentence;
    };
    // Plain assignment is enough here because nothing has been added yet; a sentence placed before
    // this step would be lost.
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

} // namespace ritmora::app
