#pragma once
// What the fuzz targets share: a check that stops the run on the spot, so that libFuzzer keeps
// the input that broke a promise of the code under test, not only one that crashed it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace escape::fuzz {

inline void require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace escape::fuzz
