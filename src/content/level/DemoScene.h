#pragma once

namespace ravel {

// The scene shown until the street exists: a few shapes, a particle burst, a
// draggable crosshair, a button and a line of text in each language's script,
// so the window, the renderer, the text and the input can all be seen working.
void BuildDemoScene();

}  // namespace ravel
