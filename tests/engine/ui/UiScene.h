#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

// A fresh engine with one screen-space canvas, and handlers that write what they
// receive into one log as "object:event".
namespace uitest {

inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

inline void Record(const ravel::Component& c, const std::string& what) {
    EventLog().push_back(c.object().name + ":" + what);
}

class Presser : public ravel::Component,
                public ravel::IPointerDownHandler,
                public ravel::IPointerUpHandler,
                public ravel::IPointerClickHandler {
    RAVEL_COMPONENT(Presser)
public:
    void OnPointerDown(const ravel::PointerEventData&) override { Record(*this, "down"); }
    void OnPointerUp(const ravel::PointerEventData&) override { Record(*this, "up"); }
    void OnPointerClick(const ravel::PointerEventData&) override { Record(*this, "click"); }
};

class ClickOnly : public ravel::Component, public ravel::IPointerClickHandler {
    RAVEL_COMPONENT(ClickOnly)
public:
    void OnPointerClick(const ravel::PointerEventData&) override { Record(*this, "click"); }
};

// Logs drags with the pointer's movement since the previous event, in whole pixels.
class Dragger : public ravel::Component,
                public ravel::IBeginDragHandler,
                public ravel::IDragHandler,
                public ravel::IEndDragHandler {
    RAVEL_COMPONENT(Dragger)
public:
    void OnBeginDrag(const ravel::PointerEventData&) override { Record(*this, "begin"); }
    void OnDrag(const ravel::PointerEventData& e) override {
        Record(*this,
               "drag(" + std::to_string(std::lround(e.delta.x)) + "," + std::to_string(std::lround(e.delta.y)) + ")");
    }
    void OnEndDrag(const ravel::PointerEventData&) override { Record(*this, "end"); }
};

using Log = std::vector<std::string>;

struct UiScene {
    ravel::Engine engine;
    ravel::HeadlessDriver driver{engine};
    ravel::Object* canvas = nullptr;

    explicit UiScene(int width = 1242, int height = 2688)
        : engine(ravel::EngineConfig{.screenWidth = width, .screenHeight = height}) {
        EventLog().clear();
        canvas = ravel::Object::Create("Canvas");
        canvas->AddComponent<ravel::Canvas>();
    }

    // An image whose centre is at local (x, y) of its parent (the canvas if none).
    ravel::Object* Box(const std::string& name, ravel::Vec2 local, ravel::Vec2 size, ravel::Object* parent = nullptr) {
        ravel::Object* o = ravel::Object::Create(name, parent ? parent : canvas);
        o->transform().SetLocalPosition({local.x, local.y, 0});
        o->AddComponent<ravel::Image>()->rect().size = size;
        return o;
    }

    // The canvas point of a local position of the canvas: the canvas centre is its origin.
    static ravel::Vec2 At(ravel::Vec2 local) { return ravel::CanvasScale::Size() * 0.5f + local; }

    void Tap(ravel::Vec2 local) { driver.Tap(At(local)); }
};

}  // namespace uitest
