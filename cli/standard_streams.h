#pragma once
// The standard streams carry exactly the bytes that the program reads and writes.

namespace zerocorda {

// Call first in main. On Windows the C runtime would otherwise write "\n" as "\r\n" and end
// reading at a Ctrl+Z byte; so the batch answers and the printed texts are the same bytes as on
// Linux. Elsewhere the streams are like that already.
void UseBinaryStandardStreams();

}  // namespace zerocorda
