#pragma once
// What the runner needs from the platform before it parses its arguments.
// On Windows the arguments come as UTF-16 from the command line (the narrow
// argv is in the ANSI code page and loses Cyrillic file names) and standard
// output is switched to binary, so that lines end in LF exactly as elsewhere.
// Elsewhere both are no-ops.

namespace veltaro::cli {

// Replaces argc/argv with the arguments in UTF-8 (storage lives for the process).
void use_utf8_arguments(int& argc, char**& argv);

// Binary standard output and error; UTF-8 on a Windows console.
void prepare_standard_streams();

}  // namespace veltaro::cli
