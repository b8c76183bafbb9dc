/*
 * Turns the world's object tree into JSON text and writes it to a file. SceneDumpJson starts
 * DumpObject at each root and it recurses into the children, all appending to one string and
 * sharing one flag that places the separators. WriteSceneDump builds the whole text before it
 * opens the file.
 */
#include "app/SceneDump.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/SystemError.h"
#include "engine/text/JsonWriter.h"

namespace ravel::app {

namespace {

void Vec(JsonWriter& json, const Vec3& v) { json.BeginArray().Number(v.x).Number(v.y).Number(v.z).EndArray(); }

// Each object on a line of its own, parents before children, children in order.
void DumpObject(std::string& out, const Object& o, const std::string& parentPath, bool& first) {
    // Returning here leaves out the whole subtree, since children are reached only through this
    // call.
    if (o.destroying()) return;
    const std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
    JsonWriter json;
    json.BeginObject().Key("path").String(path).Key("active").Bool(o.activeInHierarchy());
    json.Key("local");
    Vec(json, o.transform().localPosition());
    json.Key("world");
    Vec(json, o.transform().position());
    json.Key("euler");
    Vec(json, o.transform().localEulerAngles());
    json.Key("components").BeginArray();
    for (const auto& c : o.components())
        if (c->alive()) json.String(c->type().name);
    json.EndArray().EndObject();
    // The comma goes before an object, not after it, because later ones may be skipped and the
    // last is not known here.
    out += first ? "\n" : ",\n";
    first = false;
    out += json.str();
    for (const Object* child : o.children()) DumpObject(out, *child, path, first);
}

}  // namespace

std::string SceneDumpJson(const World& world, int frame) {
    std::string out = "{\"frame\":" + std::to_string(frame) + ",\"objects\":[";
    bool first = true;
    for (const Object* root : world.roots()) DumpObject(out, *root, "", first);
    // If nothing was dumped, first is still true and the list closes at once as []; otherwise the
    // bracket gets its own line.
    out += first ? "]}\n" : "\n]}\n";
    return out;
}

bool WriteSceneDump(const World& world, int frame, const std::string& path, std::string* error) {
    const std::string json = SceneDumpJson(world, frame);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(json.data(), static_cast<std::streamsize>(json.size()));
    // Closing flushes what is still buffered, so a failure at that point is caught by the test
    // below.
    if (file) file.close();
    if (!file) {
        if (error) *error = errno != 0 ? SystemErrorText(errno) : "write failed";
        return false;
    }
    return true;
}

}  // namespace ravel::app
