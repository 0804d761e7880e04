#pragma once
// Deterministic inputs for the benchmarks: ASCII and GBK texts, report logs,
// header texts and fetch packets of a given size in bytes. Each is built once
// and kept for the rest of the run, so building it is never timed.

#include <cstddef>
#include <string_view>

#include "text/values.h"
#include "web/fetch_packet.h"

namespace parvane::bench {

enum class Script { kAscii, kGbk };

const char* ScriptName(Script script);

// A word the texts never hold by chance, in the script's own characters.
std::string_view Needle(Script script);

// Running text of words, blanks and line ends, exactly size bytes, made of
// whole characters.
const Text& PlainText(Script script, size_t size);
// The running text with the needle beginning at the byte after the first
// sixteenth (early), in the last 64 bytes (late), or nowhere (absent).
enum class Hit { kEarly, kLate, kAbsent };
const char* HitName(Hit hit);
const Text& TextWithNeedle(Script script, Hit hit, size_t size);
// Report lines, "name total remaining" and CR LF, about size bytes.
const Text& ReportLog(Script script, size_t size);
// Report lines whose names stand in double quotes, about size bytes.
const Text& QuotedLog(Script script, size_t size);
// The running text with blanks on either side: two ASCII spaces for the
// ASCII script, an ASCII and a full-width space for GBK.
const Text& PaddedText(Script script, size_t size);
// A status line and header lines ending in CR LF, about size bytes.
const Text& HeaderText(Script script, size_t size);
// A seven-member fetch packet whose members add up to about size bytes
// (most of it the body).
const FetchPacket& Packet(size_t size);

}  // namespace parvane::bench
