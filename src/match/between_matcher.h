#pragma once
// The program's own matcher for the pattern that ExtractBetween builds (the
// escaped left marker, the lazy group "(.*?)", the escaped right marker), for
// a Windows on which the platform's regular-expression object cannot be
// created (VBScript switched off or removed). It gives what that object gives
// for the pattern with letter case ignored, multiline and global on:
//
// - A marker is a fixed run of characters. A character matches itself, a
//   letter also its other case: the ASCII letters and the letters that GBK
//   holds in both cases (full-width Latin, Greek, Cyrillic, the Roman
//   numerals), as Windows' own object folds them. (Wine's object folds the
//   ASCII letters only.) "." matches any character but a line feed or
//   a carriage return; "^" and "$" match, taking no character, at the start
//   and at the end of every line. The nine characters that EscapeRegexText
//   escapes match themselves.
// - The value is the shortest run of characters without a line break from
//   the end of an occurrence of the left marker to an occurrence of the right
//   marker; a left marker whose right marker lies only on a later line gives
//   nothing and the search goes on at the next character.
// - Every match, left to right, without overlap: the search resumes right
//   after the previous match's right marker; after a match that took no
//   character it resumes one character further on.
// - The subject is read as GBK characters (GbkCharacterLength). A byte that
//   begins no character is a character of its own, which only "." matches
//   and which is never a line break; the bytes after it are read afresh, so a
//   line break or a marker character after a stray lead byte stays what it is.
//   The platform object sees such bytes through the code-page conversion,
//   which under Wine joins a lead byte and whatever byte follows it into one
//   "?", a line feed or a marker character included. Values are the
//   subject's own bytes.
//
// Not implemented: a marker holding "|" or a backslash (as a character, not
// as the second byte of a double-byte character) gives the pattern a meaning
// this matcher leaves out (alternation, other escapes, or a pattern the
// platform object rejects, such as a marker ending in a backslash), and a
// marker holding a byte that begins no GBK character gives a pattern whose
// conversion is not settled. For such markers the matcher gives no answer
// (nullopt), and ExtractBetween returns 0 with its results empty, as it does
// when the platform object rejects a pattern. The program's own markers are
// all plain text.
//
// Time grows in proportion to the subject's length, whatever the markers:
// the right marker's test at a position does not depend on where the left
// marker matched, so a stretch of a line already searched in vain is not
// searched again for a later occurrence of the left marker.

#include <optional>
#include <string_view>

#include "text/values.h"

namespace parvane {

// The values between the markers, in order; nullopt for markers the matcher
// does not implement (above).
std::optional<TextArray> MatchBetween(std::string_view subject, std::string_view leftMarker,
                                      std::string_view rightMarker);

}  // namespace parvane
