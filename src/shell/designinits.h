// How many times the design record has been given the values of a new
// design (InitDesignData): a design replaced (closed, opened, begun anew)
// shows as a new count, to whoever keeps an account of one design.
#pragma once

#include <cstdint>

namespace talvo {

extern std::uint64_t DesignInits;

}  // namespace talvo
