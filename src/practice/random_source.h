#pragma once

#include "morse/random_source.h"

namespace ritmora::practice {

using ritmora::RandomSource;

} // namespace ritmora::practice
