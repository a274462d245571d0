/*
 * Saves a shared picture as a PNG on disk and reports the path or the reason through `done`,
 * before Share returns. Share settles on a folder and a free file name, then WritePng encodes the
 * frame in memory, inserts the text chunk and writes the bytes to a newly created file. Nothing
 * touches the disk until the whole PNG is ready, and a file that could not be completed is removed
 * again.
 */
#include "services/desktop/PngShareClient.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"

namespace fs = std::filesystem;

namespace {

// The CRC-32 that PNG chunks use, a byte at a time through a table built on the first call. The
// complement on entry and exit lets a previous result be passed as `crc` to continue over more
// data.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(uint8_t* at, uint32_t v) {
  // The highest byte goes first, as PNG requires: 0x01020304 is stored as 01 02 03 04.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// The frame as a PNG in memory (RGB, 8 bits a channel).
bool Encode(const engine::Image& image, std::vector<uint8_t>& png, std::string& error) {
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  // The sign tests also cover `pixels`, which a negative side would have turned into a huge
  // number. A 2x2 picture needs 16 bytes of rgba.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < pixels * 4) {
    error = "the picture is empty";
    return false;
  }
  if (!image.EncodePNG(png, false)) {
    error = "the picture could not be encoded";
    return false;
  }
  return true;
}

// A tEXt chunk right after the header chunk.
bool AddText(std::vector<uint8_t>& png, const std::string& keyword, const std::string& text) {
  // Signature 8, then the IHDR chunk: length 4, type 4, data 13, CRC 4; 33 bytes in all. The
  // chunk's type therefore starts at byte 12.
  constexpr size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;
  if (png.size() < kAfterHeader || std::memcmp(&png[12], "IHDR", 4) != 0) return false;
  const size_t length = keyword.size() + 1 + text.size();
  std::vector<uint8_t> chunk(12 + length, 0);  // length, type, data (keyword, 0, text), CRC
  PutBigEndian(&chunk[0], static_cast<uint32_t>(length));
  std::memcpy(&chunk[4], "tEXt", 4);
  std::memcpy(&chunk[8], keyword.data(), keyword.size());
  std::memcpy(&chunk[9 + keyword.size()], text.data(), text.size());
  // The CRC covers type and data but not the length field. With "Description" (11) and "Hi" (2),
  // length is 14, the text starts at 20, the CRC at 22, and the chunk has 26 bytes.
  PutBigEndian(&chunk[8 + length], Crc32(&chunk[4], 4 + length));
  png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
  return true;
}

std::string Home() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

// XDG_PICTURES_DIR from user-dirs.dirs ("$HOME/Pictures" or an absolute path).
std::string FromUserDirs() {
  fs::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    config = xdg;
  else if (!Home().empty())
    config = fs::path(Home()) / ".config";
  else
    return {};
  std::ifstream in(config / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    // The size test rejects a line that ends right after the key, where the opening quote would
    // pass for the closing one.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
    // A relative value is passed over and reading goes on; the first absolute one wins.
    if (fs::path(value).is_absolute()) return value;
  }
  return {};
}

// The first attempt has no number, the second ends in "-2.png". The clock is read anew on each
// call, so the time part may move on between attempts.
std::string FileName(int attempt) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "brackenmoor-%Y%m%d-%H%M%S", &tm);
  std::string name = buf;
  if (attempt > 1) name.append("-").append(std::to_string(attempt));
  return name.append(".png");
}

}  // namespace

std::string PngShareClient::PicturesFolder() {
  std::error_code ec;
  // A folder named in the configuration but absent on disk falls through to ~/Pictures; the
  // error_code overload keeps is_directory from throwing.
  for (const std::string& dir : {FromUserDirs(), Home().empty() ? std::string() : Home() + "/Pictures"})
    if (!dir.empty() && fs::is_directory(dir, ec)) return dir;
  return {};
}

std::string PngShareClient::Folder() const {
  // A chosen folder is returned without a check that it exists, since Share creates it.
  if (!folder_.empty()) return folder_;
  if (std::string pictures = PicturesFolder(); !pictures.empty()) return pictures;
  const engine::Storage& store = engine::Storage::Current();
  if (store.IsOpen()) return fs::path(store.path()).parent_path().string();
  return {};
}

bool PngShareClient::WritePng(const std::string& path, const engine::Image& image, const std::string& description,
                              std::string& error) {
  std::vector<uint8_t> png;
  if (!Encode(image, png, error)) return false;
  if (!AddText(png, "Description", description)) {
    error = "the picture could not be encoded";
    return false;
  }
  // O_EXCL makes the open fail if the file appeared after Share looked for it, so nothing is
  // overwritten. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  size_t written = 0;
  // One write may take only part of the data, so the loop continues from `written`. An interrupted
  // call is repeated; any other failure leaves `written` short, which the size comparison below
  // catches.
  while (written < png.size()) {
    const ssize_t n = ::write(fd, png.data() + written, png.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool closed = ::close(fd) == 0;
  if (written != png.size() || !closed) {
    // The message is built before unlink, which could change errno. A write that returned 0 may
    // leave errno at 0, hence EIO.
    error = path + ": " + std::strerror(errno ? errno : EIO);
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

void PngShareClient::Share(const std::string& text, const engine::Image& image,
                           std::function<void(bool, const std::string&)> done) {
  const std::string folder = Folder();
  if (folder.empty()) {
    if (done) done(false, "no folder to save the picture in");
    return;
  }
  std::error_code ec;
  // A failure here is not reported on the spot: it shows up as the open error from WritePng.
  fs::create_directories(folder, ec);
  std::string error = "every file name of this second is taken";
  // Two shares in one second get a numbered name; WritePng never replaces a file regardless.
  for (int attempt = 1; attempt <= 99; ++attempt) {
    const std::string path = (fs::path(folder) / FileName(attempt)).string();
    // Only a taken name leads to another attempt; once WritePng has run, its result is final.
    if (fs::exists(path, ec)) continue;
    const bool written = WritePng(path, image, text, error);
    if (done) done(written, written ? path : error);
    return;
  }
  if (done) done(false, error);
}
