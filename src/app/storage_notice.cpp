#include "app/storage_notice.h"

namespace ritmora::app {

std::string storageNotice(const std::optional<std::string>& movedAside, bool persistent,
                          const std::string& databaseFile, bool damagedRecord) {
    if (!persistent)
        return "Não foi possível gravar os dados em " + databaseFile +
               ". O Ritmora funciona normalmente, mas nada do que você fizer agora será salvo.";
    std::string notice;
    if (movedAside)
        notice =
            "Os dados salvos estavam danificados e não puderam ser lidos. O arquivo antigo foi "
            "guardado em " +
            *movedAside + " e o Ritmora recomeçou com os valores iniciais.";
    if (damagedRecord) {
        if (!notice.empty())
            notice += ' ';
        notice += "Um registro salvo estava danificado e não pôde ser lido; uma cópia foi "
                  "guardada e o Ritmora começou com os valores padrão.";
    }
    return notice;
}

} // namespace ritmora::app
