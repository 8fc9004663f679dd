/*
 * Queues drawing calls as a flat list of commands, compares two such lists, and plays one back
 * through SDL later. The mesh data of all Geometry commands sits in two pooled vectors, which the
 * commands reach by offset and count. Textures are kept as bare pointers, so each must still exist
 * when Replay reaches it. Nothing goes to the device before Replay.
 */
#include "platform/sdl_video/frame_record.h"

#include <cstring>

namespace plat {

// Compares every field whatever the kind. This works because each recording method starts from a
// fresh Command, so fields its kind doesn't use keep their defaults. A new field must be compared
// here too, or a changed frame could pass for the last one.
bool FrameRecord::Command::operator==(const Command& o) const {
  return kind == o.kind && texture == o.texture && blend == o.blend && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a &&
         rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h &&
         dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
         flip == o.flip && flag == o.flag && firstVertex == o.firstVertex &&
         vertexCount == o.vertexCount && firstIndex == o.firstIndex && indexCount == o.indexCount;
}

void FrameRecord::Geometry(SDL_Texture* texture, SDL_BlendMode blend,
                           const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices) {
  Command c;
  c.kind = Kind::Geometry;
  c.texture = texture;
  c.blend = blend;
  // Offsets are taken before the pools grow. If they hold 4 vertices and 6 indices, the next quad
  // gets firstVertex 4 and firstIndex 6, while its own indices stay 0 to 3, since Replay passes
  // SDL a pointer to its first vertex.
  c.firstVertex = int(vertices_.size());
  c.vertexCount = int(vertices.size());
  c.firstIndex = int(indices_.size());
  c.indexCount = int(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  commands_.push_back(c);
}

void FrameRecord::Clear(SDL_Color color, bool onScreen) {
  Command c;
  c.kind = Kind::Clear;
  c.color = color;
  c.flag = onScreen;
  commands_.push_back(c);
}

void FrameRecord::Copy(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color,
                       const SDL_Rect& src, const SDL_FRect& dst, SDL_RendererFlip flip) {
  Command c;
  c.kind = Kind::Copy;
  c.texture = texture;
  c.blend = blend;
  c.color = color;
  c.rect = src;
  c.dst = dst;
  c.flip = int(flip);
  commands_.push_back(c);
}

void FrameRecord::Fill(SDL_BlendMode blend, SDL_Color color, const SDL_FRect& dst) {
  Command c;
  c.kind = Kind::Fill;
  c.blend = blend;
  c.color = color;
  c.dst = dst;
  commands_.push_back(c);
}

void FrameRecord::Clip(const SDL_Rect* rect) {
  Command c;
  c.kind = Kind::Clip;
  c.flag = rect != nullptr;
  if (rect) c.rect = *rect;
  commands_.push_back(c);
}

void FrameRecord::Target(SDL_Texture* texture) {
  Command c;
  c.kind = Kind::Target;
  c.texture = texture;
  commands_.push_back(c);
}

// The offsets in commands_ refer to both pools, so all three are emptied together.
void FrameRecord::Reset() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

// Textures match by address, so a new texture at a freed one's address looks the same;
// SdlRenderer::ShowFrame compares texturesFreed for that.
bool FrameRecord::SameAs(const FrameRecord& other) const {
  // Byte for byte: vertices are plain floats and bytes, and a value that moved by any amount is a
  // different picture.
  return commands_ == other.commands_ && indices_ == other.indices_ &&
         vertices_.size() == other.vertices_.size() &&
         (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                           vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

void FrameRecord::Replay(SDL_Renderer* renderer, size_t from, bool backToWindow) const {
  const Command* clip = nullptr;  // the clip in force, set again after a clear of the screen
  // Commands before from count as already sent, so they are only scanned for the clip they left.
  // With a Clip at 2, a Target at 4 and from 6, none is in force: a Target forgets the clip, and
  // SdlRenderer::SetRenderTarget records a new one after it.
  for (size_t i = 0; i < from && i < commands_.size(); ++i) {
    if (commands_[i].kind == Kind::Clip) clip = &commands_[i];
    if (commands_[i].kind == Kind::Target) clip = nullptr;
  }
  auto applyClip = [&] {
    SDL_RenderSetClipRect(renderer, clip && clip->flag ? &clip->rect : nullptr);
  };
  for (size_t i = from; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    switch (c.kind) {
      case Kind::Geometry:
        if (c.texture)
          SDL_SetTextureBlendMode(c.texture, c.blend);
        else
          SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                           indices_.data() + c.firstIndex, c.indexCount);
        break;
      case Kind::Clear:
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        if (c.flag) {
          // A device clear would paint the window's bars too: fill the viewport instead.
          SDL_RenderSetClipRect(renderer, nullptr);
          // NONE writes the colour with its alpha as given; blending would let old pixels show
          // through a translucent clear.
          SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
          SDL_RenderFillRect(renderer, nullptr);
          applyClip();
        } else {
          SDL_RenderClear(renderer);
        }
        break;
      case Kind::Copy:
        // Blend and mods stay on the texture after a draw, so each copy sets its own.
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (c.flip)
          SDL_RenderCopyExF(renderer, c.texture, &c.rect, &c.dst, 0, nullptr,
                            SDL_RendererFlip(c.flip));
        else
          SDL_RenderCopyF(renderer, c.texture, &c.rect, &c.dst);
        break;
      case Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer, &c.dst);
        break;
      case Kind::Clip:
        clip = &c;
        applyClip();
        break;
      case Kind::Target:
        SDL_SetRenderTarget(renderer, c.texture);
        clip = nullptr;
        break;
    }
  }
  if (backToWindow) SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace plat
