// Which build of the runtime the desktop front end was made with, for the program that loads it
// to compare with its own (app/front_end_module.cpp). Kept apart from the front end's code, whose
// compiled files the id is made from.
#include "escape_build_id.h"

extern "C" __attribute__((visibility("default"))) const char* escape_desktop_build_id() { return ESCAPE_BUILD_ID; }
