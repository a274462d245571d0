#pragma once
#include <string>

#include "services/backends/IShareClient.h"

// Sharing on the desktop: the picture is saved as a PNG, "brackenmoor-YYYYMMDD-HHMMSS.png"
// (local time), in the chosen folder, else the user's pictures folder, else the game's data
// folder, with the share's text in its "Description". The file is always a new one: an
// existing file is never written over.
class PngShareClient : public IShareClient {
 public:
  explicit PngShareClient(std::string folder = {}) : folder_(std::move(folder)) {}

  void Share(const std::string& text, const engine::Image& image,
             std::function<void(bool started, const std::string& detail)> done) override;

  // The XDG pictures folder when it exists; empty otherwise.
  static std::string PicturesFolder();
  // Writes a new file (never an existing one) with `description` in the PNG's text.
  static bool WritePng(const std::string& path, const engine::Image& image, const std::string& description,
                       std::string& error);

 private:
  std::string Folder() const;
  std::string folder_;
};
