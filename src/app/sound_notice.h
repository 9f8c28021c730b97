#pragma once
// What the learner is told when no sound device works and the program goes on in silence.

namespace ritmora::app {

inline constexpr const char* noSoundDeviceNotice =
    "Nenhum dispositivo de som está funcionando. O Ritmora continua em silêncio: o manipulador, "
    "a decodificação e as telas funcionam normalmente. Para voltar a ouvir, verifique o som do "
    "computador e abra o Ritmora de novo.";

} // namespace ritmora::app
