// Reading and decoding skin files.
#include "skin_file.h"

#include <cstring>

namespace skinh {
namespace {

constexpr unsigned char kMagic[4] = {0x2E, 0x53, 0x48, 0x45};  // ".SHE"
constexpr unsigned kVersion = 1;
constexpr size_t kHeaderSize = 8;
// Far above any real skin; keeps a foreign file from costing much memory.
constexpr DWORD kLargestSkinFile = 4096;
constexpr UINT kGbkCodePage = 936;
constexpr int kLongestPath = 32768;  // the longest path the wide file functions take

unsigned ReadU16(const unsigned char* p) { return p[0] | (p[1] << 8); }
COLORREF ReadU32(const unsigned char* p) {
  return static_cast<COLORREF>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24));
}

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

bool ParseSkin(const unsigned char* data, size_t size, Skin& skin) {
  if (size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) return false;
  if (ReadU16(data + 4) != kVersion) return false;
  const size_t count = ReadU16(data + 6);
  if (count < kSkinColourCount || size != kHeaderSize + 4 * count) return false;
  COLORREF colours[kSkinColourCount];
  for (size_t i = 0; i < kSkinColourCount; ++i) colours[i] = ReadU32(data + kHeaderSize + 4 * i) & 0x00FFFFFF;
  skin =
      Skin{colours[0], colours[1], colours[2], colours[3], colours[4], colours[5], colours[6], colours[7], colours[8]};
  return true;
}

// The path is GBK text, as every text the program hands over: opened in
// UTF-16 converted with code page 936, so it names the same file on a machine
// whose own code page is another.
bool ReadSkinFile(const char* path, Skin& skin) {
  wchar_t widePath[kLongestPath] = {};
  if (MultiByteToWideChar(kGbkCodePage, 0, path, -1, widePath, kLongestPath) <= 0) return false;
  FileHandle file(
      CreateFileW(widePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return false;
  const DWORD size = GetFileSize(file.get(), nullptr);
  if (size == INVALID_FILE_SIZE || size > kLargestSkinFile) return false;
  unsigned char data[kLargestSkinFile];
  DWORD read = 0;
  if (size > 0 && (!ReadFile(file.get(), data, size, &read, nullptr) || read != size)) return false;
  return ParseSkin(data, read, skin);
}

}  // namespace skinh
