/*
 * Ends the use of an empty `Ref` with an exception.
 */
#include "base/Ref.h"

#include <stdexcept>

void ThrowEmptyRef() {
    throw std::logic_error("An object was used that is missing or has been destroyed.");
}
