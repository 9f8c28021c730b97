#pragma once
// The learner's message for a failed update check or installation.

#include <string>
#include <string_view>

namespace ritmora::shell {

// A network failure (the text holds "error sending request", "dns", "connect", "timed out" or
// "network", in any case, also inside longer words) reads "Sem conexão com o servidor de
// atualizações."; a signature failure reads "A assinatura da atualização não confere; ela não
// foi instalada."; any other failure is shown as it is.
std::string describeUpdateError(std::string_view failure);

} // namespace ritmora::shell
