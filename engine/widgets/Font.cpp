/*
 * Finds font files through fontconfig and opens them with SDL_ttf, putting both off until a font
 * is first used. A deferred font holds a search function; the first query runs it, copies the
 * found family, file, index and grid into the font, and drops it. Sized then opens the file once
 * and resizes that single face for later requests. A failed search or open leaves a font that
 * returns null faces, so callers must check.
 */
#include "engine/widgets/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool EnsureTTF() {
  // SDL_ttf counts its initialisations, so it is started only when it is not running yet.
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
    return false;
  }
  return true;
}

FcConfig* Config() {
  // Loaded once and kept for the life of the process. A failed load is not tried again, and both
  // searches then find nothing.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  return config;
}

struct Found {
  std::string family;
  std::string file;
  long index = 0;
};

// Scalable faces only: SDL_ttf cannot lay out bitmap-only (PCF) faces with HarfBuzz.
std::optional<Found> FindFamily(std::string_view family) {
  FcConfig* config = Config();
  if (!config) return std::nullopt;
  std::string fam(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_STYLE, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  std::optional<Found> best;
  int bestScore = -1;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      FcChar8* style = nullptr;
      int index = 0;
      // A pattern without a file cannot be opened, so it is passed over.
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      int score = 0;
      if (FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style) == FcResultMatch) {
        const char* s = reinterpret_cast<const char*>(style);
        if (strcasecmp(s, "Regular") == 0 || strcasecmp(s, "Medium") == 0 || strcasecmp(s, "Book") == 0) score = 2;
      }
      // Strictly greater, so the first of equals stays. Styles Bold, Regular, Book score 0, 2, 2
      // and Regular is kept; starting at -1 lets a family with only Bold still give a face.
      if (score > bestScore) {
        bestScore = score;
        // The strings belong to the font set, so they are copied before it is destroyed.
        best = Found{fam, reinterpret_cast<const char*>(file), index};
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return best;
}

// Whatever fontconfig picks for a generic name, as the last resort.
std::optional<Found> MatchAny(const char* name) {
  FcConfig* config = Config();
  if (!config) return std::nullopt;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before the match: they add the configured aliases and the default
  // values that it compares.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // Unlike the family listing, matching returns the closest font even when none has the name.
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::optional<Found> out;
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetString(match, FC_FAMILY, 0, &family);
      out = Found{family ? reinterpret_cast<const char*>(family) : name, reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}

}  // namespace

Font::Font(std::string family, std::string file, long index)
    : family_(std::move(family)), file_(std::move(file)), index_(index) {}

Font::~Font() {
  // Once SDL_ttf has shut down, the face must not be handed to it. This can happen to the static
  // default font at exit.
  if (face_ && TTF_WasInit()) TTF_CloseFont(face_);
}

std::shared_ptr<Font> Font::FromFamilies(std::initializer_list<std::string_view> families) {
  for (std::string_view f : families)
    if (auto found = FindFamily(f)) return std::make_shared<Font>(found->family, found->file, found->index);
  return nullptr;
}

std::shared_ptr<Font> Font::FromFile(const std::string& file) {
  auto font = std::make_shared<Font>(file, file, 0);
  // A trial open, so a bad file gives null here and not at first drawing. The path also stands in
  // as the family name.
  if (!font->Sized(16)) return nullptr;
  return font;
}

std::shared_ptr<Font> Font::Default() {
  // The static holds only the deferred font, so the search starts at its first query.
  static std::shared_ptr<Font> font = Deferred([] {
    std::shared_ptr<Font> f = FromFamilies({"Unifont"});
    if (f) f->pixelGrid = 16;  // every glyph is drawn on a 16-pixel em
    if (!f) {
      if (auto any = MatchAny("sans-serif")) f = std::make_shared<Font>(any->family, any->file, any->index);
    }
    if (!f) Log::Error("No font found through fontconfig");
    return f;
  });
  return font;
}

std::shared_ptr<Font> Font::Deferred(std::function<std::shared_ptr<Font>()> find) {
  auto font = std::make_shared<Font>("", "", 0);
  // The font comes in as an argument because capturing its shared pointer would make it own itself
  // and never be freed.
  font->find_ = [find = std::move(find)](Font& self) {
    if (const std::shared_ptr<Font> found = find()) {
      // The found font may be deferred too, and its fields are empty until it is resolved.
      found->Resolve();
      self.family_ = found->family_;
      self.file_ = found->file_;
      self.index_ = found->index_;
      self.pixelGrid = found->pixelGrid;
    }
  };
  return font;
}

void Font::ResolveNow() const {
  const auto find = std::move(find_);
  // Cleared before the call, so a query made on this font during the search returns at once and
  // does not start it again. The local copy keeps the function alive while it runs.
  find_ = nullptr;
  find(const_cast<Font&>(*this));
}

TTF_Font* Font::Sized(int pixelSize) const {
  Resolve();
  if (file_.empty() || openFailed_) return nullptr;  // none was found, or it would not open
  if (pixelSize < 1) pixelSize = 1;
  if (!face_) {
    if (EnsureTTF()) face_ = TTF_OpenFontIndex(file_.c_str(), pixelSize, index_);
    if (!face_) {
      // Remembered so that a broken file is tried and logged once, not at every draw.
      openFailed_ = true;
      Log::Error("Font could not be opened: " + file_ + " (" + TTF_GetError() + ")");
      return nullptr;
    }
    faceSize_ = pixelSize;
  } else if (faceSize_ != pixelSize) {
    // On failure faceSize_ keeps its old value, so the next request for this size tries again.
    if (TTF_SetFontSize(face_, pixelSize) != 0) {
      Log::Error("Font size " + std::to_string(pixelSize) + " unavailable: " + file_ + " (" + TTF_GetError() + ")");
      return nullptr;
    }
    faceSize_ = pixelSize;
  }
  return face_;
}

bool Font::HasGlyph(char32_t c) const {
  // Which glyphs a face has does not depend on its size: the size it is at now will do.
  TTF_Font* f = face_ ? face_ : Sized(16);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

}  // namespace engine
