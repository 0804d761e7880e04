#pragma once
// FetchPacket: the seven byte strings that carry a request from FetchPage to
// the worker and the answer back, and how FetchPage fills it.

#include <optional>

#include "text/values.h"

namespace parvane {

using FetchPacket = BytesArray;

inline constexpr int kFetchPacketMembers = 7;

// Member numbers (1-based). Members 1, 2, 6 and 7 mean one thing in the
// request and another in the response.
enum FetchPacketMember : int {
  kPacketAddress = 1,       // request: the address
  kPacketBody = 1,          // response: the reply body, raw bytes
  kPacketVerb = 2,          // request: "GET" or "POST"
  kPacketReplyCookies = 2,  // response: the cookies the reply set
  kPacketProxy = 3,
  kPacketExtraHeaders = 4,
  kPacketPostData = 5,
  kPacketCookies = 6,          // request: the cookies to send
  kPacketResponseHeaders = 6,  // response: the raw response headers
  kPacketRedirects = 7,        // request: "真" or "假"
  kPacketTooLarge = 7,         // response: "过大" when the body passed the ceiling (none is kept), else unchanged
};

// The member as a mutable byte string (the packet must hold seven members).
inline Bytes& PacketMember(FetchPacket& packet, int member) { return packet.at(static_cast<size_t>(member - 1)); }
inline const Bytes& PacketMember(const FetchPacket& packet, int member) {
  return packet.at(static_cast<size_t>(member - 1));
}

// The address as it is fetched: "http://" is put in front unless it begins
// with "http://" or "https://" (letter case counting). Returns true when it
// was put in front.
bool AddDefaultScheme(Text& url);

// The request packet for the options of FetchPage (the address already
// through AddDefaultScheme).
FetchPacket MakeRequestPacket(const Text& url, std::optional<int> method, const std::optional<Text>& proxy,
                              const std::optional<Text>& extraHeaders, const std::optional<Bytes>& postData,
                              const std::optional<Text>& cookies, std::optional<bool> allowRedirects);

// The packet in a memory file from position 0, and back.
bool WritePacket(int file, const FetchPacket& packet);
// Reads seven members from position 0; false when the file holds fewer.
bool ReadPacket(int file, FetchPacket& packet);

}  // namespace parvane
