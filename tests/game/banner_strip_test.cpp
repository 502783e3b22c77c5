// The banner's strip at the bottom edge of the level select and the game screen covers what
// lies below it, and a tap there lands on the banner: no control that the game arms on those
// screens (buttons, hotspots and hit zones, loose and panel items) may stand in it, on any frame
// of any clip, hidden ones included (the game shows them).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

#include "runtime/core/art.h"
#include "runtime/services/stand_in_ads.h"

namespace escape::testing {
namespace {

struct Area {
  double x, y, w, h;
  bool meets(const Area& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

class StripWalk {
 public:
  StripWalk(const rt::ArtLibrary& art, Area strip) : art_(art), strip_(strip) {}

  // The clips that `s` places, standing at (x, y) on the stage, inside `cut` when a mask cuts them.
  void walk(const rt::Symbol& s, double x, double y, std::optional<Area> cut, const std::string& path) {
    for (const rt::Placement& p : s.children) {
      if (p.text) continue;
      const rt::Symbol* child = art_.find(p.symbol);
      if (!child) continue;
      std::optional<Area> inside = cut;
      if (p.mask) {
        const Area m{x + (*p.mask)[0], y + (*p.mask)[1], (*p.mask)[2], (*p.mask)[3]};
        inside = cut ? intersection(*cut, m) : m;
      }
      const std::string where = path + "/" + p.name;
      std::optional<Area> shown = Area{x + p.x, y + p.y, p.w, p.h};
      if (inside) shown = intersection(*shown, *inside);
      if (kArmed.count(child->kind) && shown && shown->w > 0 && shown->h > 0 && shown->meets(strip_) &&
          reported_.insert(where).second) {
        faults_ += where + " (" + child->kind + " at y " + std::to_string(static_cast<int>(shown->y)) + " to " +
                   std::to_string(static_cast<int>(shown->y + shown->h)) + ")\n";
      }
      walk(*child, x + p.x, y + p.y, inside, where);
    }
  }

  const std::string& faults() const { return faults_; }

 private:
  static std::optional<Area> intersection(const Area& a, const Area& b) {
    const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const double right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return std::nullopt;
    return Area{left, top, right - left, bottom - top};
  }

  inline static const std::set<std::string> kArmed{"button", "hotspot", "item"};
  const rt::ArtLibrary& art_;
  Area strip_;
  std::string faults_;
  std::set<std::string> reported_;
};

TEST(BannerStrip, NoControlOfAScreenThatShowsTheBannerStandsInItsStrip) {
  rt::ArtLoad load = rt::loadArt(std::filesystem::path(ESCAPE_ART_DIR) / "game.json");
  ASSERT_TRUE(load.art) << load.error;
  const rt::ArtLibrary& art = *load.art;
  const rt::Symbol* root = art.find(art.root);
  ASSERT_TRUE(root);
  const double height = rt::StandInAds::kBannerHeight;
  StripWalk walk(art, {0, art.stageHeight - height, static_cast<double>(art.stageWidth), height});
  // The banner shows from the level select ("a4") on, over the game screen ("a5") with every
  // page and room of the levels.
  int screens = 0;
  for (const char* label : {"a4", "a5"}) {
    const std::optional<int> frame = root->frameOf(label);
    ASSERT_TRUE(frame) << label;
    rt::Symbol screen = *root;
    screen.children.clear();
    for (const rt::Placement& p : root->children) {
      if (p.holds(*frame)) screen.children.push_back(p);
    }
    walk.walk(screen, 0, 0, std::nullopt, label);
    ++screens;
  }
  EXPECT_EQ(screens, 2);
  EXPECT_EQ(walk.faults(), "") << "controls in the banner's strip";
}

}  // namespace
}  // namespace escape::testing
