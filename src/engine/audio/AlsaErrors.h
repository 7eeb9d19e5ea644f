#pragma once

namespace pintu {

/// ALSA, which the sound library loads for itself, prints its errors on standard error: on a machine without a sound
/// device, eight lines of them before any word of ours. From this call on they go to the debug log, shown only with
/// --verbose. Without ALSA it does nothing; calling it again changes nothing.
void RouteAlsaErrorsToLog();

}  // namespace pintu
