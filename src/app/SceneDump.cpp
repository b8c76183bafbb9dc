#include "app/SceneDump.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/save/Utf8.h"

namespace ravel::app {

namespace {

// The JSON text itself: a quoted, escaped string (the save's JSON view's
// escaping) or a number (floats in their shortest form that reads back
// exactly; null when not finite). Kept in one place so the engine's own JSON
// writer can take its place.
struct Json {
    static void String(std::string& out, std::string_view s) { game::Utf8::AppendJsonString(out, s); }
    template <class Float>
    static void Number(std::string& out, Float v) {
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, r.ptr);
    }
    static void Vec(std::string& out, const Vec3& v) {
        out += '[';
        Number(out, v.x);
        out += ", ";
        Number(out, v.y);
        out += ", ";
        Number(out, v.z);
        out += ']';
    }
};

void DumpObject(std::string& out, const Object& o, const std::string& parentPath, bool& first) {
    if (o.destroying()) return;
    const std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
    out += first ? "\n    {\"path\": " : ",\n    {\"path\": ";
    first = false;
    Json::String(out, path);
    out += ", \"active\": ";
    out += o.activeInHierarchy() ? "true" : "false";
    out += ", \"local\": ";
    Json::Vec(out, o.transform().localPosition());
    out += ", \"world\": ";
    Json::Vec(out, o.transform().position());
    out += ", \"euler\": ";
    Json::Vec(out, o.transform().localEulerAngles());
    out += ", \"components\": [";
    bool firstComponent = true;
    for (const auto& c : o.components()) {
        if (!c->alive()) continue;
        if (!firstComponent) out += ", ";
        firstComponent = false;
        Json::String(out, c->type().name);
    }
    out += "]}";
    for (const Object* child : o.children()) DumpObject(out, *child, path, first);
}

}  // namespace

std::string SceneDumpJson(const World& world, int frame) {
    std::string out = "{\"frame\": ";
    out += std::to_string(frame);
    out += ", \"objects\": [";
    bool first = true;
    for (const Object* root : world.roots()) DumpObject(out, *root, "", first);
    out += first ? "]}\n" : "\n]}\n";
    return out;
}

bool WriteSceneDump(const World& world, int frame, const std::string& path, std::string* error) {
    const std::string json = SceneDumpJson(world, frame);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(json.data(), static_cast<std::streamsize>(json.size()));
    if (file) file.close();
    if (!file) {
        if (error) *error = errno != 0 ? std::strerror(errno) : "write failed";
        return false;
    }
    return true;
}

}  // namespace ravel::app
