#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneDump.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AudioSource.h"
#include "game/core/ShellFixture.h"

namespace ravel::app {
namespace {

// A small scene with every case the dump must get right: a moved parent (local
// and world differ), Euler angles read back in 0..360, an inactive branch, a
// child moved to the front of its siblings, a name that needs escaping, and a
// template's prototype, which is not part of the scene.
TEST(SceneDump, SmallSceneInHierarchyOrder) {
    Engine engine;
    Object* street = Object::Create("Street");
    street->transform().SetLocalPosition({1, 2, 3});
    Object* back = Object::Create("Back", street);
    Object* front = Object::Create("Say \"hi\"", street);
    front->transform().SetLocalPosition({0.5f, 0, -1});
    front->transform().SetLocalEulerAngles({0, -90, 0});
    front->AddComponent<AudioSource>();
    front->AddComponent<Rigidbody>();
    front->SetAsFirstSibling();
    Object::Create("Leaf", back);
    back->SetActive(false);
    Object::Create("Prototype", &engine.world().templateRoot());
    Object::Create("Second root");

    EXPECT_EQ(SceneDumpJson(engine.world(), 7),
              "{\"frame\":7,\"objects\":[\n"
              "{\"path\":\"Street\",\"active\":true,\"local\":[1,2,3],\"world\":[1,2,3],"
              "\"euler\":[0,0,0],\"components\":[]},\n"
              "{\"path\":\"Street/Say \\\"hi\\\"\",\"active\":true,\"local\":[0.5,0,-1],"
              "\"world\":[1.5,2,2],\"euler\":[0,270,0],\"components\":[\"AudioSource\",\"Rigidbody\"]},\n"
              "{\"path\":\"Street/Back\",\"active\":false,\"local\":[0,0,0],\"world\":[1,2,3],"
              "\"euler\":[0,0,0],\"components\":[]},\n"
              "{\"path\":\"Street/Back/Leaf\",\"active\":false,\"local\":[0,0,0],\"world\":[1,2,3],"
              "\"euler\":[0,0,0],\"components\":[]},\n"
              "{\"path\":\"Second root\",\"active\":true,\"local\":[0,0,0],\"world\":[0,0,0],"
              "\"euler\":[0,0,0],\"components\":[]}\n"
              "]}\n");
}

TEST(SceneDump, EmptyWorld) {
    Engine engine;
    EXPECT_EQ(SceneDumpJson(engine.world(), 0), "{\"frame\":0,\"objects\":[]}\n");
}

class SceneDumpMainScene : public game::test::ShellTest {};

// The game's own scene after its start-up: the dump names every object of the
// scene, with its active state and components, in the order a walk of the
// world gives.
TEST_F(SceneDumpMainScene, ListsEveryObjectWithItsComponents) {
    Launch();
    Frames(3);
    std::vector<std::string> walked;
    auto walk = [&](auto& self, const Object& o, const std::string& parent) -> void {
        const std::string path = parent.empty() ? o.name : parent + "/" + o.name;
        std::string line = path + (o.activeInHierarchy() ? " on:" : " off:");
        for (const auto& c : o.components()) line += " " + c->type().name;
        walked.push_back(line);
        for (const Object* child : o.children()) self(self, *child, path);
    };
    for (const Object* root : engine->world().roots()) walk(walk, *root, "");

    std::vector<std::string> dumped;
    std::istringstream json(SceneDumpJson(engine->world(), 3));
    const std::regex object(R"re(^\{"path":"([^"]*)","active":(true|false),.*"components":\[(.*)\]\},?$)re");
    const std::regex quoted(R"re("([^"]*)")re");
    for (std::string text; std::getline(json, text);) {
        std::smatch m;
        if (!std::regex_match(text, m, object)) continue;
        std::string line = m[1].str() + (m[2] == "true" ? " on:" : " off:");
        const std::string components = m[3].str();
        for (std::sregex_iterator it(components.begin(), components.end(), quoted), end; it != end; ++it)
            line.append(" ").append((*it)[1].first, (*it)[1].second);
        dumped.push_back(line);
    }
    EXPECT_GT(walked.size(), 50u);
    EXPECT_EQ(dumped, walked);
    EXPECT_NE(std::find(dumped.begin(), dumped.end(), "Main/Music on: AudioSource"), dumped.end());
}

}  // namespace
}  // namespace ravel::app
