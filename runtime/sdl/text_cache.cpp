/*
 * Renders each text once and hands out its texture again: get looks up a key made of size, wrap
 * width, colour and text, and renders only on a miss. Each use stamps the entry with the current
 * drawing number. endDrawing drops entries with older stamps once the map is too large, then moves
 * the number on. The cache owns the textures; callers only borrow them.
 */
#include "runtime/sdl/text_cache.h"

#include <algorithm>

namespace rt::sdl {

namespace {
// Beyond this many textures, those not drawn in the latest drawing are dropped.
constexpr size_t kKeepTexts = 256;
constexpr int kOpeningSize = 12;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(fontPath.empty() ? kDefaultFont : std::move(fontPath)) {
  font_ = TTF_OpenFont(fontPath_.c_str(), kOpeningSize);
  fontSize_ = kOpeningSize;
  if (!font_) {
    error_ = "cannot open the font " + fontPath_ + " (" + TTF_GetError() +
             "); texts are not drawn. The default font comes with the package fonts-dejavu-core.";
  }
}

// The textures need their renderer to destroy them, so it must outlive the cache.
TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  }
  if (font_) TTF_CloseFont(font_);
}

TTF_Font* TextCache::font(int pixelSize) {
  if (!font_) return nullptr;
  if (pixelSize != fontSize_) {
    if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    fontSize_ = pixelSize;
  }
  return font_;
}

TextImage TextCache::get(std::string_view text, int pixelSize, SDL_Color colour, int wrapWidth) {
  if (text.empty() || !error_.empty()) return {};
  // Clamped before the key is built, so that sizes 2 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 200);
  wrapWidth = std::max(wrapWidth, 0);
  std::string key = std::to_string(pixelSize) + ' ' + std::to_string(wrapWidth) + ' ' +
                    std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' + std::to_string(colour.b) +
                    ',' + std::to_string(colour.a) + ' ';
  key += text;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TextImage image;
    if (TTF_Font* f = font(pixelSize)) {
      const std::string copy(text);  // the renderer wants a terminated string
      if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, copy.c_str(), colour, static_cast<Uint32>(wrapWidth))) {
        image.texture = SDL_CreateTextureFromSurface(renderer_, s);
        image.w = s->w;
        image.h = s->h;
        SDL_FreeSurface(s);
      }
    }
    // A failed rendering is stored too, without a texture, so it is not tried again at each
    // drawing while the entry lasts.
    it = entries_.emplace(std::move(key), Entry{image, 0}).first;
  }
  it->second.lastUsed = drawing_;
  return it->second.image;
}

void TextCache::endDrawing() {
  if (entries_.size() > kKeepTexts) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.lastUsed == drawing_) {
        ++it;
        continue;
      }
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = entries_.erase(it);
    }
  }
  ++drawing_;
}

}  // namespace rt::sdl
