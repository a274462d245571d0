#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font face, found through fontconfig by family name (never by a fixed path). The file is opened
// once, on first use, and that one face is set to whatever pixel size each use asks for: a face
// kept open for every size would hold its tables once a size.
class Font {
 public:
  // The first of the families that fontconfig knows in a scalable form (TrueType or OpenType);
  // none when it knows none of them.
  static std::shared_ptr<Font> FromFamilies(std::initializer_list<std::string_view> families);
  // A font file given by the caller (tests); none when it cannot be opened.
  static std::shared_ptr<Font> FromFile(const std::string& file);
  // The face used where a label has no font, and for characters its own font lacks: GNU
  // Unifont (every script the game shows), else whatever sans face fontconfig offers.
  // Found through fontconfig when first used (its sizes, glyphs, family or file asked for), so
  // a run that draws no text never starts fontconfig.
  static std::shared_ptr<Font> Default();
  // A font that `find` gives when it is first used; a face without a file when it gives none.
  static std::shared_ptr<Font> Deferred(std::function<std::shared_ptr<Font>()> find);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& family() const {
    Resolve();
    return family_;
  }
  // The face's design grid in pixels (a pixel face), 0 for others: text in it is drawn crisp at
  // whole multiples of the grid.
  int pixelGrid = 0;
  int grid() const {
    Resolve();
    return pixelGrid;
  }
  const std::string& file() const {
    Resolve();
    return file_;
  }
  long index() const {
    Resolve();
    return index_;
  }

  // The face at a pixel size, until this font is next asked for another; null when the file
  // cannot be opened.
  TTF_Font* Sized(int pixelSize) const;
  bool HasGlyph(char32_t c) const;

  // Internal: made by the factories above.
  Font(std::string family, std::string file, long index);

 private:
  void Resolve() const {
    if (find_) ResolveNow();
  }
  void ResolveNow() const;

  mutable std::function<void(Font&)> find_;  // until first used
  std::string family_;
  std::string file_;
  long index_ = 0;
  mutable TTF_Font* face_ = nullptr;
  mutable int faceSize_ = 0;
  mutable bool openFailed_ = false;
};

}  // namespace engine
