// Standard input, output and error as the process was started with them.
#pragma once

// Opens each of the three that the process was started without on the null
// device, so no file opened later takes its number and receives what is
// meant for the terminal. True when standard output was one of them.
bool ReopenClosedStandardStreams();
