#pragma once

// What the process needs before anything opens a file or logs.
namespace ProcessSetup
{
// Standard descriptors that were closed are opened on /dev/null, so that no file the game opens (a
// save's temporary) becomes descriptor 2 and receives the log.
void OpenStandardDescriptors();

// A hang-up ends the run as SIGTERM does (saving on the way out); a closed log reader (SIGPIPE) and the
// file-size limit (SIGXFSZ) make the write fail with an error instead of killing the process.
void SetSignalDispositions();
} // namespace ProcessSetup
