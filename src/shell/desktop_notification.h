// The notice at the end of a batch, through the desktop's notification server, so that a user
// who looked away learns that the files are done.
#pragma once

namespace quillmere {

// Sends org.freedesktop.Notifications.Notify on the session bus without waiting for an answer:
// with no bus or no notification server nothing happens, and nothing blocks.
void notifyBatchDone(int converted, int failed);

}  // namespace quillmere
