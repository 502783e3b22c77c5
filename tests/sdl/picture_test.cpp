// Pictures of the art that are not what they claim, made by the test from the fixture's own: each
// is drawn as the greybox and reported in one line that names its file and says what is wrong,
// nothing larger than its header allows is decoded, and nothing else is written to standard
// error (libpng's own messages included).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/sdl/greybox_fixture.h"
#include "tests/services/debug_capture.h"
#include "tests/support/standard_error_capture.h"

namespace rt::sdl::testing {
namespace {

// tile.png: signature, a header chunk (its width and height at bytes 16 and 20, its CRC at 29),
// one data chunk and the end.
std::string tile() {
  std::ifstream in(fixtureDir() / "tile.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The CRC that ends a PNG chunk, over its type and its data.
uint32_t chunkCrc(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putNumber(std::string& png, size_t at, uint32_t n) {
  for (int i = 3; i >= 0; --i, n >>= 8) png[at + static_cast<size_t>(i)] = static_cast<char>(n & 0xFF);
}

// The tile with a header that claims another size, its CRC made right again: a small file that
// asks for width x height pixels.
std::string claiming(uint32_t width, uint32_t height) {
  std::string png = tile();
  putNumber(png, 16, width);
  putNumber(png, 20, height);
  putNumber(png, 29, chunkCrc(std::string_view(png).substr(12, 17)));
  return png;
}

// The tile with one byte of its pixel data chunk changed: `at` counts from the chunk's type; its
// data begins 4 bytes on, its CRC 80 (after the tile's 76 bytes of data).
std::string damaged(size_t at) {
  std::string png = tile();
  png[png.find("IDAT") + at] ^= 0x55;
  return png;
}
const size_t kTileData = 4, kTileCrc = 80;

struct HostilePicture {
  const char* what;
  std::function<std::string()> bytes;
  const char* expect;  // what the line says after the file's name
};

void PrintTo(const HostilePicture& c, std::ostream* out) { *out << c.what; }

class HostilePictures : public GreyboxTest, public ::testing::WithParamInterface<HostilePicture> {};

TEST_P(HostilePictures, AreDrawnAsTheGreyboxAndReportedInOneLineOfTheGamesOwn) {
  const HostilePicture& c = GetParam();
  const auto file = scratch / "hostile.png";
  std::ofstream(file, std::ios::binary) << c.bytes();
  ArtLoad load = loadArtFromText(R"({"stage":{"width":100,"height":60,"frameRate":10},"root":"R","symbols":{
      "R":{"children":[{"name":"a","symbol":"Hostile","w":50,"h":60},{"name":"b","symbol":"Plain","x":50,"w":50,"h":60}]},
      "Hostile":{"kind":"room","image":"hostile.png"},
      "Plain":{"kind":"room"}}})",
                                 "pictures.json", scratch.path());
  ASSERT_TRUE(load.art) << load.error;
  use(std::move(*load.art));
  rt::testing::DebugCapture debug;
  std::unique_ptr<Picture> shot;
  std::string written;
  {
    escape::testing::StandardErrorCapture capture(scratch / "stderr.txt");
    shot = shoot();
    written = capture.take();
  }
  EXPECT_EQ(written, "") << c.what;
  ASSERT_EQ(debug.lines().size(), 1u) << c.what;
  const std::string& line = debug.lines()[0];
  EXPECT_EQ(line.rfind("art picture " + file.string() + ": " + c.expect, 0), 0u) << c.what << ": " << line;
  EXPECT_EQ(describe(shot->at(25, 50)), describe(shot->at(75, 50))) << c.what << ": not drawn as a room";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePictures,
    ::testing::Values(
        HostilePicture{"a header claiming 16000 x 16000 pixels", [] { return claiming(16000, 16000); },
                       "holds 16000 x 16000 pixels: expected from 1 to 16777216"},
        HostilePicture{"a row of pixels over the bound", [] { return claiming(4096, 4097); },
                       "holds 4096 x 4097 pixels: expected from 1 to 16777216"},
        HostilePicture{"at the bound, decoded and found short", [] { return claiming(4096, 4096); },
                       "cannot be decoded: "},
        HostilePicture{"no pixels", [] { return claiming(0, 50); }, "holds 0 x 50 pixels: expected from 1 to 16777216"},
        HostilePicture{"damaged pixel data", [] { return damaged(kTileData + 6); }, "cannot be decoded: IDAT: "},
        HostilePicture{"a wrong checksum", [] { return damaged(kTileCrc); }, "cannot be decoded: IDAT: CRC error"},
        HostilePicture{"a picture cut short", [] { return tile().substr(0, 60); }, "cannot be decoded: "},
        HostilePicture{"a signature alone", [] { return tile().substr(0, 8); }, "is not a PNG picture"},
        HostilePicture{"text", [] { return std::string("not a picture at all, but long enough to be one"); },
                       "is not a PNG picture"},
        HostilePicture{"an empty file", [] { return std::string(); }, "is not a PNG picture"}));

}  // namespace
}  // namespace rt::sdl::testing
