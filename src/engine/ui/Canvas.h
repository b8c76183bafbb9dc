#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIDrawItem.h"

namespace ravel {

class World;

// The root of a tree of UI elements.
//
// A screen-space canvas (the default) lies over the screen: each refresh gives
// its object the position (Screen::width / 2, Screen::height / 2, 0), rotation 0
// and the uniform scale CanvasScale::Factor(), and its UIRect the size
// CanvasScale::Size() around a centred pivot. So the canvas centre is its local
// origin, children are placed in canvas units from their parent's pivot, and an
// element's world position is its position in screen pixels.
//
// A world-space canvas keeps its transform and its UIRect (speech bubbles and
// floating numbers in the 3D scene, drawn by the 3D camera); only screen-space
// canvases receive pointer events.
//
// A canvas inside another enabled canvas's tree is an ordinary element of that
// tree: it is not placed and its sorting order is not used.
class Canvas : public Component {
    RAVEL_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpace;
    // Among root canvases: higher is drawn later (on top); on equal orders the
    // canvas later in the hierarchy is on top.
    int sortingOrder = 0;

    bool isRootCanvas() const;
    bool screenSpace() const { return renderMode == RenderMode::ScreenSpace; }

    // Places a screen-space root canvas over the screen, then runs the layout
    // pass over its tree (inactive parts too, so that a screen shown later is
    // already laid out), parents before children.
    void Refresh();

    // The visible graphics of this canvas's tree in draw order: depth first, each
    // object's graphics (in component order) before its children, children in
    // sibling order, so later siblings are drawn on top. Inactive objects and
    // disabled graphics are left out; graphics of alpha 0 are kept. withModels
    // adds the enabled mesh renderers of the tree in the same order (after the
    // graphics of their object), for the renderer; everyone else reads graphics.
    std::vector<UIDrawItem> DrawList(bool withModels = false) const;

    // The enabled root canvases on active objects of the world, bottom first.
    static std::vector<Canvas*> RootCanvases(World& world);
    // RootCanvases, each refreshed first: the input phase and the renderer call it.
    static std::vector<Canvas*> Prepare(World& world);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceOverScreen();
};

}  // namespace ravel
