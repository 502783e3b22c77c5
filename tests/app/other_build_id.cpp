// The id that a desktop front end of another build of the game carries.
extern "C" __attribute__((visibility("default"))) const char* escape_desktop_build_id() { return "another"; }
