// The floor of the desktop game's start: the smallest SDL program that does what the game must
// do before its first frame is on the screen. It opens a window of the stage's size, drawn by
// the renderer the game would use, presents one frame and ends, as the game does with
// --exit-after-first-frame.
//
//   cold_start_floor [software|gpu]   (default software)
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool gpu = argc > 1 && std::strcmp(argv[1], "gpu") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cold_start_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = nullptr;
  if (window && gpu) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (window && !renderer) {
    // As the game: the software renderer draws into the window's own pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    std::fprintf(stderr, "cold_start_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 28, 28, 32, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
