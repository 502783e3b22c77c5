# Settings of the build: advertising identifiers and the pages the game opens.
# None of them is a secret; they are compiled in and only ever written to the debug output.
set(ESCAPE_AD_APP_ID "escape-ad-app" CACHE STRING "Advertising application identifier")
set(ESCAPE_BANNER_UNIT "escape-banner" CACHE STRING "Banner unit identifier")
set(ESCAPE_INTERSTITIAL_UNIT "escape-interstitial" CACHE STRING "Interstitial unit identifier")
set(ESCAPE_VIDEO_APP_ID "escape-video-app" CACHE STRING "Video advertising application identifier")
set(ESCAPE_VIDEO_ZONE "escape-video-zone" CACHE STRING "Video advertising zone identifier")
set(ESCAPE_PRIVACY_URL "https://example.org/escape/privacy" CACHE STRING "Privacy-policy page")
set(ESCAPE_WALKTHROUGH_1 "https://example.org/escape/walkthrough/level1" CACHE STRING "Walkthrough page of level 1")
set(ESCAPE_WALKTHROUGH_2 "https://example.org/escape/walkthrough/level2" CACHE STRING "Walkthrough page of level 2")
set(ESCAPE_WALKTHROUGH_3 "https://example.org/escape/walkthrough/level3" CACHE STRING "Walkthrough page of level 3")
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
