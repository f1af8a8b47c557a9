#include "core/system/StandardStreams.h"

#include <fcntl.h>
#include <io.h>

#include <initializer_list>

namespace {

// -1: the number is not open; -2: it is open on no stream, as a program
// started without a console has it. Either way a file opened later would
// take the number, so both count as closed.
bool IsOpen(int descriptor) { return _get_osfhandle(descriptor) >= 0; }

}  // namespace

bool ReopenClosedStandardStreams() {
  bool outputWasClosed = false;
  for (const int descriptor : {0, 1, 2}) {
    if (IsOpen(descriptor)) continue;
    if (descriptor == 1) outputWasClosed = true;
    const int opened = _open("NUL", (descriptor == 0 ? _O_RDONLY : _O_WRONLY) | _O_BINARY);
    // A number open on no stream is not free, so the new one may be another.
    if (opened >= 0 && opened != descriptor) {
      _dup2(opened, descriptor);
      _close(opened);
    }
  }
  return outputWasClosed;
}
