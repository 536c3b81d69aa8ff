#pragma once

namespace platform::gl {

/// Makes sure of a context: the window's, or an invisible one. Throws if the machine can give none.
void RequireContext();
/// Tells contexts apart, so that nothing uses a name from one that is gone. 0 while there is none.
int contextNumber();

}  // namespace platform::gl
