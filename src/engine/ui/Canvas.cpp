/*
 * Keeps a process-wide list of enabled canvases and turns it into sorted, laid-out canvases and
 * flat draw lists. Enabling adds a canvas to the list and disabling takes it out; Prepare filters
 * the list down to one world's roots, sorts them and refreshes each. A refresh places a
 * screen-space root first and then lays out its tree. DrawList only reads, so it shows the layout
 * the last refresh left behind.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace ravel {

namespace {

// Enabled canvases. Refs, because tearing a world down runs no OnDisable: a
// canvas freed that way reads as empty and is dropped.
std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Sibling indices from the root down: compares as the hierarchy's order.
std::vector<int> HierarchyPath(const Object& o) {
    std::vector<int> path;
    // The walk goes from the object upwards, so the reversed list starts at the root: sibling
    // indices 1, 0, 2 read upwards become {2, 0, 1}.
    for (const Object* p = &o; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Applies the rectangles below o but not o's own, which its canvas sets. Each child is done before
// its own children, and inactive ones are included.
void LayoutChildren(const Object& o) {
    for (Object* child : o.children()) {
        if (!child->alive()) continue;
        for (const auto& c : child->components())
            if (auto* r = dynamic_cast<UIRect*>(c.get()); r && r->alive()) r->ApplyLayout();
        LayoutChildren(*child);
    }
}

void Collect(const Object& o, const Mat4& parentWorld, bool withModels, std::vector<UIDrawItem>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!o.alive() || !o.activeInHierarchy()) return;
    const Mat4 world = parentWorld * o.transform().localMatrix();
    // Graphics need a UIRect on the same object to be drawn; without one they are skipped, but the
    // children are still visited.
    if (const UIRect* r = o.GetComponent<UIRect>()) {
        for (const auto& c : o.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || !g->alive() || !g->enabled()) continue;
            UIDrawItem item;
            item.graphic = g;
            item.image = dynamic_cast<const Image*>(g);
            item.text = dynamic_cast<const Text*>(g);
            item.matrix = world;
            item.rect = r->rect();
            const Rect& q = item.rect;
            // Corners run bottom-left, top-left, top-right, bottom-right in the rectangle's own
            // axes.
            item.corners[0] = world.MultiplyPoint3x4({q.min.x, q.min.y, 0});
            item.corners[1] = world.MultiplyPoint3x4({q.min.x, q.max.y, 0});
            item.corners[2] = world.MultiplyPoint3x4({q.max.x, q.max.y, 0});
            item.corners[3] = world.MultiplyPoint3x4({q.max.x, q.min.y, 0});
            item.color = g->color;
            out.push_back(item);
        }
    }
    if (withModels) {
        for (const auto& c : o.components()) {
            const auto* m = dynamic_cast<const MeshRenderer*>(c.get());
            if (!m || !m->alive() || !m->enabled() || !m->mesh) continue;
            UIDrawItem item;
            item.model = m;
            item.matrix = world;
            out.push_back(item);
        }
    }
    for (const Object* child : o.children()) Collect(*child, world, withModels, out);
}

}  // namespace

void Canvas::Awake() { UIRect::Of(object()); }

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    auto& all = EnabledCanvases();
    // Refs that have become empty are dropped in the same pass.
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<Canvas>& c) { return !c || c == this; }),
              all.end());
}

bool Canvas::isRootCanvas() const {
    // Only an enabled canvas above counts; below a disabled one this canvas is a root itself.
    for (const Object* p = object().parent(); p; p = p->parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::PlaceOverScreen() {
    const float f = CanvasScale::Factor();
    const Vec3 centre{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f, 0};
    Transform& t = transform();
    if (const Object* parent = object().parent()) {
        // Undo whatever the parent does, so that the world placement is the screen's.
        t.SetEulerAngles({0, 0, 0});
        const Vec3 ps = parent->transform().lossyScale();
        // A scale of zero or below has no usable inverse here and counts as 1. With f = 0.5 and a
        // parent scale of 2, the local scale is 0.25 and the world scale 0.5 again.
        auto inv = [](float s) { return s > 1e-12f ? 1.0f / s : 1.0f; };
        t.SetLocalScale({f * inv(ps.x), f * inv(ps.y), f * inv(ps.z)});
        t.SetPosition(centre);
    } else {
        t.SetLocalEulerAngles({0, 0, 0});
        t.SetLocalScale({f, f, f});
        t.SetLocalPosition(centre);
    }
    UIRect& r = UIRect::Of(object());
    // Size times f gives the screen in pixels: a 621 x 1344 screen has f = 0.5 and a canvas of
    // 1242 x 2688 units.
    r.size = CanvasScale::Size();
    r.pivot = {0.5f, 0.5f};
}

void Canvas::Refresh() {
    // A nested canvas is laid out by its root's pass, so it does nothing here.
    if (!isRootCanvas()) return;
    if (screenSpace()) PlaceOverScreen();
    LayoutChildren(object());
}

std::vector<UIDrawItem> Canvas::DrawList(bool withModels) const {
    std::vector<UIDrawItem> out;
    // Collect multiplies in the canvas's own local matrix, so it starts from the parent's.
    Collect(object(), transform().parentMatrix(), withModels, out);
    return out;
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    auto& all = EnabledCanvases();
    // Empty refs must go first, because the loop below dereferences every entry.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<Canvas>& c) { return !c; }), all.end());
    struct Entry {
        Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (const Ref<Canvas>& r : all) {
        Canvas* c = r.get();
        if (&c->object().world() != &world || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        entries.push_back({c, HierarchyPath(c->object())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        // Paths compare number by number, and a path that is the start of another sorts before it:
        // {1} comes before {1, 0}, and {0, 2} before {0, 10}.
        return a.path < b.path;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

std::vector<Canvas*> Canvas::Prepare(World& world) {
    std::vector<Canvas*> canvases = RootCanvases(world);
    for (Canvas* c : canvases) c->Refresh();
    return canvases;
}

}  // namespace ravel
