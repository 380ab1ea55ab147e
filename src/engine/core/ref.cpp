#include "engine/core/ref.hpp"

namespace rw {

// Out of line, to keep every use of a handle small and to give a debugger one place to stop.
void throwEmptyReference() {
    throw EmptyReference();
}

} // namespace rw
