#pragma once
// One window frame's drawing, recorded instead of sent to the device, so that a frame drawing
// exactly what the last one drew is neither drawn nor shown again: a window idle on a still
// screen then costs the game's logic alone, not a redraw of every pixel every frame.
#include <SDL.h>

#include <vector>

namespace plat {

class FrameRecord {
 public:
  void Geometry(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                const std::vector<int>& indices);
  // A clear of the current target; onScreen: the window's game screen (fills its viewport only).
  void Clear(SDL_Color color, bool onScreen);
  // The software renderer's rect copies and fills (color: the texture's colour and alpha mods).
  void Copy(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color, const SDL_Rect& src,
            const SDL_FRect& dst, SDL_RendererFlip flip);
  void Fill(SDL_BlendMode blend, SDL_Color color, const SDL_FRect& dst);
  void Clip(const SDL_Rect* rect);    // null: no clip
  void Target(SDL_Texture* texture);  // null: the window
  void Reset();

  // Whether this record draws exactly what other does.
  bool SameAs(const FrameRecord& other) const;
  // Sends the record from its command `from` on to the device, whose window viewport and scale
  // are already set; then makes the window the target again unless backToWindow is false (the
  // target stays for what follows).
  void Replay(SDL_Renderer* renderer, size_t from = 0, bool backToWindow = true) const;
  size_t size() const { return commands_.size(); }

 private:
  enum class Kind { Geometry, Clear, Copy, Fill, Clip, Target };
  struct Command {
    Kind kind = Kind::Geometry;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{};
    SDL_Rect rect{};    // Clip; Copy: the source
    SDL_FRect dst{};    // Copy, Fill
    int flip = 0;       // Copy
    bool flag = false;  // Clear: on the screen; Clip: a rect is set
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const Command& o) const;
  };
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace plat
