#include <gtest/gtest.h>

#include <memory>

#include "engine/device/screen.h"
#include "engine/render/render_context.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "test_sdl.h"

namespace {

// A window on the dummy video driver: the screen is drawn straight into the window, scaled into a
// letterboxed viewport, and screenshots hold the game's screen whatever the window's shape.
TEST(WindowedRenderer, ScreenIsLetterboxedIntoTheWindowAndScreenshotsHoldTheScreen) {
  TestSdl();
  eng::Screen screen(100, 200);
  auto renderer = plat::SdlRenderer::CreateWindowed("test", screen);
  ASSERT_NE(renderer->window(), nullptr);
  EXPECT_GT(screen.windowWidth(), 0);
  SDL_SetWindowSize(renderer->window(), 400, 200);  // landscape: bars left and right
  screen.SetWindowSize(400, 200);
  SDL_PumpEvents();  // the renderer picks up the new window size from its events

  eng::RenderContext ctx(*renderer, nullptr, screen);
  renderer->BeginFrame({0, 0, 1, 1});
  ctx.DrawRect(nullptr, eng::Affine{}, {0, 0, 50, 100}, {0, 0, 1, 1},
               {1, 0, 0, 1});  // lower-left quarter red
  renderer->EndFrame();

  SDL_Surface* shot = renderer->ReadScreen();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 100);
  EXPECT_EQ(shot->h, 200);
  auto at = [](SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  };
  EXPECT_EQ(at(shot, 10, 190)[0], 255);  // red at the bottom-left of the image
  EXPECT_EQ(at(shot, 10, 10)[2], 255);   // blue above it
  SDL_FreeSurface(shot);

  // In the window: the 100 x 200 screen fills 100 x 200 pixels in the middle, black beside it.
  // (The software renderer's window pixels stay readable after the present.)
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer->sdl(), &ow, &oh);
  ASSERT_EQ(ow, 400);
  ASSERT_EQ(oh, 200);
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetRenderTarget(renderer->sdl(), nullptr);
  ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba->pixels,
                                 rgba->pitch),
            0);
  EXPECT_EQ(at(rgba, 20, 100)[2], 0);     // a bar
  EXPECT_EQ(at(rgba, 160, 20)[2], 255);   // the screen's blue
  EXPECT_EQ(at(rgba, 160, 190)[0], 255);  // its red corner
  SDL_FreeSurface(rgba);
}

}  // namespace
