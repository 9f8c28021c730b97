#include "app/storage_notice.h"

namespace ritmora::app {

std::string storageNotice(const std::optional<std::string>& movedAside, bool persistent,
                          const std::string& databaseFile) {
    if (!persistent)
        return "Não foi possível gravar os dados em " + databaseFile +
               ". O Ritmora funciona normalmente, mas nada do que você fizer agora será salvo.";
    if (movedAside)
        return "Os dados salvos estavam danificados e não puderam ser lidos. O arquivo antigo foi "
               "guardado em " +
               *movedAside + " e o Ritmora recomeçou com os valores iniciais.";
    return {};
}

} // namespace ritmora::app
