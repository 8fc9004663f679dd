#pragma once
// The scene shown until the game's own start-up exists: sprites from the "Demo" atlas, a label,
// a button that counts its clicks, and things that move.
namespace Ombrel::App {

class GameHost;

void BuildDemoScene(GameHost& host);

}  // namespace Ombrel::App
