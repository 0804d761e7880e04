// Filling the fetch packet and moving it through its memory file.
#include "web/fetch_packet.h"

#include "text/memory_file.h"
#include "web/web_texts.h"

namespace parvane {

bool AddDefaultScheme(Text& url) {
  if (TextLeft(url, 7) == web_texts::kHttpScheme || TextLeft(url, 8) == web_texts::kHttpsScheme) return false;
  url = JoinTexts(web_texts::kHttpScheme, url);
  return true;
}

FetchPacket MakeRequestPacket(const Text& url, std::optional<int> method, const std::optional<Text>& proxy,
                              const std::optional<Text>& extraHeaders, const std::optional<Bytes>& postData,
                              const std::optional<Text>& cookies, std::optional<bool> allowRedirects) {
  // All seven members must exist before the first is filled, because PacketMember throws on a
  // number beyond the size.
  FetchPacket packet(kFetchPacketMembers);
  PacketMember(packet, kPacketAddress) = TextToBytes(url);
  // Only 1 gives POST; 0, 2 or no method at all gives GET.
  PacketMember(packet, kPacketVerb) = method.value_or(0) == 1 ? web_texts::kPost : web_texts::kGet;
  PacketMember(packet, kPacketProxy) = TextToBytes(proxy.value_or(Text()));
  PacketMember(packet, kPacketExtraHeaders) = TextToBytes(extraHeaders.value_or(Text()));
  // Copied as it is, since post data is already a byte string and may hold zero bytes.
  PacketMember(packet, kPacketPostData) = postData.value_or(Bytes());
  PacketMember(packet, kPacketCookies) = TextToBytes(cookies.value_or(Text()));
  PacketMember(packet, kPacketRedirects) = ToText(allowRedirects.value_or(true));
  return packet;
}

bool WritePacket(int file, const FetchPacket& packet) { return SeekToStart(file) && WriteData(file, packet); }

bool ReadPacket(int file, FetchPacket& packet) {
  // Drops whatever the caller's packet held; after a failed seek it still has seven members, all
  // empty.
  packet = FetchPacket(kFetchPacketMembers);
  return SeekToStart(file) && ReadData(file, packet);
}

}  // namespace parvane
