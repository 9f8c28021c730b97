#pragma once
// The Net Promoter Score categories of an answer from 0 to 10.

namespace ritmora::online {

enum class NpsCategory { promoter, passive, detractor };

// 9 and 10 promoter, 7 and 8 passive, 0 to 6 detractor.
NpsCategory npsCategory(int score);

} // namespace ritmora::online
