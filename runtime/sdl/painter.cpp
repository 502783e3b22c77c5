/*
 * Draws one picture of the stage: paint sets the scale, clears the target, walks the clip tree
 * from the root, lays the advertisements on top and then closes the text cache's drawing. drawClip
 * and drawContent call each other down the tree and hand on the parent's position, so a clip is
 * placed by adding its own offset. They share clip_, the mask in force, which drawClip narrows for
 * a subtree and puts back afterwards.
 */
#include "runtime/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/clip_node.h"
#include "runtime/sdl/kind_style.h"

namespace rt::sdl {

namespace {

constexpr SDL_Color kBackground{28, 28, 32, 255};
constexpr int kCaptionSize = 10;

// "name label (frame/frames)": the frame tells a wheel's digit or a tile's face even where the
// art gives that frame no label.
std::string captionOf(const ClipNode& clip) {
  // A clip without a name borrows its symbol's; with neither, the caption is empty and no text is
  // drawn.
  std::string caption = clip.name.empty() && clip.symbol ? clip.symbol->name : clip.name;
  if (!clip.symbol || clip.symbol->frames < 2) return caption;
  std::string label;
  for (const auto& [name, frame] : clip.symbol->labels) {
    if (frame <= clip.frame) label = name;
  }
  if (!label.empty()) caption += " " + label;
  caption += " (" + std::to_string(clip.frame) + "/" + std::to_string(clip.symbol->frames) + ")";
  return caption;
}

SDL_Color glowColour(const Glow& glow) {
  // A negative alpha would wrap in the cast to Uint8, hence the clamp first. The colour is packed
  // as 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
  const double alpha = std::clamp(glow.alpha, 0.0, Glow::kMaxAlpha);
  return {static_cast<Uint8>((glow.color >> 16) & 0xFF), static_cast<Uint8>((glow.color >> 8) & 0xFF),
          static_cast<Uint8>(glow.color & 0xFF), static_cast<Uint8>(std::lround(alpha * 255))};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const ArtLibrary& art, const std::string& fontPath)
    : renderer_(renderer), texts_(renderer, fontPath), images_(renderer, art.dir) {
  // SDL's fills ignore alpha by default; without blending, the glow's tint and the text fields'
  // pale ground would cover what lies below them.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::paint(const Stage& stage, const AdPicture& ads, const Viewport& viewport) {
  // Set before anything is drawn, so that the rest of the painter, masks included, works in stage
  // units.
  SDL_RenderSetScale(renderer_, static_cast<float>(viewport.scaleX()), static_cast<float>(viewport.scaleY()));
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer_);
  setClip(std::nullopt);
  if (auto root = stage.root().lock()) drawClip(*root, 0, 0);
  drawAds(ads, {stage.width(), stage.height()});
  // Must follow the last text of the picture: it ends the drawing number by which the cache knows
  // which textures are still in use.
  texts_.endDrawing();
}

// The position given is the parent's origin. An invisible clip returns before its children are
// reached, so it hides its whole subtree.
void Painter::drawClip(const ClipNode& clip, double parentX, double parentY) {
  if (!clip.visible) return;
  // A masked clip and its subtree are drawn only inside the mask, which stays in place in the
  // parent while the clip moves below it.
  const std::optional<SDL_Rect> outer = clip_;
  const bool masked = clip.placement && clip.placement->mask;
  if (masked) {
    const auto& m = *clip.placement->mask;
    // The edges are rounded outwards, so that a partly covered pixel stays visible. From 10.5 with
    // a width of 20, left is 10 and the right edge 31, a width of 21; rounding the width alone
    // would lose the last column.
    const int left = static_cast<int>(std::floor(parentX + m[0]));
    const int top = static_cast<int>(std::floor(parentY + m[1]));
    SDL_Rect mask{left, top, static_cast<int>(std::ceil(parentX + m[0] + m[2])) - left,
                  static_cast<int>(std::ceil(parentY + m[1] + m[3])) - top};
    // A nested mask can only narrow the outer one. An empty result returns before setClip, so
    // there is nothing to put back.
    if (mask.w <= 0 || mask.h <= 0 || (outer && !SDL_IntersectRect(&*outer, &mask, &mask))) return;
    setClip(mask);
  }
  drawContent(clip, parentX + clip.x, parentY + clip.y);
  if (masked) setClip(outer);
}

void Painter::drawContent(const ClipNode& clip, double x, double y) {
  const SDL_FRect area{static_cast<float>(x), static_cast<float>(y), static_cast<float>(clip.w),
                       static_cast<float>(clip.h)};
  // A text field is drawn even without a size, as its text may still show; a body needs an area.
  // In both cases the children follow, offset from this clip's origin.
  if (clip.isText) {
    drawTextField(clip, area);
  } else if (clip.w > 0 && clip.h > 0) {
    drawBody(clip, area);
  }
  for (const auto& child : clip.children) drawClip(*child, x, y);
  // The glow goes over the children, as a lit button's light does.
  if (clip.glow) drawGlow(*clip.glow, area);
}

// Keeps clip_ and the renderer's rectangle in step, since drawClip reads clip_ to intersect with
// it and to restore it.
void Painter::setClip(std::optional<SDL_Rect> r) {
  clip_ = r;
  SDL_RenderSetClipRect(renderer_, r ? &*r : nullptr);
}

// The look is settled in layers: the kind's style first, then the colours and outline width the
// symbol sets. A picture replaces only the fill; the outline is drawn over it.
void Painter::drawBody(const ClipNode& clip, const SDL_FRect& area) {
  const Symbol* symbol = clip.symbol;
  KindStyle style = styleOf(symbol ? symbol->kind : std::string_view{}, clip.hand);
  SDL_Texture* picture = nullptr;
  float outlineWidth = 1;
  if (symbol) {
    auto it = symbol->images.find(clip.frame);
    if (it != symbol->images.end()) picture = images_.get(it->second);
    if (symbol->fill) style.fill = colourOf(*symbol->fill);
    if (symbol->outline) style.outline = colourOf(*symbol->outline);
    if (symbol->outlineWidth > 0) outlineWidth = static_cast<float>(symbol->outlineWidth);
  }
  if (picture) {
    SDL_RenderCopyF(renderer_, picture, nullptr, &area);
  } else {
    fill(area, style.fill);
  }
  // Half the shorter side is the limit, beyond which the side bars would get a negative length.
  // With a height of 6 and an outline of 5, the width becomes 3 and the bars meet.
  frame(area, style.outline, std::min({outlineWidth, area.w / 2, area.h / 2}));
  if (captions_) {
    // The room leaves 2 pixels free on the left and right. A clip less than 5 wide has less than 1
    // left, and text then draws nothing.
    text(captionOf(clip), kCaptionSize, captionOn(style.fill), area.x + 2, area.y + 1,
         SDL_FPoint{area.w - 4, area.h - 1});
  }
}

void Painter::drawTextField(const ClipNode& clip, const SDL_FRect& area) {
  const Placement* p = clip.placement;
  const bool sized = area.w > 0 && area.h > 0;
  if (p && p->textFill) {
    if (sized) fill(area, colourOf(*p->textFill));
  } else if (sized) {
    fill(area, {255, 255, 255, 150});
  }
  const int size = static_cast<int>(std::lround(clip.fontSize));
  const SDL_Color colour = p && p->textColour ? colourOf(*p->textColour) : SDL_Color{0, 0, 0, 255};
  if (p && p->centred && sized) {
    // Centred text wraps at the field's width but is not cut to its height, unlike the text drawn
    // below.
    centredText(clip.text, size, colour, area, static_cast<int>(area.w));
    return;
  }
  // A field without a size shows its whole text.
  std::optional<SDL_FPoint> room;
  if (sized) room = SDL_FPoint{area.w - 1, area.h};
  text(clip.text, size, colour, area.x + 1, area.y, room, static_cast<int>(area.w));
}

void Painter::drawGlow(const Glow& glow, const SDL_FRect& area) {
  if (area.w <= 0 || area.h <= 0) return;
  // A band as wide as the blur, at least 4 px so that it shows on the stage at its own scale, and
  // a light tint of the glow's colour over the clip.
  const float band = static_cast<float>(std::clamp((glow.blurX + glow.blurY) / 2.0, 4.0, 12.0));
  // An outer ring is grown by the band on each side, so its inner edge touches the clip: a width
  // of 100 with a band of 8 becomes 116.
  const SDL_FRect ring = glow.inner ? area : SDL_FRect{area.x - band, area.y - band, area.w + 2 * band, area.h + 2 * band};
  SDL_Color colour = glowColour(glow);
  frame(ring, colour, band);
  colour.a = static_cast<Uint8>(colour.a / 4);
  fill(area, colour);
}

// Runs after the clip tree has restored the empty mask, so no clip's mask cuts the advertisements.
// The full-screen panel comes after the banner and covers it.
void Painter::drawAds(const AdPicture& ads, Size stage) {
  const float w = static_cast<float>(stage.w), h = static_cast<float>(stage.h);
  if (ads.banner) {
    const SDL_FRect strip{static_cast<float>(ads.bannerRect.x), static_cast<float>(ads.bannerRect.y),
                          static_cast<float>(ads.bannerRect.w), static_cast<float>(ads.bannerRect.h)};
    fill(strip, {250, 226, 110, 255});
    frame(strip, {120, 90, 0, 255}, 2);
    centredText("Advertisement", std::clamp(static_cast<int>(strip.h / 2), 8, 32), {60, 40, 0, 255}, strip);
  }
  if (!ads.fullScreen()) return;
  const SDL_FRect panel{0, 0, w, h};
  fill(panel, {18, 18, 22, 255});
  frame(panel, {250, 200, 40, 255}, 4);
  const int titleSize = std::clamp(std::min(stage.w, stage.h) / 10, 14, 64);
  centredText(ads.title(), titleSize, {250, 200, 40, 255}, panel);
  // PointerInput tests presses and releases against this same rectangle, so the button reacts
  // where it is drawn.
  const Rect close = closeButton(stage);
  const SDL_FRect button{static_cast<float>(close.x), static_cast<float>(close.y), static_cast<float>(close.w),
                         static_cast<float>(close.h)};
  fill(button, {200, 50, 50, 255});
  frame(button, {255, 255, 255, 255}, 2);
  centredText("X", static_cast<int>(button.h * 0.6f), {255, 255, 255, 255}, button);
}

void Painter::fill(const SDL_FRect& r, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
}

// The left and right bars stop short of the top and bottom ones. If they overlapped, a translucent
// colour would be blended twice in the corners.
void Painter::frame(const SDL_FRect& r, SDL_Color c, float t) {
  const SDL_FRect sides[4] = {{r.x, r.y, r.w, t},
                              {r.x, r.y + r.h - t, r.w, t},
                              {r.x, r.y + t, t, r.h - 2 * t},
                              {r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(renderer_, sides, 4);
}

void Painter::text(std::string_view s, int pixelSize, SDL_Color c, float x, float y, std::optional<SDL_FPoint> room,
                   int wrapWidth) {
  if (room && (room->x < 1 || room->y < 1)) return;
  const TextImage image = texts_.get(s, pixelSize, c, wrapWidth);
  if (!image.texture) return;
  // Source and destination get the same size, so a long text is cut off rather than squeezed. The
  // texture still belongs to the cache.
  const int w = room ? std::min(image.w, static_cast<int>(room->x)) : image.w;
  const int h = room ? std::min(image.h, static_cast<int>(room->y)) : image.h;
  const SDL_Rect src{0, 0, w, h};
  const SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, image.texture, &src, &dst);
}

void Painter::centredText(std::string_view s, int pixelSize, SDL_Color c, const SDL_FRect& box, int wrapWidth) {
  const TextImage image = texts_.get(s, pixelSize, c, wrapWidth);
  if (!image.texture) return;
  // A text larger than the box sticks out equally on both sides: 60 wide in a box of 40, it starts
  // 10 to the left.
  const SDL_FRect dst{box.x + (box.w - image.w) / 2, box.y + (box.h - image.h) / 2, static_cast<float>(image.w),
                      static_cast<float>(image.h)};
  SDL_RenderCopyF(renderer_, image.texture, nullptr, &dst);
}

}  // namespace rt::sdl
